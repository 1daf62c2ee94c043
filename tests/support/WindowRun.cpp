// Window test programs: the tests run inside a QApplication, on the offscreen
// platform unless QT_QPA_PLATFORM names another.
#include "TestMain.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>

int qvtest::RunTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication took the locale from the environment; the tests pin it.
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
