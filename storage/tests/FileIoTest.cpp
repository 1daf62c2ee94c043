// The file primitives: what is read, what a replacement does to links and
// write-protected files, and the permission bits of new files.
#include "storage/FileCreate.h"
#include "storage/FileRead.h"
#include "storage/FileReplace.h"
#include "storage/FileWrite.h"
#include "storage/FolderLock.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <filesystem>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using storage::ReplaceOutcome;

// Sets the umask for one test and gives the old one back.
class Umask {
  public:
    // umask returns the previous mask, which is stored so the destructor can put it back. Because
    // of this, an ASSERT that leaves the test early still restores the process-wide mask.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    // Copying is deleted so the old mask is restored exactly once.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t m_old;
};

// Keeps the permission bits together with setuid, setgid and sticky, and drops the file type. stat
// follows links. A failed stat records a test failure and gives 0.
unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return static_cast<unsigned>(st.st_mode & 07777);
}

// Uses lstat, so it looks at the entry itself rather than what a link points to.
bool IsLink(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// --- CreateNewFile and FilePermissions ---------------------------------------

struct CreateModeCase {
    const char* tag;
    unsigned mode;
    mode_t umask;
    // The mode the file must end with, which is mode with the umask bits cleared; for example 0666
    // & ~022 gives 0644.
    unsigned expected;
};

class CreateMode : public ::testing::TestWithParam<CreateModeCase> {};

// The file's mode must come out the same whether it is read by stat directly or through
// FilePermissions, and the bytes must be written whole.
TEST_P(CreateMode, CreatesTheFileWithTheModeLessTheUmask)
{
    const CreateModeCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("template.dat.bak");
    // Set before the file is created, because the kernel applies the umask when the file is opened
    // with O_CREAT.
    const Umask mask(c.umask);
    std::string error;
    ASSERT_EQ(storage::CreateNewFile(path, "bytes", &error, c.mode),
              storage::CreateOutcome::Created)
        << error;
    EXPECT_EQ(ModeOf(path), c.expected);
    EXPECT_EQ(qvtest::ReadBytes(path), "bytes");
    unsigned mode = 0;
    EXPECT_TRUE(storage::FilePermissions(path, mode));
    EXPECT_EQ(mode, c.expected);
}

// Worked cases: 0600 under 022 stays 0600; 0666 under 022 gives 0644; 0640 under a zero mask is
// kept whole; 0644 under 077 loses group and other read, giving 0600.
INSTANTIATE_TEST_SUITE_P(Cases, CreateMode,
                         ::testing::Values(CreateModeCase{"private", 0600, 022, 0600},
                                           CreateModeCase{"default_mode", 0666, 022, 0644},
                                           CreateModeCase{"group_readable", 0640, 0, 0640},
                                           CreateModeCase{"umask_applies", 0644, 077, 0600}),
                         qvtest::RowTag());

// With no mode given, the file gets read and write for all, less the umask: 0666 under 022 gives
// 0644.
TEST(CreateNewFile, DefaultModeIsReadWriteLessTheUmask)
{
    qvtest::TempFolder dir;
    const Umask mask(022);
    ASSERT_EQ(storage::CreateNewFile(dir.File("a"), "x"), storage::CreateOutcome::Created);
    EXPECT_EQ(ModeOf(dir.File("a")), 0644u);
}

struct PermissionsCase {
    const char* tag;
    // Capture-free lambdas convert to this plain function pointer, which lets the cases sit in a
    // constexpr-free aggregate list.
    void (*make)(const qvtest::TempFolder& dir); // makes "f"
    bool found;
    unsigned mode;
};

class Permissions : public ::testing::TestWithParam<PermissionsCase> {};

// When the file is not found, the mode is not checked, since FilePermissions makes no promise
// about it then.
TEST_P(Permissions, GivesTheBitsOfTheFileNamed)
{
    const PermissionsCase& c = GetParam();
    qvtest::TempFolder dir;
    c.make(dir);
    unsigned mode = 0;
    EXPECT_EQ(storage::FilePermissions(dir.File("f"), mode), c.found);
    if (c.found) {
        EXPECT_EQ(mode, c.mode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Permissions,
    ::testing::Values(PermissionsCase{"regular_0600",
                                      [](const qvtest::TempFolder& d) {
                                          qvtest::WriteBytes(d.File("f"), "x");
                                          ::chmod(d.File("f").c_str(), 0600);
                                      },
                                      true, 0600},
                      PermissionsCase{"link_followed",
                                      [](const qvtest::TempFolder& d) {
                                          qvtest::WriteBytes(d.File("t"), "x");
                                          ::chmod(d.File("t").c_str(), 0640);
                                          // The link text "t" is relative, so it resolves against
                                          // the link's own folder to the file made just above.
                                          ASSERT_EQ(::symlink("t", d.File("f").c_str()), 0);
                                      },
                                      true, 0640},
                      PermissionsCase{"missing", [](const qvtest::TempFolder&) {}, false, 0},
                      PermissionsCase{"dangling_link",
                                      [](const qvtest::TempFolder& d) {
                                          // The link itself exists, but what it names does not, so
                                          // the permissions of "f" are not found.
                                          ASSERT_EQ(::symlink("nothing", d.File("f").c_str()), 0);
                                      },
                                      false, 0}),
    qvtest::RowTag());

// --- ReadFileBytes -----------------------------------------------------------

struct NotRegularCase {
    const char* tag;
    // Makes something that is not a regular file; returns its path.
    std::string (*make)(const qvtest::TempFolder& dir);
};

class ReadNotRegular : public ::testing::TestWithParam<NotRegularCase> {};

// A FIFO with no writer would block the open or the read for ever, and
// /dev/zero would fill memory: each must fail at once.
TEST_P(ReadNotRegular, FailsAtOnceNamingTheFile)
{
    qvtest::TempFolder dir;
    const std::string path = GetParam().make(dir);
    // Filled beforehand so the test can show that a failed read empties the output rather than
    // leaving stale bytes.
    std::string bytes = "old";
    std::string error;
    // An unlimited maximum, so only the type check can stop the read.
    EXPECT_EQ(storage::ReadFileBytes(path, bytes, std::string::npos, &error),
              storage::ReadOutcome::Failed);
    EXPECT_TRUE(bytes.empty());
    // The error must name the path given, which for the link cases is the link and not its target.
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNotRegular,
    ::testing::Values(NotRegularCase{"fifo",
                                     [](const qvtest::TempFolder& d) {
                                         const std::string p = d.File("template.dat");
                                         EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                         return p;
                                     }},
                      NotRegularCase{"link_to_fifo",
                                     [](const qvtest::TempFolder& d) {
                                         EXPECT_EQ(::mkfifo(d.File("fifo").c_str(), 0600), 0);
                                         const std::string p = d.File("pos.dat");
                                         EXPECT_EQ(::symlink("fifo", p.c_str()), 0);
                                         return p;
                                     }},
                      NotRegularCase{"dev_zero",
                                     [](const qvtest::TempFolder& d) {
                                         const std::string p = d.File("data.dat");
                                         // /dev/zero is a character device that never ends,
                                         // reached here through a link.
                                         EXPECT_EQ(::symlink("/dev/zero", p.c_str()), 0);
                                         return p;
                                     }},
                      NotRegularCase{"directory",
                                     [](const qvtest::TempFolder& d) {
                                         const std::string p = d.File("data.dat");
                                         EXPECT_EQ(::mkdir(p.c_str(), 0700), 0);
                                         return p;
                                     }},
                      NotRegularCase{"socket",
                                     [](const qvtest::TempFolder& d) {
                                         const std::string p = d.File("s");
                                         qvtest::MakeSocket(p);
                                         return p;
                                     }}),
    qvtest::RowTag());

struct ReadLimitCase {
    const char* tag;
    // Made with ftruncate on an empty file, so it reads as zero bytes and takes no disk space even
    // at a terabyte.
    long long fileSize; // a sparse file of this many bytes
    std::size_t maxBytes;
    std::size_t expected;
};

class ReadLimit : public ::testing::TestWithParam<ReadLimitCase> {};

TEST_P(ReadLimit, ReadsNoMoreThanAllowed)
{
    const ReadLimitCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("f");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Growing the file with ftruncate leaves a hole, which is why a 2^40-byte file can be made in
    // any temporary folder.
    ASSERT_EQ(::ftruncate(fd, c.fileSize), 0) << std::strerror(errno);
    ::close(fd);
    std::string bytes;
    ASSERT_EQ(storage::ReadFileBytes(path, bytes, c.maxBytes), storage::ReadOutcome::Ok);
    // Only the first min(fileSize, maxBytes) bytes are kept, and all of them are zero.
    EXPECT_EQ(bytes, std::string(c.expected, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLimit,
                         ::testing::Values(ReadLimitCase{"sparse_terabyte", 1LL << 40, 4096, 4096},
                                           ReadLimitCase{"shorter_than_limit", 10, 25, 10},
                                           ReadLimitCase{"exactly_the_limit", 19, 19, 19},
                                           ReadLimitCase{"empty", 0, 19, 0}),
                         qvtest::RowTag());

TEST(ReadFileBytes, ReadsARegularFileThroughALink)
{
    qvtest::TempFolder dir;
    qvtest::WriteBytes(dir.File("real"), "312\r\n145\r\n");
    // pos.dat is a link to "real"; a regular file reached through a link is read like any other.
    ASSERT_EQ(::symlink("real", dir.File("pos.dat").c_str()), 0);
    std::string bytes;
    EXPECT_EQ(storage::ReadFileBytes(dir.File("pos.dat"), bytes), storage::ReadOutcome::Ok);
    EXPECT_EQ(bytes, "312\r\n145\r\n");
}

// --- ReplaceFileAtomically: links --------------------------------------------

struct LinkCase {
    const char* tag;
    // A leading '@' marks the text to be made absolute from the test folder.
    const char* linkText;   // what "data/template.dat" points to
    const char* secondLink; // when set, "data/<linkText>" is itself a link to this
    const char* target;     // the regular file that must get the bytes, from the test folder
    // When false, the link dangles, and the replacement must create the target.
    bool targetExists;
};

class ReplaceThroughLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReplaceThroughLink, ReplacesTheTargetWhereItLivesAndKeepsTheLink)
{
    const LinkCase& c = GetParam();
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("data").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.File("dotfiles").c_str(), 0700), 0);
    const std::string target = dir.File(c.target);
    if (c.targetExists) {
        qvtest::WriteBytes(target, "old content");
        ::chmod(target.c_str(), 0600);
    }
    const std::string link = dir.File("data/template.dat");
    std::string linkText = c.linkText;
    // '@' is stripped, so "@dotfiles/template.dat" becomes the full path of that file under the
    // test folder.
    if (linkText.front() == '@') { // absolute: the test folder's path
        linkText = dir.File(linkText.substr(1));
    }
    ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0);
    if (c.secondLink != nullptr) {
        // The second link is made at data/middle and points on into dotfiles, giving the chain
        // data/template.dat -> middle -> ../dotfiles/template.dat.
        ASSERT_EQ(::symlink(c.secondLink, dir.File("data/" + linkText).c_str()), 0);
    }

    std::string error;
    ASSERT_EQ(storage::ReplaceFileAtomically(link, "new content", &error), ReplaceOutcome::Ok)
        << error;
    // The link must still be a link, which shows the rename went over the target and not over the
    // link.
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(qvtest::ReadBytes(target), "new content");
    EXPECT_EQ(qvtest::ReadBytes(link), "new content");
    if (c.targetExists) {
        // The replaced file keeps the mode of the one it replaced.
        EXPECT_EQ(ModeOf(target), 0600u);
    }
    // No temporary file is left in either folder.
    EXPECT_EQ(qvtest::Entries(dir.File("dotfiles")), std::vector<std::string>{"template.dat"});
    const std::size_t dataEntries = qvtest::Entries(dir.File("data")).size();
    // data holds the link, plus "middle" in the chain case, and nothing else.
    EXPECT_EQ(dataEntries, c.secondLink != nullptr ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceThroughLink,
    ::testing::Values(
        LinkCase{"relative", "../dotfiles/template.dat", nullptr, "dotfiles/template.dat", true},
        LinkCase{"absolute", "@dotfiles/template.dat", nullptr, "dotfiles/template.dat", true},
        LinkCase{"chain_of_two", "middle", "../dotfiles/template.dat", "dotfiles/template.dat",
                 true},
        LinkCase{"dangling_creates_target", "../dotfiles/template.dat", nullptr,
                 "dotfiles/template.dat", false}),
    qvtest::RowTag());

// A link to itself can never be resolved. The replacement must fail, name the file, and leave the
// link and nothing else.
TEST(ReplaceFileAtomically, LinkLoopIsAFailureNamingTheFile)
{
    qvtest::TempFolder dir;
    const std::string path = dir.File("pos.dat");
    ASSERT_EQ(::symlink("pos.dat", path.c_str()), 0);
    std::string error;
    EXPECT_EQ(storage::ReplaceFileAtomically(path, "x", &error), ReplaceOutcome::Failed);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(IsLink(path));
    EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"pos.dat"});
}

// What the system reads through a chain of links, a replacement writes
// through it too: up to the kernel's own limit of 40 links, and not one more.
struct ChainCase {
    const char* tag;
    // For links = 3 the chain is template.dat -> link1 -> link2 -> real.
    int links; // "template.dat" -> "link1" -> ... -> "real"
    bool followed;
};

class LinkChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(LinkChain, IsWrittenWhereverItCanBeRead)
{
    const ChainCase& c = GetParam();
    qvtest::TempFolder dir;
    qvtest::WriteBytes(dir.File("real"), "old");
    // Link i goes from template.dat or link(i-1) to link i, or to "real" for the last one.
    for (int i = 1; i <= c.links; ++i) {
        const std::string from = i == 1 ? "template.dat" : "link" + std::to_string(i - 1);
        const std::string to = i == c.links ? "real" : "link" + std::to_string(i);
        ASSERT_EQ(::symlink(to.c_str(), dir.File(from).c_str()), 0);
    }
    const std::string path = dir.File("template.dat");
    // Taken before the read and the replacement, so the final comparison shows no temporary file
    // was left behind.
    const std::vector<std::string> entries = qvtest::Entries(dir.Path());
    std::string bytes;
    // Reading and replacing must agree on whether the chain is followed.
    EXPECT_EQ(storage::ReadFileBytes(path, bytes),
              c.followed ? storage::ReadOutcome::Ok : storage::ReadOutcome::Failed);
    std::string error;
    EXPECT_EQ(storage::ReplaceFileAtomically(path, "new", &error),
              c.followed ? ReplaceOutcome::Ok : ReplaceOutcome::Failed)
        << error;
    EXPECT_EQ(qvtest::ReadBytes(dir.File("real")), c.followed ? "new" : "old");
    if (!c.followed) {
        // Past the limit, the error carries the system's own text for ELOOP.
        EXPECT_NE(error.find(std::strerror(ELOOP)), std::string::npos) << error;
    }
    EXPECT_TRUE(IsLink(path));
    EXPECT_EQ(qvtest::Entries(dir.Path()), entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkChain,
                         ::testing::Values(ChainCase{"one", 1, true},
                                           ChainCase{"thirty_nine", 39, true},
                                           ChainCase{"forty_the_limit", 40, true},
                                           ChainCase{"forty_one", 41, false}),
                         qvtest::RowTag());

// --- ReplaceFileAtomically: write protection ---------------------------------

struct ReadOnlyCase {
    const char* tag;
    unsigned mode;
    // When true, the replacement is asked for through a link named link.dat.
    bool throughLink;
};

class ReplaceReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

// Root could write the file anyway, and a rename needs only the folder's
// write bit: the owner's write bit is what says "leave it alone".
TEST_P(ReplaceReadOnly, LeavesTheFileAndSaysItIsReadOnly)
{
    const ReadOnlyCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string file = dir.File("template.dat");
    qvtest::WriteBytes(file, "kept");
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    std::string path = file;
    if (c.throughLink) {
        path = dir.File("link.dat");
        ASSERT_EQ(::symlink("template.dat", path.c_str()), 0);
    }
    std::string error;
    // CheckReplace must give the same answer as the replacement without writing anything.
    EXPECT_EQ(storage::CheckReplace(path), ReplaceOutcome::ReadOnly);
    EXPECT_EQ(storage::ReplaceFileAtomically(path, "new", &error), ReplaceOutcome::ReadOnly);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(qvtest::ReadBytes(file), "kept");
    EXPECT_EQ(ModeOf(file), c.mode);
    // Nothing new in the folder: just the file, or the file and its link.
    EXPECT_EQ(qvtest::Entries(dir.Path()).size(), c.throughLink ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceReadOnly,
                         ::testing::Values(ReadOnlyCase{"mode_0444", 0444, false},
                                           ReadOnlyCase{"mode_0400", 0400, false},
                                           ReadOnlyCase{"others_may_write_0466", 0466, false},
                                           ReadOnlyCase{"through_link", 0444, true}),
                         qvtest::RowTag());

// Mode 0200 is writable but not readable by the owner. The replacement goes ahead and gives the
// new file that same mode.
TEST(ReplaceFileAtomically, OwnerWritableFileIsReplacedKeepingItsMode)
{
    qvtest::TempFolder dir;
    const std::string file = dir.File("template.dat");
    qvtest::WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    EXPECT_EQ(storage::CheckReplace(file), ReplaceOutcome::Ok);
    ASSERT_EQ(storage::ReplaceFileAtomically(file, "new"), ReplaceOutcome::Ok);
    EXPECT_EQ(ModeOf(file), 0200u);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(qvtest::ReadBytes(file), "new");
}

// --- ReplaceFileAtomically: a process killed part-way ------------------------

// The step at which the child process of a kill test stops itself.
storage::WriteStep g_killAt = storage::WriteStep::Opened;

// SIGKILL cannot be caught or ignored, so the child ends at once with no cleanup, just as a crash
// at that step would.
void KillAtChosenStep(storage::WriteStep step)
{
    if (step == g_killAt) {
        ::raise(SIGKILL);
    }
}

// Runs a replacement of `path` in a child process that is killed right after
// `step`; gives the child's process id once it is gone.
pid_t ReplaceAndBeKilled(const std::string& path, std::string_view bytes, storage::WriteStep step)
{
    // The fork ensures that only the child is killed, leaving the test process running.
    const pid_t child = ::fork();
    if (child == 0) {
        // Set in the child's memory only; the parent's copy keeps its own value.
        g_killAt = step;
        storage::SetWriteStepHook(&KillAtChosenStep);
        storage::ReplaceFileAtomically(path, bytes);
        ::_exit(3); // the kill did not come
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died of SIGKILL and not by exiting.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    return child;
}

struct KillCase {
    const char* tag;
    storage::WriteStep step;
    bool replaced;      // the file holds the new bytes after the kill
    // A temporary file is left behind whenever the kill came before the rename.
    bool leftTemporary; // a temporary file stays until the next save
};

class KilledSave : public ::testing::TestWithParam<KillCase> {};

// The file is never torn or emptied, and what the killed save left beside it
// is gone after the next save, which still succeeds.
TEST_P(KilledSave, NeverTearsTheFileAndLeavesNothingBehind)
{
    const KillCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("template.dat");
    // Old and new contents differ in both length and bytes, so a torn or partly written file
    // matches neither string.
    const std::string oldBytes(5000, 'o');
    const std::string newBytes(7000, 'n');
    qvtest::WriteBytes(path, oldBytes);

    ReplaceAndBeKilled(path, newBytes, c.step);
    // The file holds either the whole old content or the whole new content.
    EXPECT_EQ(qvtest::ReadBytes(path), c.replaced ? newBytes : oldBytes);
    // Two entries means the file plus the temporary file the killed save left.
    EXPECT_EQ(qvtest::Entries(dir.Path()).size(), c.leftTemporary ? 2u : 1u);

    std::string error;
    // The next save removes the leftover, whose process is gone, and still writes its own bytes.
    ASSERT_EQ(storage::ReplaceFileAtomically(path, "next", &error), ReplaceOutcome::Ok) << error;
    EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"template.dat"});
    EXPECT_EQ(qvtest::ReadBytes(path), "next");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledSave,
    ::testing::Values(KillCase{"after_open", storage::WriteStep::Opened, false, true},
                      KillCase{"after_write", storage::WriteStep::Written, false, true},
                      KillCase{"after_flush", storage::WriteStep::Flushed, false, true},
                      KillCase{"after_close", storage::WriteStep::Closed, false, true},
                      KillCase{"after_rename", storage::WriteStep::Renamed, true, false}),
    qvtest::RowTag());

TEST(KilledSave, LeftoversNeverAccumulateAndGoWhenAskedThroughALink)
{
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("dotfiles").c_str(), 0700), 0);
    qvtest::WriteBytes(dir.File("dotfiles/data.dat"), "old");
    const std::string link = dir.File("data.dat");
    ASSERT_EQ(::symlink("dotfiles/data.dat", link.c_str()), 0);
    for (int i = 0; i < 3; ++i) {
        // Each child is killed after writing but before renaming, so every run leaves one
        // temporary file in dotfiles.
        ReplaceAndBeKilled(link, "new", storage::WriteStep::Written);
    }
    // Each save first removed what the one before it left.
    EXPECT_EQ(qvtest::Entries(dir.File("dotfiles")).size(), 2u);
    // Asked through the link, it looks in dotfiles, the target's folder, and removes the one file
    // the third child left.
    EXPECT_EQ(storage::RemoveStaleTemporaryFiles(link), 1);
    EXPECT_EQ(qvtest::Entries(dir.File("dotfiles")), std::vector<std::string>{"data.dat"});
    // The old bytes are kept, because no killed save got as far as its rename.
    EXPECT_EQ(qvtest::ReadBytes(link), "old");
}

// Which names beside the file count as stale temporary files.
struct StaleCase {
    const char* tag;
    std::string (*name)(pid_t gone); // `gone`: a process id that no longer runs
    bool removed;
};

class StaleTemporary : public ::testing::TestWithParam<StaleCase> {};

TEST_P(StaleTemporary, IsRemovedOnlyWhenItsProcessIsGone)
{
    const StaleCase& c = GetParam();
    qvtest::TempFolder dir;
    // The child exits at once, which gives a process id that no longer runs.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    // After waitpid the child is reaped, so kill(child, 0) reports ESRCH.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string name = c.name(child);
    qvtest::WriteBytes(dir.File(name), "copy");
    qvtest::WriteBytes(dir.File("pos.dat"), "1\r\n2\r\n");

    EXPECT_EQ(storage::RemoveStaleTemporaryFiles(dir.File("pos.dat")), c.removed ? 1 : 0);
    EXPECT_EQ(qvtest::Exists(dir.File(name)), !c.removed);
    // The file whose temporaries are removed is never touched itself.
    EXPECT_EQ(qvtest::ReadBytes(dir.File("pos.dat")), "1\r\n2\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, StaleTemporary,
    ::testing::Values(
        StaleCase{"process_gone",
                  [](pid_t gone) { return "pos.dat.tmp." + std::to_string(gone) + ".0"; }, true},
        StaleCase{"own_id_from_an_earlier_run",
                  [](pid_t) { return "pos.dat.tmp." + std::to_string(::getpid()) + ".7"; }, true},
        StaleCase{"process_running", [](pid_t) { return std::string("pos.dat.tmp.1.0"); }, false},
        StaleCase{"other_file",
                  [](pid_t gone) { return "data.dat.tmp." + std::to_string(gone) + ".0"; }, false},
        StaleCase{"backup_copy", [](pid_t) { return std::string("pos.dat.bak"); }, false},
        StaleCase{"no_counter", [](pid_t gone) { return "pos.dat.tmp." + std::to_string(gone); },
                  false},
        StaleCase{"letters_after",
                  [](pid_t gone) { return "pos.dat.tmp." + std::to_string(gone) + ".0x"; }, false},
        StaleCase{"not_a_number", [](pid_t) { return std::string("pos.dat.tmp.x.0"); }, false}),
    qvtest::RowTag());

// --- FolderLock ----------------------------------------------------------------

// The lock is the file's, links followed: a lock taken through a link and
// one taken on the file it points to are the same lock.
TEST(FolderLock, IsNotTakenTwiceAndIsFreeAgainWhenLetGo)
{
    // The first lock is taken through the file and the second through the link, so they can only
    // clash if both name the same lock.
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("dotfiles").c_str(), 0700), 0);
    const std::string file = dir.File("dotfiles/template.dat");
    const std::string link = dir.File("template.dat");
    ASSERT_EQ(::symlink("dotfiles/template.dat", link.c_str()), 0);

    storage::FolderLock held;
    ASSERT_TRUE(held.Lock(file));
    storage::FolderLock second;
    std::string error;
    // Waits up to 50 ms, then gives up. The error names the link as given and says the wait did
    // not finish.
    EXPECT_FALSE(second.Lock(link, &error, std::chrono::milliseconds(50)));
    EXPECT_NE(error.find(link), std::string::npos) << error;
    EXPECT_NE(error.find("did not finish"), std::string::npos) << error;
    held.Unlock();
    // A zero wait is a single try, which now succeeds because the first lock was let go.
    EXPECT_TRUE(second.Lock(link, &error, std::chrono::milliseconds(0))) << error;
    // The lock file is beside the file the link points to, private.
    EXPECT_EQ(qvtest::Entries(dir.Path()), (std::vector<std::string>{"dotfiles", "template.dat"}));
    // The lock file is named after the target, template.dat.lock, and is made in the target's
    // folder.
    EXPECT_EQ(qvtest::Entries(dir.File("dotfiles")),
              std::vector<std::string>{"template.dat.lock"});
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("dotfiles/template.dat.lock").c_str(), &st), 0);
    // Private whatever the umask, so no other user can open it to hold the lock.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A process killed while it holds the lock leaves nothing that blocks the next.
TEST(FolderLock, GoesWithAProcessThatIsKilled)
{
    qvtest::TempFolder dir;
    const std::string path = dir.File("template.dat");
    // The pipe lets the parent wait until the child reports whether it took the lock.
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        storage::FolderLock lock;
        const char byte = lock.Lock(path) ? 'y' : 'n';
        // pause keeps the child alive, and holding the lock, until the SIGKILL below.
        if (::write(locked[1], &byte, 1) == 1) {
            ::pause();
        }
        ::_exit(1);
    }
    ::close(locked[1]);
    char byte = 0;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);
    ::close(locked[0]);
    ASSERT_EQ(byte, 'y');
    storage::FolderLock lock;
    // While the child holds the lock, a single try fails.
    EXPECT_FALSE(lock.Lock(path, nullptr, std::chrono::milliseconds(0)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    // Killing and reaping the child closes its descriptors, which frees the lock with no cleanup
    // of any kind.
    EXPECT_TRUE(lock.Lock(path, nullptr, std::chrono::milliseconds(0)));
}

// A lock file that another process could open to hold the lock is not used
// as it is: one of this user's open to others is made private, one that is
// not this user's own regular file (another user's, a link) is replaced by a
// fresh one, renamed over it. What a link pointed to is left alone.
struct LockFileCase {
    const char* tag;
    // Cases that need root are skipped for other users.
    bool needsRoot; // to give a file to another user
    // Makes what is at `lockPath`; gives a descriptor another process would
    // hold it with (-1: none).
    int (*make)(const std::string& lockPath, const std::string& elsewhere);
    // When true, the same inode must stay at the lock path; when false, a fresh file must replace
    // it.
    bool sameFile; // the lock file stays the same file
};

class LockFileMade : public ::testing::TestWithParam<LockFileCase> {};

TEST_P(LockFileMade, IsThisUsersPrivateFile)
{
    const LockFileCase& c = GetParam();
    if (c.needsRoot && !qvtest::RunningAsRoot()) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    qvtest::TempFolder dir;
    const std::string path = dir.File("template.dat");
    const std::string lockPath = path + ".lock";
    const std::string elsewhere = dir.File("elsewhere");
    qvtest::WriteBytes(elsewhere, "not a lock");
    const int held = c.make(lockPath, elsewhere);
    struct stat before {};
    // lstat gives the inode of the entry itself, which for the link case is the link's own inode.
    ASSERT_EQ(::lstat(lockPath.c_str(), &before), 0);

    storage::FolderLock lock;
    std::string error;
    if (c.sameFile) {
        ASSERT_LT(held, 0);
        EXPECT_TRUE(lock.Lock(path, &error, std::chrono::milliseconds(0))) << error;
    } else {
        ASSERT_GE(held, 0);
        // The other process's lock is on the old file. The new lock can only be taken at once if
        // the lock path now names a fresh file.
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        EXPECT_TRUE(lock.Lock(path, &error, std::chrono::milliseconds(0))) << error;
        ::close(held);
    }
    struct stat after {};
    ASSERT_EQ(::lstat(lockPath.c_str(), &after), 0);
    EXPECT_TRUE(S_ISREG(after.st_mode));
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_EQ(after.st_uid, ::geteuid());
    // Same inode exactly when the file was only made private; a different one when it was
    // replaced.
    EXPECT_EQ(after.st_ino == before.st_ino, c.sameFile);
    // The link's target is neither written nor locked into use.
    EXPECT_EQ(qvtest::ReadBytes(elsewhere), "not a lock");
    // No temporary or leftover remains: just the helper file and the lock file.
    EXPECT_EQ(qvtest::Entries(dir.Path()),
              (std::vector<std::string>{"elsewhere", "template.dat.lock"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockFileMade,
    ::testing::Values(
        LockFileCase{"own_file_open_to_others", false,
                     [](const std::string& lockPath, const std::string&) {
                         qvtest::WriteBytes(lockPath, "");
                         // This user's own file with mode 0666 is kept and only has its mode
                         // narrowed to 0600.
                         EXPECT_EQ(::chmod(lockPath.c_str(), 0666), 0);
                         return -1;
                     },
                     true},
        LockFileCase{"another_users_file_held", true,
                     [](const std::string& lockPath, const std::string&) {
                         qvtest::WriteBytes(lockPath, "");
                         EXPECT_EQ(::chmod(lockPath.c_str(), 0600), 0);
                         // Hands the file to uid 65534, which only root can do. From then on the
                         // lock path is not this user's file.
                         EXPECT_EQ(::chown(lockPath.c_str(), 65534, 65534), 0);
                         // flock works on a read-only descriptor, so opening for reading is enough
                         // to hold the lock.
                         return ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
                     },
                     false},
        LockFileCase{"link_to_another_file_held", false,
                     [](const std::string& lockPath, const std::string& elsewhere) {
                         // The lock path is a link to an unrelated file, and another descriptor
                         // holds that file.
                         EXPECT_EQ(::symlink(elsewhere.c_str(), lockPath.c_str()), 0);
                         return ::open(elsewhere.c_str(), O_RDONLY | O_CLOEXEC);
                     },
                     false}),
    qvtest::RowTag());

// A folder with write and search permission but no read permission: the
// save can create and rename files there, and so can the lock.
TEST(FolderLock, NeedsNoMoreThanTheSaveItself)
{
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("data").c_str(), 0700), 0);
    const std::string path = dir.File("data/template.dat");
    // Mode 0300 gives write and search but not read, so the folder's entries cannot be listed.
    ASSERT_EQ(::chmod(dir.File("data").c_str(), 0300), 0);
    const qvtest::PermissionsApply permissions;
    storage::FolderLock lock;
    std::string error;
    EXPECT_TRUE(lock.Lock(path, &error, std::chrono::milliseconds(0))) << error;
    // The replacement works in the same unreadable folder, so the lock needs no more access than
    // the save itself.
    EXPECT_EQ(storage::ReplaceFileAtomically(path, "A|\r\n", &error), ReplaceOutcome::Ok) << error;
}

// A process that cannot write the folder (another user's, the folder open to
// it for reading) can hold no lock that keeps a save waiting: neither the
// file's lock nor one on the folder itself. Only root can start a process of
// another user.
TEST(FolderLock, IsNotHeldUpByAProcessThatCannotWriteTheFolder)
{
    if (!qvtest::RunningAsRoot()) {
        GTEST_SKIP() << "only root can run a process as another user";
    }
    // mkdtemp fills in the XXXXXX part, making a folder that only this process owns.
    char base[] = "/tmp/qv-lock-XXXXXX"; // a place another user can reach
    ASSERT_NE(::mkdtemp(base), nullptr);
    const std::string folder = base;
    // 0755 lets another user read and search the folder but not write to it.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const std::string path = folder + "/template.dat";
    qvtest::WriteBytes(path, "A|\r\n");
    {
        // The lock is let go when the block ends, but the lock file stays, as it would after a
        // save.
        storage::FolderLock once; // the lock file is there, as after any save
        ASSERT_TRUE(once.Lock(path));
    }
    // told carries one byte from child to parent. done stays open until the parent finishes, which
    // keeps the child alive and holding whatever it took.
    int told[2];
    int done[2];
    ASSERT_EQ(::pipe(told), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        ::close(done[1]);
        const uid_t nobody = 65534;
        char held = 'n';
        // The order matters: the groups and the gid must be dropped while the process still has
        // root, because after setresuid it may no longer change them.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
            ::setresuid(nobody, nobody, nobody) == 0) {
            // 'u' means the child became the other user, 'd' that it holds a flock on the folder,
            // and 'L' that it holds the file's lock.
            held = 'u';
            // Every lock such a process could take.
            const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            // Locks the folder itself through a read-only descriptor, which any user who can read
            // the folder may open.
            if (dirFd >= 0 && ::flock(dirFd, LOCK_EX | LOCK_NB) == 0) {
                held = 'd';
            }
            storage::FolderLock lock;
            if (lock.Lock(path, nullptr, std::chrono::milliseconds(0))) {
                held = 'L';
            }
            if (::write(told[1], &held, 1) == 1) {
                char byte;
                // Blocks until the parent closes done[1], retrying when a signal interrupts the
                // read.
                while (::read(done[0], &byte, 1) < 0 && errno == EINTR) {
                }
            }
            ::_exit(0);
        }
        ::_exit(::write(told[1], &held, 1) == 1 ? 0 : 1);
    }
    ::close(told[1]);
    ::close(done[0]);
    char held = 0;
    ASSERT_EQ(::read(told[0], &held, 1), 1);
    ::close(told[0]);
    EXPECT_NE(held, 'n') << "could not become another user";
    // The folder lock ('d') may be held, but the file's lock must not be.
    EXPECT_NE(held, 'L') << "another user took the file's lock";
    storage::FolderLock lock;
    std::string error;
    // Even with the child holding the folder lock, the lock must be taken within 200 ms.
    EXPECT_TRUE(lock.Lock(path, &error, std::chrono::milliseconds(200))) << error;
    lock.Unlock();
    ::close(done[1]);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    std::error_code ec;
    // The error_code overload does not throw, so a cleanup problem cannot fail the test.
    std::filesystem::remove_all(folder, ec);
}

// --- Where the file system has no flock locks --------------------------------

int NoFlockLocks(int, int)
{
    // Has the same signature as flock and fails the way flock does when no lock service is
    // available.
    errno = ENOLCK;
    return -1;
}

// While it lives, every flock call fails as on a network file system
// without its lock service.
class WithoutFlock {
  public:
    // Passing nullptr on destruction puts the real flock call back, so later tests lock normally.
    WithoutFlock() { storage::SetFlockCall(&NoFlockLocks); }
    ~WithoutFlock() { storage::SetFlockCall(nullptr); }
    WithoutFlock(const WithoutFlock&) = delete;
    WithoutFlock& operator=(const WithoutFlock&) = delete;
};

TEST(FolderLockWithoutFlock, TakesAMarkerThatExistsOnlyWhileHeld)
{
    const WithoutFlock noFlock;
    qvtest::TempFolder dir;
    const std::string path = dir.File("template.dat");
    const std::string marker = path + ".locked";
    storage::FolderLock held;
    std::string error;
    ASSERT_TRUE(held.Lock(path, &error)) << error;
    // Without flock, the lock is held by a ".locked" marker file beside the file, made private.
    EXPECT_TRUE(qvtest::Exists(marker));
    struct stat st {};
    ASSERT_EQ(::stat(marker.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    storage::FolderLock second;
    // The marker keeps a second lock out. The error names the marker and says the wait did not
    // finish.
    EXPECT_FALSE(second.Lock(path, &error, std::chrono::milliseconds(50)));
    EXPECT_NE(error.find("did not finish"), std::string::npos) << error;
    EXPECT_NE(error.find(marker), std::string::npos) << error;
    held.Unlock();
    // Unlock removes the marker, so another process can take the lock at once.
    EXPECT_FALSE(qvtest::Exists(marker));
    EXPECT_TRUE(second.Lock(path, &error, std::chrono::milliseconds(0))) << error;
    second.Unlock();
    // Only the lock file stays; no marker or temporary file is left.
    EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"template.dat.lock"});
}

// Nowhere to make the marker either: no lock, and the reason.
TEST(FolderLockWithoutFlock, IsRefusedWhenNoMarkerCanBeMade)
{
    const WithoutFlock noFlock;
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("data").c_str(), 0700), 0);
    const std::string path = dir.File("data/template.dat");
    storage::FolderLock once;
    // Taken while the folder is still writable, so the lock file exists before the folder becomes
    // read-only.
    ASSERT_TRUE(once.Lock(path)); // the lock file is there
    once.Unlock();
    // 0500 removes the folder's write bit, so no marker can be created there.
    ASSERT_EQ(::chmod(dir.File("data").c_str(), 0500), 0);
    const qvtest::PermissionsApply permissions;
    storage::FolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Lock(path, &error, std::chrono::milliseconds(0)));
    EXPECT_NE(error.find(path + ".locked"), std::string::npos) << error;
    // The error names the marker path and gives the system's reason for the refusal.
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

std::string BootId()
{
    // The kernel's id for the current boot. It is read here so each case can write a marker text
    // that matches, or differs from, this boot.
    std::string id = qvtest::ReadBytes("/proc/sys/kernel/random/boot_id");
    // Trailing newlines are dropped so the id can sit inside a one-line marker text.
    while (!id.empty() && id.back() == '\n') {
        id.pop_back();
    }
    return id;
}

std::string HostName()
{
    // Leaving the last byte out of the size keeps the name zero-terminated even when it is
    // truncated.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// A marker that a process which ended left behind is taken over at once;
// one that may still be held keeps the lock from being taken.
struct MarkerCase {
    const char* tag;
    std::string (*text)(pid_t gone); // `gone`: a process id that no longer runs
    // How long ago the marker was last modified, set with utimes below.
    int ageSeconds;
    bool taken;
};

class StaleMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(StaleMarker, IsTakenOverOnlyWhenItsHolderIsSurelyGone)
{
    const MarkerCase& c = GetParam();
    const WithoutFlock noFlock;
    qvtest::TempFolder dir;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string path = dir.File("template.dat");
    const std::string marker = path + ".locked";
    const std::string text = c.text(child);
    qvtest::WriteBytes(marker, text);
    // Sets both access and modification times to ageSeconds before now, which gives the marker its
    // age.
    const time_t when = ::time(nullptr) - c.ageSeconds;
    const struct timeval times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimes(marker.c_str(), times), 0);

    storage::FolderLock lock;
    std::string error;
    // A 30 ms wait is enough to take a stale marker, and too short to wait out a live one.
    EXPECT_EQ(lock.Lock(path, &error, std::chrono::milliseconds(30)), c.taken) << error;
    if (c.taken) {
        // A marker that was taken over holds this process's text, not the text written above.
        EXPECT_NE(qvtest::ReadBytes(marker), text);
        lock.Unlock();
        EXPECT_FALSE(qvtest::Exists(marker));
    } else {
        EXPECT_EQ(qvtest::ReadBytes(marker), text);
    }
    // No ".break" file is left, whether the marker was taken over or not.
    EXPECT_FALSE(qvtest::Exists(marker + ".break"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleMarker,
    ::testing::Values(
        MarkerCase{"this_host_process_gone",
                   [](pid_t gone) {
                       return std::to_string(gone) + " " + BootId() + " " + HostName() + "\n";
                   },
                   0, true},
        MarkerCase{"this_host_process_running",
                   [](pid_t) { return "1 " + BootId() + " " + HostName() + "\n"; }, 3600, false},
        MarkerCase{"this_host_earlier_boot",
                   [](pid_t) { return "1 00000000-0000 " + HostName() + "\n"; }, 0, true},
        MarkerCase{"other_host_recent",
                   [](pid_t gone) {
                       return std::to_string(gone) + " " + BootId() + " qv-other-host\n";
                   },
                   300, false},
        MarkerCase{"other_host_over_ten_minutes",
                   [](pid_t) { return "1 " + BootId() + " qv-other-host\n"; }, 660, true},
        MarkerCase{"damaged_recent", [](pid_t) { return std::string(); }, 10, false},
        MarkerCase{"damaged_over_a_minute", [](pid_t) { return std::string("x\n"); }, 70, true}),
    qvtest::RowTag());

} // namespace
