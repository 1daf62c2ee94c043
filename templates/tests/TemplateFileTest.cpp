// "template.dat": splitting, loading, saving, and the close-time rules that
// keep a file the run could not use.
#include "templates/TemplateFile.h"
#include "storage/FolderLock.h"
#include "templates/TemplateSession.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using tmpl::LoadStatus;
using tmpl::TemplateList;

namespace {

// The default templates as the loaded list holds them, with no CR LF. Every case that falls back
// to the defaults compares against this list.
const TemplateList kDefaults = {
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|",
    "EURUSD: Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|",
    "EURCHF: Leverage 150|150|0.5|200|300|/1.2432|0.00025|-0.00030|1|10000|1000|",
};

// Builds the expected file text independently of tmpl::TemplateFileText, so the tests do not check
// the writer against itself. Each line gets CR LF after it, and an empty list gives an empty
// string.
std::string FileText(const TemplateList& list)
{
    std::string text;
    for (const std::string& line : list) {
        text += line + "\r\n";
    }
    return text;
}

// The expected size is the sum of the three lines with their CR LF: 72 + 2, 73 + 2 and 75 + 2
// bytes, that is 74 + 75 + 77 = 226. The second check also pins the exact text, so a changed
// figure fails even when the size stays the same.
TEST(DefaultTemplates, AreTheThreeLinesIn226Bytes)
{
    EXPECT_EQ(tmpl::kDefaultTemplates.size(), 226u);
    EXPECT_EQ(std::string(tmpl::kDefaultTemplates), FileText(kDefaults));
}

// --- Splitting a file's text ---------------------------------------------------

struct ParseCase {
    // The row's name, turned into the test name by qvtest::RowTag.
    const char* tag;
    std::string text;
    // The value ParseTemplateText is expected to return for `text`.
    bool result;
    TemplateList lines;
};

class ParseText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseText, KeepsEveryCrLfEndedSegment)
{
    const ParseCase& c = GetParam();
    // The list starts non-empty, so every row also shows that parsing clears it first. The rows
    // returning false must leave it empty, not holding "left over".
    TemplateList list = {"left over"};
    EXPECT_EQ(tmpl::ParseTemplateText(c.text, list), c.result);
    EXPECT_EQ(list, c.lines);
}

// The rows expect a line end of CR LF or a lone LF, where LF takes at most one CR before it. A CR
// with no LF after it stays inside the line, and text after the last line end is dropped. The
// first zero byte ends the text, and text with no line end at all gives false. For example,
// "a\r\r\n\n\r\n" splits into "a\r", then "" ended by LF, then "" ended by CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseText,
    ::testing::Values(ParseCase{"two_lines_second_empty_figures",
                                "A|1|2|3|4|5|6|7|8|9|10|\r\nB|||||||||||\r\n",
                                true,
                                {"A|1|2|3|4|5|6|7|8|9|10|", "B|||||||||||"}},
                      ParseCase{"last_line_without_crlf", "A|\r\nB|1|", true, {"A|"}},
                      ParseCase{"empty_line_kept", "A|\r\n\r\nB|\r\n", true, {"A|", "", "B|"}},
                      ParseCase{"only_crlf", "\r\n", true, {""}},
                      ParseCase{"lf_only", "A|\nB|\n", true, {"A|", "B|"}},
                      ParseCase{"mixed_line_ends", "A|\r\nB|\nC|\r\n", true, {"A|", "B|", "C|"}},
                      ParseCase{"last_line_without_lf", "A|\nB|", true, {"A|"}},
                      ParseCase{"cr_only", "A|\rB|\r", false, {}},
                      ParseCase{"one_line_without_crlf", "A|1|", false, {}},
                      ParseCase{"empty_text", "", false, {}},
                      ParseCase{"lone_cr_stays_in_line", "a\rb\nc\r\n", true, {"a\rb", "c"}},
                      ParseCase{"one_cr_before_lf_dropped", "a\r\r\n\n\r\n", true, {"a\r", "", ""}},
                      ParseCase{"zero_byte_ends_text", "A|\r\nB|\0\r\nC|\r\n"s, true, {"A|"}},
                      ParseCase{"zero_byte_before_any_crlf", "A|\0\r\n"s, false, {}},
                      ParseCase{"coefficient_as_typed", "X|/1.2732|\r\n", true, {"X|/1.2732|"}}),
    qvtest::RowTag());

// --- Loading -----------------------------------------------------------------

class TemplateFile : public ::testing::Test {
  protected:
    qvtest::TempFolder m_dir;
    // Declared after m_dir, so it is initialised from a folder that already exists. Members are
    // initialised in declaration order, and swapping these two would build the path from an
    // unconstructed folder.
    const std::string m_path = m_dir.File("template.dat");
};

// Start-up reads the file through the session: a file that cannot be used
// gives the default templates and is protected; only a missing file is written.
struct LoadCase {
    const char* tag;
    // A row with nullopt starts with no file at the path, which is the first-run case.
    std::optional<std::string> file; // nullopt: no file
    LoadStatus status;
    bool fileProtected;
    TemplateList list;
    // The bytes the file must hold after start-up. Only the first-run row expects bytes that were
    // not written beforehand.
    std::string fileAfter;
};

class LoadFile : public TemplateFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFile, FillsTheListAndWritesOnlyAMissingFile)
{
    const LoadCase& c = GetParam();
    // Writes the starting file only when the row gives one. Without one, the load sees a missing
    // file.
    if (c.file) {
        qvtest::WriteBytes(m_path, *c.file);
    }
    // Pre-filled so the check on `list` proves the load replaced it and did not append.
    TemplateList list = {"left over"};
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    EXPECT_EQ(session.status, c.status);
    EXPECT_EQ(session.fileProtected, c.fileProtected);
    EXPECT_EQ(list, c.list);
    // Start-up writes nothing to an existing file: every row except the first run expects the
    // bytes it began with.
    EXPECT_EQ(qvtest::ReadBytes(m_path), c.fileAfter);
    // The folder must hold only the template file afterwards. Loading leaves no temporary file,
    // backup copy or lock behind.
    EXPECT_EQ(qvtest::Entries(m_dir.Path()), std::vector<std::string>{"template.dat"});
}

// In these rows, a file whose every byte is kept by its lines (CR LF or LF ended, empty lines
// included) loads unprotected. Bytes after the last line end, or zero bytes after the last line,
// load the lines before them but protect the file. A zero byte between lines, or binary bytes,
// give NotText and the defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFile,
    ::testing::Values(
        LoadCase{"first_run_creates_defaults", std::nullopt, LoadStatus::Created, false, kDefaults,
                 std::string(tmpl::kDefaultTemplates)},
        LoadCase{"two_lines",
                 "A|1|2|3|4|5|6|7|8|9|10|\r\nB|||||||||||\r\n",
                 LoadStatus::Loaded,
                 false,
                 {"A|1|2|3|4|5|6|7|8|9|10|", "B|||||||||||"},
                 "A|1|2|3|4|5|6|7|8|9|10|\r\nB|||||||||||\r\n"},
        LoadCase{
            "last_line_without_crlf", "A|\r\nB|", LoadStatus::Loaded, true, {"A|"}, "A|\r\nB|"},
        LoadCase{"empty_line",
                 "A|\r\n\r\nB|\r\n",
                 LoadStatus::Loaded,
                 false,
                 {"A|", "", "B|"},
                 "A|\r\n\r\nB|\r\n"},
        LoadCase{"lf_only", "A|\nB|\n", LoadStatus::Loaded, false, {"A|", "B|"}, "A|\nB|\n"},
        LoadCase{"no_line_end", "A|1|2|", LoadStatus::NoTemplate, true, kDefaults, "A|1|2|"},
        LoadCase{"zero_bytes", "", LoadStatus::NoTemplate, true, kDefaults, ""},
        // A file the program wrote, or any text, holds no zero byte. Zero
        // bytes after the last line are what a write cut short leaves: the
        // lines before them load. One between lines means the file is no text.
        LoadCase{"zero_bytes_after_the_last_line",
                 "A|\r\nB|\r\n\0\0\0\0"s,
                 LoadStatus::Loaded,
                 true,
                 {"A|", "B|"},
                 "A|\r\nB|\r\n\0\0\0\0"s},
        LoadCase{"zero_bytes_and_a_last_line_without_end",
                 "A|\r\n\0\0B|"s,
                 LoadStatus::Loaded,
                 true,
                 {"A|"},
                 "A|\r\n\0\0B|"s},
        LoadCase{"zero_byte_between_lines", "A|\r\n\0B|\r\n"s, LoadStatus::NotText, true, kDefaults,
                 "A|\r\n\0B|\r\n"s},
        LoadCase{"binary_with_a_line_end_first",
                 "\x7f"
                 "ELF\x02\n\x01\0\x03\x8a\n\0\xff"s,
                 LoadStatus::NotText, true, kDefaults,
                 "\x7f"
                 "ELF\x02\n\x01\0\x03\x8a\n\0\xff"s},
        // Other control characters are text the program may itself have
        // written (a tab, a CR inside a line, an escape): they load as before.
        LoadCase{"control_characters_load",
                 "A\t\x1b|\x01\r|\x7f\r\n"s,
                 LoadStatus::Loaded,
                 false,
                 {"A\t\x1b|\x01\r|\x7f"},
                 "A\t\x1b|\x01\r|\x7f\r\n"s}),
    qvtest::RowTag());

struct UnreadableCase {
    const char* tag;
    // Marks rows that rely on permission bits, which a process running as root does not obey.
    bool needsNonRoot;
    // Builds the unreadable thing at the path before start-up.
    std::function<void(const std::string& path)> make;
};

class UnreadableFile : public TemplateFile, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFile, GivesTheDefaultsAndLeavesTheFile)
{
    const UnreadableCase& c = GetParam();
    // Skipped rather than failed, because as root the file would load and the expected status
    // would not hold.
    if (c.needsNonRoot && qvtest::RunningAsRoot()) {
        GTEST_SKIP() << "root reads files whatever their permissions";
    }
    // Runs the row's builder; an ASSERT inside it only ends the lambda, not the test.
    c.make(m_path);
    TemplateList list = {"left over"};
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    EXPECT_EQ(session.status, LoadStatus::Unreadable);
    EXPECT_TRUE(session.fileProtected);
    EXPECT_EQ(list, kDefaults);
    ::chmod(m_path.c_str(), 0644);
    // Each obstacle must be left as it was made: the directory still empty, the pipe still a FIFO,
    // and the file still holding its one line. The file's permissions are restored first so it can
    // be read back.
    if (qvtest::IsDirectory(m_path)) {
        EXPECT_EQ(qvtest::Entries(m_path), std::vector<std::string>{});
    } else if (GetParam().tag == std::string("pipe_at_path")) {
        struct stat st {};
        // Checks the path is still a FIFO, so the load neither replaced nor removed it.
        EXPECT_TRUE(::stat(m_path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    } else {
        EXPECT_EQ(qvtest::ReadBytes(m_path), "A|\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"directory_at_path", false,
                       [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }},
        // Opening a pipe must not wait for a writer.
        UnreadableCase{"pipe_at_path", false,
                       [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        UnreadableCase{"no_read_permission", true,
                       [](const std::string& p) {
                           // The file holds a valid line, so only the lack of permission can make
                           // the load fail.
                           qvtest::WriteBytes(p, "A|\r\n");
                           // Mode 0 removes read permission for everyone except root, which is why
                           // this row sets needsNonRoot.
                           ASSERT_EQ(::chmod(p.c_str(), 0), 0);
                       }}),
    qvtest::RowTag());

// The largest file read is far above any real template file; a larger one is
// not read at all (the test file is sparse, so it costs no disk space).
TEST_F(TemplateFile, FileOverTheSizeLimitIsNotRead)
{
    qvtest::WriteBytes(m_path, "A|\r\n");
    // Extends the file to one byte past the limit. The file is sparse, so the size is reached
    // without writing the bytes.
    ASSERT_EQ(::truncate(m_path.c_str(), static_cast<off_t>(tmpl::kTemplateFileSizeLimit + 1)), 0);
    TemplateList list = {"left over"};
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    // The expected outcome is status TooLarge, the defaults in the list, and a reason that names
    // both the path and the limit as "256 MiB".
    EXPECT_EQ(session.status, LoadStatus::TooLarge);
    EXPECT_EQ(list, kDefaults);
    EXPECT_NE(session.unusableReason.find(m_path), std::string::npos) << session.unusableReason;
    EXPECT_NE(session.unusableReason.find("256 MiB"), std::string::npos) << session.unusableReason;
}

TEST_F(TemplateFile, MissingFileThatCannotBeCreatedGivesDefaults)
{
    // A regular file named "folder" stands where the data folder should be, so the template file
    // below it cannot be created.
    qvtest::WriteBytes(m_dir.File("folder"), "a file");
    const std::string path = m_dir.File("folder/template.dat");
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    EXPECT_EQ(session.status, LoadStatus::CreateFailed);
    EXPECT_EQ(list, kDefaults);
    // The failed creation must leave nothing behind: no folder and no temporary file next to
    // "folder".
    EXPECT_EQ(qvtest::Entries(m_dir.Path()), std::vector<std::string>{"folder"});
}

// --- Saving ------------------------------------------------------------------

TEST_F(TemplateFile, SavedListsLoadBackIdentical)
{
    // A fixed seed makes each run draw the same lines, so a failure can be repeated.
    std::mt19937 rng(1078477623);
    // Bytes from 1 to 255 keep zero bytes out, since a zero byte would end the text when it is
    // read back.
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 40);
    // Counts from none to many. With 0 the saved file is empty, which loads as NoTemplate and
    // gives the defaults.
    for (const int count : {0, 1, 2, 17, 300}) {
        TemplateList list;
        for (int i = 0; i < count; ++i) {
            std::string line;
            // Draws the target length once, then appends until the line reaches it. A drawn LF is
            // skipped and another byte is drawn, so the line still reaches its length.
            for (int n = length(rng); static_cast<int>(line.size()) < n;) {
                const char c = static_cast<char>(byte(rng));
                // LF is left out because it would split the line on reading. A CR is kept even as
                // the last byte, since only CR directly followed by LF ends a line.
                if (c != '\n') {
                    line += c; // a CR anywhere, also last, comes back as it is
                }
            }
            list.push_back(line);
        }
        std::string error;
        ASSERT_TRUE(tmpl::SaveTemplates(m_path, list, &error)) << error;
        EXPECT_EQ(qvtest::ReadBytes(m_path), FileText(list)) << count;
        TemplateList loaded = {"left over"};
        // An empty list saves to an empty file and loads as NoTemplate. Any other list must load
        // as Loaded.
        EXPECT_EQ(tmpl::LoadTemplatesForSession(m_path, loaded).status,
                  count == 0 ? LoadStatus::NoTemplate : LoadStatus::Loaded);
        // An empty file holds no template: the run works on the defaults.
        EXPECT_EQ(loaded, count == 0 ? kDefaults : list) << count;
    }
}

TEST_F(TemplateFile, HundredThousandTemplatesComeBackByteIdentical)
{
    TemplateList list;
    // One hundred thousand distinct lines, each with its own name and a first figure cycling
    // through 0..499.
    for (int i = 0; i < 100000; ++i) {
        list.push_back("T" + std::to_string(i) + "|" + std::to_string(i % 500) +
                       ".0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|");
    }
    const std::string text = FileText(list);
    ASSERT_TRUE(tmpl::SaveTemplates(m_path, list));
    // The saved bytes must be exactly FileText of the list, with every line followed by CR LF.
    ASSERT_EQ(qvtest::ReadBytes(m_path), text);
    TemplateList loaded;
    EXPECT_EQ(tmpl::LoadTemplatesForSession(m_path, loaded).status, LoadStatus::Loaded);
    EXPECT_EQ(loaded, list);
    // Saving the list just loaded must give the same bytes again, so a load and save round trip
    // changes nothing.
    ASSERT_TRUE(tmpl::SaveTemplates(m_path, loaded));
    EXPECT_EQ(qvtest::ReadBytes(m_path), text);
}

struct SaveFailureCase {
    const char* tag;
    // When set, a file size limit in force during the save makes the write fail at that byte. Rows
    // with nullopt fail instead because of a line's content.
    std::optional<std::size_t> failAtByte; // file size limit during the save
    TemplateList list;
};

class SaveFailure : public TemplateFile, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailure, LeavesThePreviousFileAndReportsIt)
{
    const SaveFailureCase& c = GetParam();
    // The previous file holds the defaults, and every row checks that it still does after the
    // failed save.
    qvtest::WriteBytes(m_path, tmpl::kDefaultTemplates);
    std::string error;
    bool saved;
    {
        std::optional<qvtest::FileSizeLimit> limit;
        if (c.failAtByte) {
            limit.emplace(*c.failAtByte);
        }
        saved = tmpl::SaveTemplates(m_path, c.list, &error);
    }
    EXPECT_FALSE(saved);
    // The error text must name the file, so the user can tell which file was not saved.
    EXPECT_NE(error.find(m_path), std::string::npos) << error;
    EXPECT_EQ(qvtest::ReadBytes(m_path), tmpl::kDefaultTemplates);
    // A failed save leaves only the old file, with no temporary file left beside it.
    EXPECT_EQ(qvtest::Entries(m_dir.Path()), std::vector<std::string>{"template.dat"});
}

// Two thousand lines of 45 bytes plus their number's digits, each followed by CR LF. Their text is
// 2000 × 47 + 6890 digits = 100890 bytes, so every failAtByte row falls inside the write.
TemplateList ManyTemplates()
{
    TemplateList list;
    for (int i = 0; i < 2000; ++i) {
        list.push_back("Template " + std::to_string(i) + "|100|1|100|200|1.0|0|0|0|10000|1000|");
    }
    return list;
}

// The failure points cover the first byte, a byte inside the first line, block boundaries and the
// last byte (100889). The content rows cover a CR LF, a lone LF and a zero byte inside a line, and
// each must be refused before anything is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    ::testing::Values(SaveFailureCase{"fail_at_byte_0", 0, ManyTemplates()},
                      SaveFailureCase{"fail_at_byte_1", 1, ManyTemplates()},
                      SaveFailureCase{"fail_at_byte_113", 113, ManyTemplates()},
                      SaveFailureCase{"fail_at_byte_4096", 4096, ManyTemplates()},
                      SaveFailureCase{"fail_at_byte_65537", 65537, ManyTemplates()},
                      SaveFailureCase{"fail_at_last_byte", FileText(ManyTemplates()).size() - 1,
                                      ManyTemplates()},
                      SaveFailureCase{"line_with_crlf", std::nullopt, {"A|", "B|\r\nC|"}},
                      SaveFailureCase{"line_with_lf", std::nullopt, {"A|", "B|\nC|"}},
                      SaveFailureCase{"line_with_zero_byte", std::nullopt, {"A|\0B|"s}}),
    qvtest::RowTag());

struct SaveBlockedCase {
    const char* tag;
    // Builds what blocks the save inside the temporary folder and returns the path to save to.
    std::function<std::string(const qvtest::TempFolder& dir)> path;
};

class SaveBlocked : public TemplateFile, public ::testing::WithParamInterface<SaveBlockedCase> {};

TEST_P(SaveBlocked, ReportsFailureAndLeavesWhatIsThere)
{
    const std::string path = GetParam().path(m_dir);
    // The listing before the save; the failed save must leave exactly these names.
    const std::vector<std::string> before = qvtest::Entries(m_dir.Path());
    std::string error;
    EXPECT_FALSE(tmpl::SaveTemplates(path, kDefaults, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(qvtest::Entries(m_dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBlocked,
    ::testing::Values(SaveBlockedCase{"folder_is_a_file",
                                      [](const qvtest::TempFolder& dir) {
                                          // A file standing where the folder should be, so the
                                          // path below it has no folder to go into.
                                          qvtest::WriteBytes(dir.File("folder"), "a file");
                                          return dir.File("folder/template.dat");
                                      }},
                      SaveBlockedCase{"directory_at_path",
                                      [](const qvtest::TempFolder& dir) {
                                          ::mkdir(dir.File("template.dat").c_str(), 0755);
                                          // A directory at the file's own path, which a save
                                          // cannot replace with a file.
                                          return dir.File("template.dat");
                                      }}),
    qvtest::RowTag());

// --- One run: start-up and close ---------------------------------------------

const std::string kNewLine = "New|1|2|3|4|5|6|7|8|9|10|";

struct SessionCase {
    const char* tag;
    // Builds the file before start-up.
    std::function<void(const std::string& path)> make;      // the file before start-up
    // Runs between start-up and the close, acting as another writer. An empty function means
    // nobody else touches the file.
    std::function<void(const std::string& path)> meanwhile; // another writer during the run
    bool change;                                            // templates changed during the run
    LoadStatus status;
    bool fileProtected;
    TemplateList atStart;
    bool saved;
    // With nullopt, the file must hold after the close exactly what it held just before the close,
    // that is after `meanwhile`.
    std::optional<std::string> fileAfter; // nullopt: the file as it was before the close
    // Every other file in the folder after the close, with its bytes.
    std::vector<std::pair<std::string, std::string>> others;
    // Whether the close must report that the file was written by someone else during the run.
    bool changedElsewhere = false;
};

class Session : public TemplateFile, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(Session, WritesOnlyChangesAndKeepsEveryOtherVersion)
{
    const SessionCase& c = GetParam();
    c.make(m_path);
    TemplateList list = {"left over"};
    // Start-up must give the status, protection and list the row expects before the close is
    // tried.
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    EXPECT_EQ(session.status, c.status);
    EXPECT_EQ(session.fileProtected, c.fileProtected);
    EXPECT_EQ(list, c.atStart);

    if (c.meanwhile) {
        c.meanwhile(m_path);
    }
    // The bytes just before the close, after any other writer. A directory or a missing file
    // counts as empty, since there is nothing to read.
    const std::string before =
        qvtest::IsDirectory(m_path) || !qvtest::Exists(m_path) ? "" : qvtest::ReadBytes(m_path);
    if (c.change) {
        list.push_back(kNewLine);
    }
    // The close gets the session from start-up and the list as the run left it.
    const tmpl::CloseReport report = tmpl::SaveTemplatesForSession(m_path, session, list);
    EXPECT_EQ(report.saved, c.saved) << report.error;
    // An error text is expected exactly when the close did not save.
    EXPECT_EQ(report.error.empty(), c.saved) << report.error;
    EXPECT_EQ(report.changedElsewhere, c.changedElsewhere);
    // The report names a backup exactly when the row expects one.
    EXPECT_EQ(report.backupPath.empty(), c.others.empty()) << report.backupPath;

    if (!qvtest::IsDirectory(m_path)) {
        // Skipped for a directory at the path, which has no bytes to compare.
        EXPECT_EQ(qvtest::ReadBytes(m_path), c.fileAfter.value_or(before));
    }
    std::vector<std::string> entries = {"template.dat"};
    for (const auto& [name, bytes] : c.others) {
        entries.push_back(name);
        EXPECT_EQ(qvtest::ReadBytes(m_dir.File(name)), bytes) << name;
    }
    // A close with changes takes the lock, and the lock file it leaves beside the template file is
    // part of the expected listing.
    if (c.change) {
        entries.push_back("template.dat.lock"); // the close took the lock
    }
    // Changes that could not be saved are kept beside the file.
    if (c.change && !c.saved) {
        entries.push_back("template.dat.unsaved");
        EXPECT_EQ(report.unsavedPath, m_path + ".unsaved");
        EXPECT_EQ(qvtest::ReadBytes(report.unsavedPath), tmpl::TemplateFileText(list));
    } else {
        EXPECT_EQ(report.unsavedPath, "");
    }
    // Sorted so the expected names match the folder listing whatever order they were pushed in.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(qvtest::Entries(m_dir.Path()), entries);
}

// The defaults with one line added, the expected file after a changed run that started from the
// defaults.
TemplateList DefaultsAnd(const std::string& line)
{
    TemplateList list = kDefaults;
    list.push_back(line);
    return list;
}

// The returned lambda holds its own copy of `bytes`, so a row's file content stays valid after the
// row is built.
const auto kFileWith = [](std::string bytes) {
    return [bytes](const std::string& path) { qvtest::WriteBytes(path, bytes); };
};
// An empty std::function, so `if (c.meanwhile)` is false and no other writer runs.
const std::function<void(const std::string&)> kNobody;

// In these rows, an unprotected file is written only when the list changed, and the write uses CR
// LF. A protected file is copied to a backup before it is replaced. A file written by someone else
// during the run is kept as a backup and reported. A directory or a read-only file gets no write,
// and a read-only file gets no copy either.
INSTANTIATE_TEST_SUITE_P(
    Cases, Session,
    ::testing::Values(SessionCase{"lf_only_unchanged_not_written",
                                  kFileWith("A|\nB|\n"),
                                  kNobody,
                                  false,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|", "B|"},
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"lf_only_changed_written_with_crlf",
                                  kFileWith("A|\nB|\n"),
                                  kNobody,
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|", "B|"},
                                  true,
                                  FileText({"A|", "B|", kNewLine}),
                                  {}},
                      SessionCase{"no_line_end_unchanged_not_written",
                                  kFileWith("A|1|"),
                                  kNobody,
                                  false,
                                  LoadStatus::NoTemplate,
                                  true,
                                  kDefaults,
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"no_line_end_changed_backup_first",
                                  kFileWith("A|1|"),
                                  kNobody,
                                  true,
                                  LoadStatus::NoTemplate,
                                  true,
                                  kDefaults,
                                  true,
                                  FileText(DefaultsAnd(kNewLine)),
                                  {{"template.dat.bak", "A|1|"}}},
                      SessionCase{"zero_bytes_unchanged_not_written",
                                  kFileWith(""),
                                  kNobody,
                                  false,
                                  LoadStatus::NoTemplate,
                                  true,
                                  kDefaults,
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"zero_bytes_changed_backup_first",
                                  kFileWith(""),
                                  kNobody,
                                  true,
                                  LoadStatus::NoTemplate,
                                  true,
                                  kDefaults,
                                  true,
                                  FileText(DefaultsAnd(kNewLine)),
                                  {{"template.dat.bak", ""}}},
                      SessionCase{"trailing_text_unchanged_not_written",
                                  kFileWith("A|\r\nB|"),
                                  kNobody,
                                  false,
                                  LoadStatus::Loaded,
                                  true,
                                  {"A|"},
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"trailing_text_changed_backup_first",
                                  kFileWith("A|\r\nB|"),
                                  kNobody,
                                  true,
                                  LoadStatus::Loaded,
                                  true,
                                  {"A|"},
                                  true,
                                  FileText({"A|", kNewLine}),
                                  {{"template.dat.bak", "A|\r\nB|"}}},
                      SessionCase{"zero_byte_between_lines_changed_backup_first",
                                  kFileWith("A|\r\n\0B|\r\n"s),
                                  kNobody,
                                  true,
                                  LoadStatus::NotText,
                                  true,
                                  kDefaults,
                                  true,
                                  FileText(DefaultsAnd(kNewLine)),
                                  {{"template.dat.bak", "A|\r\n\0B|\r\n"s}}},
                      SessionCase{"zero_bytes_after_last_line_changed_backup_first",
                                  kFileWith("A|\r\n\0\0"s),
                                  kNobody,
                                  true,
                                  LoadStatus::Loaded,
                                  true,
                                  {"A|"},
                                  true,
                                  FileText({"A|", kNewLine}),
                                  {{"template.dat.bak", "A|\r\n\0\0"s}}},
                      SessionCase{
                          "backup_name_taken_uses_next",
                          [](const std::string& path) {
                              // A file with no line end, so it loads as NoTemplate, is protected
                              // and needs a backup once changed.
                              qvtest::WriteBytes(path, "A|");
                              // ".bak" is already taken, so the backup must go to ".bak.1" and the
                              // older backup must keep its bytes.
                              qvtest::WriteBytes(path + ".bak", "older backup");
                          },
                          kNobody,
                          true,
                          LoadStatus::NoTemplate,
                          true,
                          kDefaults,
                          true,
                          FileText(DefaultsAnd(kNewLine)),
                          {{"template.dat.bak", "older backup"}, {"template.dat.bak.1", "A|"}}},
                      SessionCase{"whole_file_changed_replaced",
                                  kFileWith("A|\r\n"),
                                  kNobody,
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  true,
                                  FileText({"A|", kNewLine}),
                                  {}},
                      SessionCase{"whole_file_unchanged_not_written",
                                  kFileWith("A|\r\n\r\n"),
                                  kNobody,
                                  false,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|", ""},
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"missing_created_then_saved",
                                  [](const std::string&) {},
                                  kNobody,
                                  true,
                                  LoadStatus::Created,
                                  false,
                                  kDefaults,
                                  true,
                                  FileText(DefaultsAnd(kNewLine)),
                                  {}},
                      SessionCase{"directory_unchanged_nothing_to_do",
                                  [](const std::string& path) { ::mkdir(path.c_str(), 0755); },
                                  kNobody,
                                  false,
                                  LoadStatus::Unreadable,
                                  true,
                                  kDefaults,
                                  true,
                                  std::nullopt,
                                  {}},
                      // The old content cannot be copied, so nothing is written.
                      SessionCase{"directory_changed_refused",
                                  [](const std::string& path) { ::mkdir(path.c_str(), 0755); },
                                  kNobody,
                                  true,
                                  LoadStatus::Unreadable,
                                  true,
                                  kDefaults,
                                  false,
                                  std::nullopt,
                                  {}},
                      // Another calculator (or an editor) wrote the file during the run.
                      SessionCase{"written_elsewhere_unchanged_here_kept",
                                  kFileWith("A|\r\n"),
                                  kFileWith("B|\r\n"),
                                  false,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  true,
                                  std::nullopt,
                                  {}},
                      SessionCase{"written_elsewhere_and_changed_here_other_version_kept",
                                  kFileWith("A|\r\n"),
                                  kFileWith("B|\r\n"),
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  true,
                                  FileText({"A|", kNewLine}),
                                  {{"template.dat.bak", "B|\r\n"}},
                                  true},
                      SessionCase{"removed_elsewhere_changed_here_written",
                                  kFileWith("A|\r\n"),
                                  [](const std::string& path) { ::unlink(path.c_str()); },
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  true,
                                  FileText({"A|", kNewLine}),
                                  {}},
                      SessionCase{"first_run_then_written_elsewhere_and_changed_here",
                                  [](const std::string&) {},
                                  kFileWith("B|\r\n"),
                                  true,
                                  LoadStatus::Created,
                                  false,
                                  kDefaults,
                                  true,
                                  FileText(DefaultsAnd(kNewLine)),
                                  {{"template.dat.bak", "B|\r\n"}},
                                  true},
                      // Its owner made the file read-only: it is not replaced, and no copy is made.
                      SessionCase{"read_only_changed_refused",
                                  [](const std::string& path) {
                                      qvtest::WriteBytes(path, "A|\r\n");
                                      // Read-only for everyone, but still readable, so start-up
                                      // loads it unprotected and only the close is refused.
                                      ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
                                  },
                                  kNobody,
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  false,
                                  std::nullopt,
                                  {}},
                      SessionCase{"read_only_written_elsewhere_changed_refused_without_copy",
                                  kFileWith("A|\r\n"),
                                  [](const std::string& path) {
                                      qvtest::WriteBytes(path, "B|\r\n");
                                      // The other writer leaves the file read-only, so the close
                                      // must refuse it and make no backup of the other writer's
                                      // bytes.
                                      ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
                                  },
                                  true,
                                  LoadStatus::Loaded,
                                  false,
                                  {"A|"},
                                  false,
                                  std::nullopt,
                                  {}}),
    qvtest::RowTag());

TEST_F(TemplateFile, SessionOnUnreadableFileRefusesToOverwriteIt)
{
    if (qvtest::RunningAsRoot()) {
        GTEST_SKIP() << "root reads files whatever their permissions";
    }
    qvtest::WriteBytes(m_path, "A|\r\n");
    // No permission at all, so start-up reads nothing and falls back to the defaults.
    ASSERT_EQ(::chmod(m_path.c_str(), 0), 0);
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    EXPECT_EQ(session.status, LoadStatus::Unreadable);
    EXPECT_EQ(list, kDefaults);
    list.push_back(kNewLine);
    // The close must not overwrite a file start-up could not read: it is not saved, and the error
    // names the path.
    const tmpl::CloseReport report = tmpl::SaveTemplatesForSession(m_path, session, list);
    EXPECT_FALSE(report.saved);
    EXPECT_NE(report.error.find(m_path), std::string::npos) << report.error;
    // Permissions are restored only to read the file back and check that it still holds its line.
    ASSERT_EQ(::chmod(m_path.c_str(), 0644), 0);
    EXPECT_EQ(qvtest::ReadBytes(m_path), "A|\r\n");
    // The session's templates are kept beside it, readable by their owner.
    EXPECT_EQ(report.unsavedPath, m_path + ".unsaved");
    EXPECT_EQ(qvtest::ReadBytes(report.unsavedPath), tmpl::TemplateFileText(list));
    EXPECT_EQ(qvtest::Entries(m_dir.Path()),
              (std::vector<std::string>{"template.dat", "template.dat.lock",
                                        "template.dat.unsaved"}));
}

// The copy of the file's former content is no more readable than the file.
struct BackupModeCase {
    const char* tag;
    unsigned mode;
};

class BackupMode : public TemplateFile, public ::testing::WithParamInterface<BackupModeCase> {};

TEST_P(BackupMode, KeepsThePermissionBitsOfTheFile)
{
    // A mask of 022 would still allow 0644, so a 0600 or 0640 result shows the modes come from the
    // old file and not from the mask. The old mask is put back right after the close.
    const mode_t oldMask = ::umask(022);
    qvtest::WriteBytes(m_path, "A|\r\n");
    ASSERT_EQ(::chmod(m_path.c_str(), GetParam().mode), 0);
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    // Another writer changed the file after start-up, so the close must keep a backup, whose mode
    // is then checked.
    qvtest::WriteBytes(m_path, "B|\r\n"); // another writer
    list.push_back(kNewLine);
    const tmpl::CloseReport report = tmpl::SaveTemplatesForSession(m_path, session, list);
    ::umask(oldMask);
    ASSERT_TRUE(report.saved) << report.error;
    ASSERT_EQ(report.backupPath, m_path + ".bak");
    struct stat st {};
    ASSERT_EQ(::stat(report.backupPath.c_str(), &st), 0);
    // 07777 keeps the permission, set-id and sticky bits and drops the file type bits of st_mode.
    EXPECT_EQ(st.st_mode & 07777, GetParam().mode);
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    // The replaced file keeps the old file's mode too, not the default mode of a new file.
    EXPECT_EQ(st.st_mode & 07777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupMode,
                         ::testing::Values(BackupModeCase{"private_0600", 0600},
                                           BackupModeCase{"group_0640", 0640},
                                           BackupModeCase{"shared_0644", 0644}),
                         qvtest::RowTag());

// --- Two calculators closing at the same instant -------------------------------

// A pipe whose ends are closed when it goes.
class Pipe {
  public:
    // A failed pipe() is reported but leaves both descriptors at -1, so the later closes do
    // nothing.
    Pipe() { EXPECT_EQ(::pipe(m_fd), 0); }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int Read() const { return m_fd[0]; }
    int Write() const { return m_fd[1]; }
    void CloseRead() { Close(m_fd[0]); }
    void CloseWrite() { Close(m_fd[1]); }

  private:
    static void Close(int& fd)
    {
        // Only an open descriptor is closed, and it is set to -1 either way, so a second close or
        // the destructor after CloseRead or CloseWrite does nothing.
        if (fd >= 0) {
            ::close(fd);
        }
        fd = -1;
    }
    int m_fd[2] = {-1, -1};
};

// What is written to `fd`, until its other end is closed or `most` bytes came.
std::string ReadAll(int fd, std::size_t most = std::string::npos)
{
    std::string text;
    // Reads stop at end of file or once `most` bytes have come. Each read asks for at most the
    // bytes still missing, and an interrupted read is retried.
    char buf[512];
    for (ssize_t n; text.size() < most &&
                    (n = ::read(fd, buf, std::min(sizeof buf, most - text.size()))) != 0;) {
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            // Any error other than EINTR ends the loop with the bytes read so far.
            break;
        }
    }
    return text;
}

// The file system the calculators save on.
enum class Locks {
    Flock,  // has flock locks
    // Every flock call fails with ENOLCK, so the save has to work without flock locks.
    NoFlock // every flock fails with ENOLCK, as a network file system without its lock service
};

// Matches flock's signature and always fails, setting errno to ENOLCK.
int NoFlockLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

void UseLocks(Locks locks)
{
    // Passes NoFlockLocks for Locks::NoFlock and null for Locks::Flock.
    storage::SetFlockCall(locks == Locks::NoFlock ? &NoFlockLocks : nullptr);
}

// One calculator in a process of its own: start-up, one template added, then,
// once `go` is closed, the close; its close message goes to `notice`.
pid_t StartCalculator(const std::string& path, const std::string& added, Pipe& ready, Pipe& go,
                      Pipe& notice, Locks locks = Locks::Flock)
{
    const pid_t child = ::fork();
    // The parent gets the child's pid back at once. Only the child runs the rest.
    if (child != 0) {
        return child;
    }
    UseLocks(locks);
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    list.push_back(added);
    // The child closes its copy of go's write end. Then go's read end reaches end of file only
    // when the parent also closes its end, which releases both children at once.
    go.CloseWrite();
    const char byte = 'r';
    // One byte on `ready` tells the parent this child has loaded its templates. `told` records
    // whether every write to the parent worked.
    bool told = ::write(ready.Write(), &byte, 1) == 1;
    char released;
    // Waits until read returns 0 at end of file, retrying only after an interrupt.
    while (::read(go.Read(), &released, 1) < 0 && errno == EINTR) {
    }
    const std::string text =
        tmpl::CloseNotice(path, tmpl::SaveTemplatesForSession(path, session, list));
    told = told &&
           ::write(notice.Write(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(told ? 0 : 1); // no test teardown in the child
}

// The close messages name the backup copy `name` ("... kept as <name>.").
bool NamedByAMessage(const std::string& backup, const std::vector<std::string>& notices)
{
    // The message text ends with a full stop after the name. Requiring the end of the message or a
    // newline after that stop keeps "kept as x.bak." from matching inside "kept as x.bak.1.".
    const std::string said = "kept as " + backup + ".";
    for (const std::string& notice : notices) {
        const std::size_t at = notice.find(said);
        if (at != std::string::npos &&
            (at + said.size() == notice.size() || notice[at + said.size()] == '\n')) {
            return true;
        }
    }
    return false;
}

// Two calculators on one data folder, each with a template added, are closed
// at the same instant, as a desktop logout closes them. In every round each
// one's template ends up in the file, or in a backup copy that a close
// message names: the second close sees the first one's file. So also where
// the file system has no flock locks.
struct SameInstantCase {
    const char* tag;
    Locks locks;
};

class SameInstant : public TemplateFile, public ::testing::WithParamInterface<SameInstantCase> {};

TEST_P(SameInstant, TwoClosesLoseNoTemplate)
{
    constexpr int kRounds = 50;
    int lost = 0;
    int keptAside = 0; // rounds in which the second close kept the first one's file
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts from an empty folder holding only the defaults, so backups from
        // earlier rounds cannot count.
        m_dir.Empty();
        qvtest::WriteBytes(m_path, tmpl::kDefaultTemplates);
        // Distinct lines for each calculator and each round, so a line found in a file belongs to
        // this round only.
        const std::string added[2] = {"First " + std::to_string(round) + "|1|||||||||",
                                      "Second " + std::to_string(round) + "|2|||||||||"};
        Pipe ready;
        Pipe go;
        Pipe notices[2];
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] =
                StartCalculator(m_path, added[i], ready, go, notices[i], GetParam().locks);
            ASSERT_GT(children[i], 0);
            // The parent closes its copy of each notice write end. Reading that pipe then ends
            // when the children's copies close at their exit.
            notices[i].CloseWrite();
        }
        ready.CloseWrite();
        // Both have started; closing `go` releases them together.
        ASSERT_EQ(ReadAll(ready.Read(), 2), "rr");
        // Closing the last open write end of go releases both children at the same instant.
        go.CloseWrite();
        std::vector<std::string> said;
        for (int i = 0; i < 2; ++i) {
            said.push_back(ReadAll(notices[i].Read()));
            int status = 0;
            ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
            // A child that failed to report its message exits with status 1, which fails the round
            // here.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        TemplateList inFile;
        tmpl::ParseTemplateText(qvtest::ReadBytes(m_path), inFile);
        bool roundLost = false;
        for (const std::string& line : added) {
            // A line counts as kept when it is in the template file, or in a ".bak" file that a
            // close message names and that parses as template text.
            bool kept = std::find(inFile.begin(), inFile.end(), line) != inFile.end();
            for (const std::string& name : qvtest::Entries(m_dir.Path())) {
                const std::string backup = m_dir.File(name);
                TemplateList inBackup;
                if (!kept && name.rfind("template.dat.bak", 0) == 0 &&
                    NamedByAMessage(backup, said) &&
                    tmpl::ParseTemplateText(qvtest::ReadBytes(backup), inBackup)) {
                    kept = std::find(inBackup.begin(), inBackup.end(), line) != inBackup.end();
                }
            }
            if (!kept) {
                roundLost = true;
                ADD_FAILURE() << "round " << round << ": \"" << line << "\" was lost; said: \""
                              << said[0] << "\" and \"" << said[1] << "\"";
            }
        }
        lost += roundLost ? 1 : 0;
        // Counts rounds in which a backup was made. It is recorded for the report, not checked.
        keptAside += qvtest::Exists(m_path + ".bak") ? 1 : 0;
    }
    EXPECT_EQ(lost, 0) << "rounds run: " << kRounds << ", rounds with a lost template: " << lost;
    // The recorded properties go into the test report next to the result.
    RecordProperty("rounds", kRounds);
    RecordProperty("rounds_with_a_lost_template", lost);
    RecordProperty("rounds_with_a_backup", keptAside);
    // No lock is left behind either way.
    EXPECT_FALSE(qvtest::Exists(m_path + ".locked"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SameInstant,
                         ::testing::Values(SameInstantCase{"flock_locks", Locks::Flock},
                                           SameInstantCase{"no_flock_locks_enolck",
                                                           Locks::NoFlock}),
                         qvtest::RowTag());

// A close that cannot have the lock in time (a hung or stopped calculator
// holds it) writes nothing to the file, keeps this session's templates in a
// new file beside it and names that file once in its message. The holder is
// another process; so also where the file system has no flock locks.
class HeldLock : public TemplateFile, public ::testing::WithParamInterface<SameInstantCase> {};

TEST_P(HeldLock, KeepsTheSessionsTemplatesInAFileOfTheirOwn)
{
    qvtest::WriteBytes(m_path, "A|\r\n");
    // An earlier unsaved file that the close must not replace, so this close has to use
    // ".unsaved.1".
    qvtest::WriteBytes(m_path + ".unsaved", "an earlier one"); // never replaced
    Pipe locked;
    Pipe release;
    const pid_t holder = ::fork();
    // The child takes the lock, tells the parent whether it got it ('y' or 'n'), then holds it
    // until release reaches end of file.
    if (holder == 0) {
        UseLocks(GetParam().locks);
        release.CloseWrite();
        storage::FolderLock lock;
        const char byte = lock.Lock(m_path) ? 'y' : 'n';
        char released;
        if (::write(locked.Write(), &byte, 1) == 1) {
            while (::read(release.Read(), &released, 1) < 0 && errno == EINTR) {
            }
        }
        ::_exit(0);
    }
    ASSERT_GT(holder, 0);
    locked.CloseWrite();
    // The close is tried only once the other process really holds the lock.
    ASSERT_EQ(ReadAll(locked.Read(), 1), "y");

    UseLocks(GetParam().locks);
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    list.push_back(kNewLine);
    const tmpl::CloseReport report =
        tmpl::SaveTemplatesForSession(m_path, session, list, std::chrono::milliseconds(200));
    // Restores flock locks before the holder is released, so later tests run with the ordinary
    // locks.
    UseLocks(Locks::Flock);
    release.CloseWrite();
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);

    EXPECT_FALSE(report.saved);
    EXPECT_FALSE(report.written);
    EXPECT_EQ(qvtest::ReadBytes(m_path), "A|\r\n");
    EXPECT_EQ(qvtest::ReadBytes(m_path + ".unsaved"), "an earlier one");
    ASSERT_EQ(report.unsavedPath, m_path + ".unsaved.1");
    // The unsaved file holds the session's list in file form: the loaded line and the added one,
    // each followed by CR LF.
    EXPECT_EQ(qvtest::ReadBytes(report.unsavedPath), "A|\r\n" + kNewLine + "\r\n");
    const std::string notice = tmpl::CloseNotice(m_path, report);
    EXPECT_NE(notice.find("could not be saved to " + m_path + ": another process"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("kept in " + report.unsavedPath + "."), std::string::npos) << notice;
    // The file is named once (the copy's name starts with it too).
    EXPECT_EQ(notice.find(m_path + ":", notice.find(m_path + ":") + 1), std::string::npos)
        << notice;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldLock,
                         ::testing::Values(SameInstantCase{"flock_locks", Locks::Flock},
                                           SameInstantCase{"no_flock_locks_enolck",
                                                           Locks::NoFlock}),
                         qvtest::RowTag());

// A data folder with write and search permission but no read permission:
// the save needs no more, so the close saves there.
TEST_F(TemplateFile, CloseSavesInAFolderItCannotList)
{
    // Created as 0700 so start-up can read the file. Only before the close is the folder set to
    // 0300: write and search permission, no read.
    ASSERT_EQ(::mkdir(m_dir.File("data").c_str(), 0700), 0);
    const std::string path = m_dir.File("data/template.dat");
    qvtest::WriteBytes(path, "A|\r\n");
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    list.push_back(kNewLine);
    ASSERT_EQ(::chmod(m_dir.File("data").c_str(), 0300), 0);
    const qvtest::PermissionsApply permissions;
    const tmpl::CloseReport report = tmpl::SaveTemplatesForSession(path, session, list);
    EXPECT_TRUE(report.saved) << report.error;
    EXPECT_EQ(qvtest::ReadBytes(path), "A|\r\n" + kNewLine + "\r\n");
}

// The close names what keeps the file from being written: a data folder that
// is a file (not a link), a folder that cannot be created (and why), one that
// is missing.
struct CauseCase {
    const char* tag;
    // Makes what is in the way inside `dir`; gives the file's path.
    std::string (*make)(const qvtest::TempFolder& dir);
    const char* said;   // the cause the message gives, after the folder's path
    // The folder the message must name, relative to the temporary folder. In the
    // folder_cannot_be_created row, "home" is 0555, so "home/brindlecove" is the first folder that
    // cannot be made.
    const char* folder; // that folder, inside `dir`
};

class CloseCause : public TemplateFile, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(CloseCause, IsNamedInTheMessage)
{
    const CauseCase& c = GetParam();
    const std::string path = c.make(m_dir);
    // Even root is refused what the permission bits refuse.
    const qvtest::PermissionsApply permissions;
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    // Every row is a missing file that cannot be created, so the run starts from the defaults and
    // the close has a change to save.
    EXPECT_EQ(session.status, LoadStatus::CreateFailed);
    list.push_back(kNewLine);
    const std::string notice =
        tmpl::CloseNotice(path, tmpl::SaveTemplatesForSession(path, session, list));
    EXPECT_NE(notice.find(m_dir.File(c.folder) + c.said), std::string::npos) << notice;
    // None of these obstacles is a link, so the message must not speak of one.
    EXPECT_EQ(notice.find("link"), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseCause,
    ::testing::Values(
        CauseCase{"data_folder_is_a_file",
                  [](const qvtest::TempFolder& d) {
                      qvtest::WriteBytes(d.File("marvex"), "a file");
                      return d.File("marvex/template.dat");
                  },
                  " is not a folder", "marvex"},
        CauseCase{"folder_above_is_a_file",
                  [](const qvtest::TempFolder& d) {
                      qvtest::WriteBytes(d.File("brindlecove"), "a file");
                      return d.File("brindlecove/marvex/template.dat");
                  },
                  " is not a folder", "brindlecove"},
        CauseCase{"folder_cannot_be_created",
                  [](const qvtest::TempFolder& d) {
                      EXPECT_EQ(::mkdir(d.File("home").c_str(), 0555), 0);
                      return d.File("home/brindlecove/marvex/template.dat");
                  },
                  " does not exist and cannot be created: Permission denied", "home/brindlecove"},
        CauseCase{"folder_missing",
                  [](const qvtest::TempFolder& d) { return d.File("gone/marvex/template.dat"); },
                  " does not exist", "gone"}),
    qvtest::RowTag());

// --- What the user is told -----------------------------------------------------

struct NoticeCase {
    const char* tag;
    std::function<void(const std::string& path)> make;
    // Whether start-up must give a message. When it does not, the message must be the empty
    // string.
    bool told;
};

class StartupNotice : public TemplateFile, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(StartupNotice, NamesAFileThatCannotBeUsedOnce)
{
    GetParam().make(m_path);
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    const std::string notice = tmpl::StartupNotice(m_path, session);
    if (!GetParam().told) {
        EXPECT_EQ(notice, "");
        return;
    }
    // A message must name the file, say it was kept unchanged, and say the default templates are
    // in use.
    EXPECT_NE(notice.find(m_path), std::string::npos) << notice;
    EXPECT_NE(notice.find("kept unchanged"), std::string::npos) << notice;
    EXPECT_NE(notice.find("default templates are in use"), std::string::npos) << notice;
}

// A file that loads, whether CR LF or LF ended, or one that is missing, gives no start-up message.
// So does one with zero bytes only after its last line, although it is protected. A file with no
// template line, binary content, a directory or one over the size limit gives a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupNotice,
    ::testing::Values(
        NoticeCase{"templates_with_crlf", kFileWith("A|\r\n"), false},
        NoticeCase{"templates_with_lf", kFileWith("A|\n"), false},
        NoticeCase{"first_run", [](const std::string&) {}, false},
        NoticeCase{"no_template_line", kFileWith("not a template file"), true},
        NoticeCase{"zero_byte_between_lines", kFileWith("A|\r\n\0B|\r\n"s), true},
        NoticeCase{"zero_bytes_after_the_last_line", kFileWith("A|\r\n\0\0"s), false},
        NoticeCase{"directory", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, true},
        NoticeCase{"over_the_size_limit",
                   [](const std::string& p) {
                       qvtest::WriteBytes(p, "A|\r\n");
                       ASSERT_EQ(::truncate(p.c_str(),
                                            static_cast<off_t>(tmpl::kTemplateFileSizeLimit + 1)),
                                 0);
                   },
                   true}),
    qvtest::RowTag());

TEST_F(TemplateFile, CloseNoticeSaysWhichFileHoldsWhich)
{
    qvtest::WriteBytes(m_path, "A|\r\n");
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(m_path, list);
    // A close with nothing changed and nothing written by others gives no message.
    EXPECT_EQ(tmpl::CloseNotice(m_path, tmpl::SaveTemplatesForSession(m_path, session, list)), "");

    // Another program writes the file after start-up. The changed close must then keep that
    // version as ".bak", say so, and say the file now holds this session's templates.
    qvtest::WriteBytes(m_path, "B|\r\n");
    list.push_back(kNewLine);
    const std::string notice =
        tmpl::CloseNotice(m_path, tmpl::SaveTemplatesForSession(m_path, session, list));
    EXPECT_NE(notice.find("changed by another program"), std::string::npos) << notice;
    // The full stop after ".bak" ends the sentence in the message, so this also rules out a longer
    // name such as ".bak.1".
    EXPECT_NE(notice.find("kept as " + m_path + ".bak."), std::string::npos) << notice;
    EXPECT_NE(notice.find(m_path + " now holds the templates of this session"), std::string::npos)
        << notice;
    // Its owner made it read-only: not replaced, and the message says why.
    ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
    list.push_back(kNewLine);
    const std::string refused =
        tmpl::CloseNotice(m_path, tmpl::SaveTemplatesForSession(m_path, session, list));
    EXPECT_NE(refused.find("could not be saved to " + m_path + ": it is read-only"),
              std::string::npos)
        << refused;
    // The cause follows the path once; "<path>: <path>" would mean the path was named twice.
    EXPECT_EQ(refused.find(m_path + ": " + m_path), std::string::npos) << refused;
    EXPECT_NE(refused.find("kept in " + m_path + ".unsaved."), std::string::npos) << refused;
}

// A first run that cannot create the file says so at start-up, naming the
// file once and why, and not only at the close.
TEST_F(TemplateFile, StartupNoticeSaysTheFileCouldNotBeCreated)
{
    // Mode 0500 gives no write permission, so the file cannot be created in the folder.
    ASSERT_EQ(::mkdir(m_dir.File("data").c_str(), 0500), 0);
    const std::string path = m_dir.File("data/template.dat");
    const qvtest::PermissionsApply permissions;
    TemplateList list;
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    ASSERT_EQ(session.status, LoadStatus::CreateFailed);
    EXPECT_EQ(list, kDefaults);
    const std::string notice = tmpl::StartupNotice(path, session);
    EXPECT_NE(notice.find("The template file " + path + " could not be created ("),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("Permission denied"), std::string::npos) << notice;
    // The path appears only once in the message, even with the cause given in brackets after it.
    EXPECT_EQ(notice.find(path, notice.find(path) + 1), std::string::npos) << notice;
    EXPECT_NE(notice.find("default templates are in use"), std::string::npos) << notice;
}

} // namespace
