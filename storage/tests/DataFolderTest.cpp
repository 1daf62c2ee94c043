// Where the data folder is, and that asking for a file's path creates it.
#include "storage/DataFiles.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

enum class Env { Unset, Empty, Relative, Absolute, AbsoluteTrailingSlash };

struct FolderCase {
    const char* tag;
    Env xdg;
    Env home;                  // Unset, Empty or Absolute
    const char* expectedUnder; // "xdg", "home" or "passwd"
};

class DataFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    static void Set(const char* name, Env env, const std::string& absolute)
    {
        switch (env) {
        case Env::Unset: ::unsetenv(name); break;
        case Env::Empty: ::setenv(name, "", 1); break;
        case Env::Relative: ::setenv(name, "relative/data", 1); break;
        case Env::Absolute: ::setenv(name, absolute.c_str(), 1); break;
        case Env::AbsoluteTrailingSlash: ::setenv(name, (absolute + "//").c_str(), 1); break;
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_P(DataFolder, IsUnderTheDataHomeAndCreatedWithBothLevels)
{
    const FolderCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string xdg = dir.File("xdg");
    const std::string home = dir.File("home");
    Set("XDG_DATA_HOME", c.xdg, xdg);
    Set("HOME", c.home, home);

    std::string base;
    if (std::string(c.expectedUnder) == "xdg") {
        base = xdg;
    } else if (std::string(c.expectedUnder) == "home") {
        base = home + "/.local/share";
    } else {
        const passwd* pw = ::getpwuid(::getuid());
        ASSERT_NE(pw, nullptr);
        base = std::string(pw->pw_dir) + "/.local/share";
        if (base.rfind("//", 0) == 0) {
            base.erase(0, 1);
        }
    }
    const std::string folder = base + "/brindlecove/marvex/";
    EXPECT_EQ(storage::GetDataFolder(), folder);

    if (std::string(c.expectedUnder) == "passwd") {
        return; // the account's real home is not touched
    }
    EXPECT_FALSE(qvtest::Exists(base + "/brindlecove"));
    EXPECT_EQ(storage::GetDataFilePath("pos.dat"), folder + "pos.dat");
    EXPECT_TRUE(qvtest::IsDirectory(base + "/brindlecove"));
    EXPECT_TRUE(qvtest::IsDirectory(folder));
    EXPECT_FALSE(qvtest::Exists(folder + "pos.dat"));
    // A second call finds the folders in place.
    EXPECT_EQ(storage::GetDataFilePath("template.dat"), folder + "template.dat");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolder,
    ::testing::Values(
        FolderCase{"xdg_absolute", Env::Absolute, Env::Absolute, "xdg"},
        FolderCase{"xdg_trailing_slashes", Env::AbsoluteTrailingSlash, Env::Absolute, "xdg"},
        FolderCase{"xdg_unset", Env::Unset, Env::Absolute, "home"},
        FolderCase{"xdg_empty", Env::Empty, Env::Absolute, "home"},
        FolderCase{"xdg_relative", Env::Relative, Env::Absolute, "home"},
        FolderCase{"home_trailing_slashes", Env::Unset, Env::AbsoluteTrailingSlash, "home"},
        FolderCase{"home_unset_uses_account", Env::Unset, Env::Unset, "passwd"},
        FolderCase{"home_empty_uses_account", Env::Unset, Env::Empty, "passwd"}),
    qvtest::RowTag());

} // namespace
