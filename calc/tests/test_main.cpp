// Test entry: the "C" locale and a private data folder for every run.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    std::string dir = (std::filesystem::temp_directory_path() / "qv_calc_tests_XXXXXX").string();
    const bool haveDir = mkdtemp(dir.data()) != nullptr;
    if (haveDir)
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    if (haveDir) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return rc;
}
