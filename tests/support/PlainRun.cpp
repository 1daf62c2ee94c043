// Plain test programs: gtest runs the tests directly.
#include "TestMain.h"

#include <gtest/gtest.h>

int qvtest::RunTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
