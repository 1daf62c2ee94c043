// Test main for the file tests: the "C" locale, and a temporary data home
// that is removed again at the end.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    std::string home = "/tmp/qv-files-test-XXXXXX";
    if (::mkdtemp(home.data()) == nullptr) {
        return 2;
    }
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return result;
}
