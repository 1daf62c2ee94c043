// Where the data folder is, and that asking for a file's path creates it.
#include "storage/DataFiles.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Env { Unset, Empty, Relative, Absolute, AbsoluteTrailingSlash, UnderMissing };

struct FolderCase {
    const char* tag;
    Env xdg;
    Env home; // Unset, Empty, Absolute, or UnderMissing: a home that does not exist
    const char* expectedUnder; // "xdg", "home" or "passwd"
    // The folders are made: the data home may be made (mode 0700), with the
    // levels between a home and its data home, but never a home or what holds it.
    bool made;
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
        case Env::UnderMissing:
            ::setenv(name, (DirOf(absolute) + "/missing/" + NameOf(absolute)).c_str(), 1);
            break;
        }
    }

    static std::string DirOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_P(DataFolder, IsUnderTheDataHomeAndMadeBelowAnExistingHome)
{
    const FolderCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string xdg = dir.File("xdg");
    std::string home = dir.File("home");
    if (c.home != Env::UnderMissing) {
        ASSERT_EQ(::mkdir(home.c_str(), 0700), 0); // a user's home is there already
    }
    Set("XDG_DATA_HOME", c.xdg, xdg);
    Set("HOME", c.home, home);

    std::string base;
    if (std::string(c.expectedUnder) == "xdg") {
        base = c.xdg == Env::UnderMissing ? dir.File("missing/xdg") : xdg;
    } else if (std::string(c.expectedUnder) == "home") {
        if (c.home == Env::UnderMissing) {
            home = dir.File("missing/home");
        }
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
    const std::vector<std::string> before = qvtest::Entries(dir.Path());
    EXPECT_FALSE(qvtest::Exists(base + "/brindlecove"));
    const mode_t oldMask = ::umask(022); // what most sessions have
    EXPECT_EQ(storage::GetDataFilePath("pos.dat"), folder + "pos.dat");
    ::umask(oldMask);
    EXPECT_EQ(qvtest::IsDirectory(base + "/brindlecove"), c.made);
    EXPECT_EQ(qvtest::IsDirectory(folder), c.made);
    EXPECT_FALSE(qvtest::Exists(folder + "pos.dat"));
    // A second call finds the folders in place.
    EXPECT_EQ(storage::GetDataFilePath("template.dat"), folder + "template.dat");
    if (!c.made) {
        EXPECT_EQ(qvtest::Entries(dir.Path()), before); // nothing at all was made
        return;
    }
    // A data home made here is private, as is what leads to it from a home.
    struct stat st {};
    ASSERT_EQ(::stat(base.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (std::string(c.expectedUnder) == "home") {
        ASSERT_EQ(::stat((home + "/.local").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }    // So are the program's own folders, whatever the umask allows.
    for (const std::string& own : {base + "/brindlecove", folder}) {
        ASSERT_EQ(::stat(own.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << own;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolder,
    ::testing::Values(
        FolderCase{"xdg_absolute", Env::Absolute, Env::Absolute, "xdg", true},
        FolderCase{"xdg_trailing_slashes", Env::AbsoluteTrailingSlash, Env::Absolute, "xdg", true},
        FolderCase{"xdg_unset", Env::Unset, Env::Absolute, "home", true},
        FolderCase{"xdg_empty", Env::Empty, Env::Absolute, "home", true},
        FolderCase{"xdg_relative", Env::Relative, Env::Absolute, "home", true},
        FolderCase{"home_trailing_slashes", Env::Unset, Env::AbsoluteTrailingSlash, "home", true},
        FolderCase{"home_unset_uses_account", Env::Unset, Env::Unset, "passwd", true},
        FolderCase{"home_empty_uses_account", Env::Unset, Env::Empty, "passwd", true},
        // Only the data home itself is made, not the folder that should hold it.
        FolderCase{"xdg_in_a_missing_folder", Env::UnderMissing, Env::Absolute, "xdg", false},
        // A user's home is never made.
        FolderCase{"home_missing", Env::Unset, Env::UnderMissing, "home", false}),
    qvtest::RowTag());

} // namespace
