// "pos.dat" and "data.dat": byte layouts written, values read back, and the
// defaults and failures.
#include "storage/DataFiles.h"
#include "storage/FileReplace.h"
#include "storage/FileWrite.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// --- data.dat ----------------------------------------------------------------

struct StateRecordCase {
    const char* tag;
    int index;
    bool topMost;
    bool panelHidden;
    std::string bytes; // the file after SaveStateData on a missing file
};

class StateRecord : public ::testing::TestWithParam<StateRecordCase> {};

// Each case saves into a folder with no data.dat and compares every byte. It then loads into
// variables preset to the opposite values (index -99), so a load that left any output untouched
// fails the checks.
TEST_P(StateRecord, WritesTheRecordAndReadsItBack)
{
    const StateRecordCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");

    std::string error;
    // If the save fails, the error text is printed with the failed assertion.
    ASSERT_TRUE(storage::SaveStateData(path, c.index, c.topMost, c.panelHidden, &error)) << error;
    EXPECT_EQ(qvtest::ReadBytes(path), c.bytes);

    int index = -99;
    bool topMost = !c.topMost;
    bool panelHidden = !c.panelHidden;
    EXPECT_TRUE(storage::LoadStateData(path, index, topMost, panelHidden));
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(topMost, c.topMost);
    EXPECT_EQ(panelHidden, c.panelHidden);
}

// The expected files show how the record's length comes out. "7\r\n0\r\n0\r\n" is nine bytes and
// gets one zero byte to reach ten. The records for 12 and -1 are already ten. The record for 123
// is eleven bytes and loses its last LF; the one for 1234 is twelve and loses its last CRLF. The
// thirteen-byte text for 12345 and the longer ones for 100000 and INT_MIN are written whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateRecord,
    ::testing::Values(
        StateRecordCase{"index7_off_shown", 7, false, false, "7\r\n0\r\n0\r\n\0"s},
        StateRecordCase{"index0_on_hidden", 0, true, true, "0\r\n1\r\n1\r\n\0"s},
        StateRecordCase{"index12_exactly_ten", 12, true, true, "12\r\n1\r\n1\r\n"},
        StateRecordCase{"minus1_exactly_ten", -1, false, true, "-1\r\n0\r\n1\r\n"},
        StateRecordCase{"index123_loses_lf", 123, true, true, "123\r\n1\r\n1\r"},
        StateRecordCase{"index1234_loses_crlf", 1234, true, false, "1234\r\n1\r\n0"},
        StateRecordCase{"index12345_whole_text", 12345, false, true, "12345\r\n0\r\n1\r\n"},
        StateRecordCase{"index100000_whole_text", 100000, true, true, "100000\r\n1\r\n1\r\n"},
        StateRecordCase{"int_min_whole_text", INT_MIN, true, false, "-2147483648\r\n1\r\n0\r\n"}),
    qvtest::RowTag());

struct StateOverOldCase {
    const char* tag;
    std::string old; // an older, longer file
    int index;
    bool topMost;
    bool panelHidden;
    std::string bytes;
};

class StateOverOldFile : public ::testing::TestWithParam<StateOverOldCase> {};

// Each case saves over an existing longer file. The new record covers only the file's first bytes,
// and the old bytes after it stay. Loading must still give exactly the new values, so those
// trailing bytes must not leak into them.
TEST_P(StateOverOldFile, KeepsTrailingBytesAndStillReadsTheNewValues)
{
    const StateOverOldCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");
    qvtest::WriteBytes(path, c.old);

    ASSERT_TRUE(storage::SaveStateData(path, c.index, c.topMost, c.panelHidden));
    EXPECT_EQ(qvtest::ReadBytes(path), c.bytes);

    int index = -99;
    bool topMost = !c.topMost;
    bool panelHidden = !c.panelHidden;
    EXPECT_TRUE(storage::LoadStateData(path, index, topMost, panelHidden));
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(topMost, c.topMost);
    EXPECT_EQ(panelHidden, c.panelHidden);
}

// Over the sixteen bytes "ABCDEFGHIJKLMNOP", the ten-byte record replaces A to J and K to P
// remain. Over "12345\r\n1\r\n1\r\n", the old "1\r\n" from byte ten follows "1234\r\n0\r\n0", so
// the file shows "01" yet panelHidden loads as false. A 5000-byte old file comes back as exactly
// 4096 bytes: ten of record and 4086 old ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateOverOldFile,
    ::testing::Values(StateOverOldCase{"index7_over_junk", "ABCDEFGHIJKLMNOP", 7, true, false,
                                       "7\r\n1\r\n0\r\n\0KLMNOP"s},
                      StateOverOldCase{"index1234_over_long_record", "12345\r\n1\r\n1\r\n", 1234,
                                       false, false, "1234\r\n0\r\n01\r\n"},
                      StateOverOldCase{"index123_over_long_record", "99999\r\n1\r\n1\r\n", 123,
                                       true, false, "123\r\n1\r\n0\r1\r\n"},
                      StateOverOldCase{"long_index_over_longer_record", "-2147483648\r\n1\r\n1\r\n",
                                       54321, false, false, "54321\r\n0\r\n0\r\n1\r\n1\r\n"},
                      StateOverOldCase{"old_file_kept_up_to_4096_bytes", std::string(5000, 'x'), 7,
                                       true, true, "7\r\n1\r\n1\r\n\0"s + std::string(4086, 'x')}),
    qvtest::RowTag());

struct StateTextCase {
    const char* tag;
    std::string bytes; // file content
    int index;
    bool topMost;
    bool panelHidden;
};

class StateText : public ::testing::TestWithParam<StateTextCase> {};

// The bytes are written directly rather than through SaveStateData, so the reader also meets files
// the writer never produces.
TEST_P(StateText, ReadsTheValues)
{
    const StateTextCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");
    qvtest::WriteBytes(path, c.bytes);

    int index = -99;
    bool topMost = !c.topMost;
    bool panelHidden = !c.panelHidden;
    EXPECT_TRUE(storage::LoadStateData(path, index, topMost, panelHidden));
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(topMost, c.topMost);
    EXPECT_EQ(panelHidden, c.panelHidden);
}

// Lines are split only at CRLF, so "5\n1\n1\n" is a single line that reads as 5, and the missing
// lines give false. A zero byte ends the text, which leaves both flags false in "7\r\n\0...". A
// flag line of "+2" reads as true and "x" as false. An empty file still loads successfully with
// all values zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateText,
    ::testing::Values(
        StateTextCase{"tenth_byte_zero", "7\r\n1\r\n1\r\n\0"s, 7, true, true},
        StateTextCase{"without_zero_byte", "7\r\n1\r\n1\r\n", 7, true, true},
        StateTextCase{"zero_byte_cuts_line_two", "7\r\n\0\r\n1\r\n"s, 7, false, false},
        // "01" would be 1: the record ends after "0".
        StateTextCase{"byte_after_record_ignored", "1234\r\n0\r\n01", 1234, false, false},
        StateTextCase{"only_index_line", "5", 5, false, false},
        StateTextCase{"empty_file", "", 0, false, false},
        StateTextCase{"lf_only_one_line", "5\n1\n1\n", 5, false, false},
        StateTextCase{"spaces_signs_other_values", " -3\r\n+2\r\nx\r\n", -3, true, false},
        StateTextCase{"ten_digits_saturate", "9999999999\r\n1\r\n1\r\n", INT_MAX, true, true}),
    qvtest::RowTag());

struct StateMissingCase {
    const char* tag;
    bool directoryAtPath;
};

class StateMissing : public ::testing::TestWithParam<StateMissingCase> {};

// A missing file and a folder at the path both count as unreadable. The load returns false but
// still sets index 0 and topMost true.
TEST_P(StateMissing, GivesIndexZeroTopMostAndLeavesPanelHidden)
{
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");
    // Making a folder at the file's own path makes the read fail for a reason other than absence.
    if (GetParam().directoryAtPath) {
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    }
    // panelHidden must keep whatever the caller passed in, so the check runs once with each
    // starting value.
    for (const bool panelHidden0 : {false, true}) {
        int index = 42;
        bool topMost = false;
        bool panelHidden = panelHidden0;
        EXPECT_FALSE(storage::LoadStateData(path, index, topMost, panelHidden));
        EXPECT_EQ(index, 0);
        EXPECT_TRUE(topMost);
        EXPECT_EQ(panelHidden, panelHidden0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StateMissing,
                         ::testing::Values(StateMissingCase{"missing_file", false},
                                           StateMissingCase{"directory_at_path", true}),
                         qvtest::RowTag());

// --- pos.dat -------------------------------------------------------------------

struct PosWriteCase {
    const char* tag;
    std::optional<std::string> old;
    int left;
    int top;
    std::string bytes;
};

class PosWrite : public ::testing::TestWithParam<PosWriteCase> {};

// Each case saves with or without an old file, then checks three things: the exact bytes, that the
// folder holds only pos.dat (no temporary file left), and that a load returns the saved values.
TEST_P(PosWrite, WritesFromScratchAndReadsBack)
{
    const PosWriteCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("pos.dat");
    if (c.old) {
        qvtest::WriteBytes(path, *c.old);
    }
    std::string error;
    ASSERT_TRUE(storage::SaveWindowPos(path, c.left, c.top, &error)) << error;
    EXPECT_EQ(qvtest::ReadBytes(path), c.bytes);
    EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"pos.dat"});

    int left = -99;
    int top = -99;
    EXPECT_TRUE(storage::LoadWindowPos(path, left, top));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
}

// Unlike data.dat, pos.dat is written at its exact length. The 27 bytes of old content in the last
// case are gone, not left after the new ten bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosWrite,
    ::testing::Values(PosWriteCase{"left312_top145", std::nullopt, 312, 145, "312\r\n145\r\n"},
                      PosWriteCase{"left5_top1200", std::nullopt, 5, 1200, "5\r\n1200\r\n"},
                      PosWriteCase{"negative", std::nullopt, -7, 0, "-7\r\n0\r\n"},
                      PosWriteCase{"longer_old_content_gone", "1999\r\n1999\r\nsome old text\r\n",
                                   312, 145, "312\r\n145\r\n"}),
    qvtest::RowTag());

struct PosTextCase {
    const char* tag;
    std::string bytes;
    int left;
    int top;
};

class PosText : public ::testing::TestWithParam<PosTextCase> {};

// The -99 presets show whether each field was set; every case expects both fields set, with 0
// where a line is absent.
TEST_P(PosText, ReadsTheValues)
{
    const PosTextCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("pos.dat");
    qvtest::WriteBytes(path, c.bytes);
    int left = -99;
    int top = -99;
    EXPECT_TRUE(storage::LoadWindowPos(path, left, top));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
}

// An empty file and a one-line file both load successfully, and absent lines give 0. In "1\r\n\0"
// "2\r\n" the zero byte ends the text, so top is 0. In the 25-byte case, bytes 0 to 19 are spaces,
// 20 to 22 are "1\r\n", and 23 and 24 are "12", so "3\r\n" is never seen. With bare LF,
// "312\n145\n" is one line, so top is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosText,
    ::testing::Values(PosTextCase{"second_line_without_crlf", "5\r\n1200", 5, 1200},
                      PosTextCase{"one_line", "17", 17, 0}, PosTextCase{"empty", "", 0, 0},
                      PosTextCase{"third_line_ignored", "1\r\n2\r\n3\r\n", 1, 2},
                      PosTextCase{"zero_byte_ends_text",
                                  "1\r\n\0"
                                  "2\r\n"s,
                                  1, 0},
                      // Only 25 bytes are read: the second line is cut to "12".
                      PosTextCase{"read_stops_at_25_bytes", std::string(20, ' ') + "1\r\n123\r\n",
                                  1, 12},
                      PosTextCase{"lf_only_one_line", "312\n145\n", 312, 0}),
    qvtest::RowTag());

// A missing pos.dat returns false and writes neither output. LoadStateData, by contrast, writes
// its defaults on failure.
TEST(PosMissing, LeavesValuesAndReturnsFalse)
{
    qvtest::TempFolder dir;
    int left = 11;
    int top = 22;
    EXPECT_FALSE(storage::LoadWindowPos(dir.File("pos.dat"), left, top));
    EXPECT_EQ(left, 11);
    EXPECT_EQ(top, 22);
}

// --- Failed writes -----------------------------------------------------------

struct WriteFailureCase {
    const char* tag;
    // A captureless lambda converts to this plain function pointer, which lets one test body drive
    // both savers.
    bool (*save)(const std::string& path, std::string* error);
};

class StateWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// A path whose folder is a regular file cannot be opened even by root.
TEST_P(StateWriteFailure, ReportsFailureWithTheFileName)
{
    qvtest::TempFolder dir;
    qvtest::WriteBytes(dir.File("folder"), "not a folder");
    // Opening "folder/state" fails because "folder" is a regular file. The last check shows that
    // this file's content was neither replaced nor cut.
    const std::string path = dir.File("folder/state");
    std::string error;
    EXPECT_FALSE(GetParam().save(path, &error));
    // The error text must contain the full path that was passed in, not only a reason.
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(qvtest::ReadBytes(dir.File("folder")), "not a folder");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateWriteFailure,
    ::testing::Values(WriteFailureCase{"pos",
                                       [](const std::string& p, std::string* e) {
                                           return storage::SaveWindowPos(p, 1, 2, e);
                                       }},
                      WriteFailureCase{"data",
                                       [](const std::string& p, std::string* e) {
                                           return storage::SaveStateData(p, 1, true, true, e);
                                       }}),
    qvtest::RowTag());

struct PosKeptCase {
    const char* tag;
    std::size_t failAtByte; // 0 when the write is not limited
    bool directoryAtPath;
};

class PosKeptOnFailure : public ::testing::TestWithParam<PosKeptCase> {};

// With an old pos.dat in place, a save that hits the size limit must fail and report the path. It
// must also keep the old ten bytes and leave no other entry in the folder. A folder at the path
// must stay a folder.
TEST_P(PosKeptOnFailure, LeavesTheOldFileAndNoTemporaryFile)
{
    const PosKeptCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("pos.dat");
    if (c.directoryAtPath) {
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else {
        qvtest::WriteBytes(path, "312\r\n145\r\n");
    }
    std::string error;
    bool saved;
    {
        // The limit is held in an optional inside the braces so that it exists only for the file
        // cases. Its lifetime also ends before the folder and file are checked.
        std::optional<qvtest::FileSizeLimit> limit;
        if (!c.directoryAtPath) {
            limit.emplace(c.failAtByte);
        }
        // The nineteen-byte text "-1234567\r\n7654321\r\n" is longer than either limit, so it can
        // never be written whole.
        saved = storage::SaveWindowPos(path, -1234567, 7654321, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"pos.dat"});
    if (c.directoryAtPath) {
        EXPECT_TRUE(qvtest::IsDirectory(path));
    } else {
        EXPECT_EQ(qvtest::ReadBytes(path), "312\r\n145\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PosKeptOnFailure,
                         ::testing::Values(PosKeptCase{"fail_at_byte_0", 0, false},
                                           PosKeptCase{"fail_at_byte_9", 9, false},
                                           PosKeptCase{"directory_at_path", 0, true}),
                         qvtest::RowTag());

// --- atoi --------------------------------------------------------------------

struct AtoiCase {
    const char* tag;
    std::string text;
    int value;
};

class Atoi : public ::testing::TestWithParam<AtoiCase> {};

// AtoiText parses like C atoi: leading white space, one optional sign, then decimal digits up to
// the first other character. It clamps to INT_MIN or INT_MAX instead of overflowing.
TEST_P(Atoi, MatchesCAtoiWithoutOverflow)
{
    EXPECT_EQ(storage::AtoiText(GetParam().text), GetParam().value);
}

// A sign must be followed directly by digits, so "- 5" gives 0, and "0x10" stops after the first
// "0". A long run of leading zeros before "12" still gives 12. "2147483648", one past INT_MAX,
// clamps to INT_MAX, and "-2147483649" clamps to INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, Atoi,
    ::testing::Values(AtoiCase{"empty", "", 0}, AtoiCase{"plain", "42", 42},
                      AtoiCase{"white_space_first", " \t\r\n\v\f-7x", -7},
                      AtoiCase{"plus_sign", "+5", 5}, AtoiCase{"sign_only", "-", 0},
                      AtoiCase{"space_after_sign", "- 5", 0}, AtoiCase{"stops_at_space", "1 2", 1},
                      AtoiCase{"hex_is_zero", "0x10", 0},
                      AtoiCase{"int_max", "2147483647", INT_MAX},
                      AtoiCase{"above_int_max", "2147483648", INT_MAX},
                      AtoiCase{"int_min", "-2147483648", INT_MIN},
                      AtoiCase{"below_int_min", "-2147483649", INT_MIN},
                      AtoiCase{"many_digits", "000000000000000000000000012", 12},
                      AtoiCase{"huge", "99999999999999999999999", INT_MAX}),
    qvtest::RowTag());

// --- data.dat is replaced whole ------------------------------------------------

struct DataKeptCase {
    const char* tag;
    std::optional<std::string> old;
    std::size_t failAtByte;
};

class DataKeptOnFailure : public ::testing::TestWithParam<DataKeptCase> {};

// A full disk (here a file size limit) leaves the old file, or no file on a
// first run: never an empty or half-written one that changes the next start.
TEST_P(DataKeptOnFailure, LeavesTheOldFileAndNoTemporaryFile)
{
    const DataKeptCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");
    if (c.old) {
        qvtest::WriteBytes(path, *c.old);
    }
    std::string error;
    bool saved;
    {
        // The limit is a const local inside the braces, so it covers only the save and is gone
        // before the folder is listed.
        const qvtest::FileSizeLimit limit(c.failAtByte);
        saved = storage::SaveStateData(path, 12, false, false, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Without an old file the folder must be empty afterwards: neither a partial data.dat nor a
    // temporary file may appear.
    if (c.old) {
        EXPECT_EQ(qvtest::Entries(dir.Path()), std::vector<std::string>{"data.dat"});
        EXPECT_EQ(qvtest::ReadBytes(path), *c.old);
    } else {
        EXPECT_TRUE(qvtest::Entries(dir.Path()).empty());
    }
}

// The record for index 12 with both flags off is "12\r\n0\r\n0\r\n", ten bytes, so a limit of 5
// falls in the middle of it. A limit of 0 falls before its first byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataKeptOnFailure,
    ::testing::Values(DataKeptCase{"first_run_disk_full", std::nullopt, 0},
                      DataKeptCase{"first_run_half_written", std::nullopt, 5},
                      DataKeptCase{"old_record_disk_full", "7\r\n1\r\n1\r\n\0"s, 0},
                      DataKeptCase{"old_record_half_written", "7\r\n1\r\n1\r\n\0"s, 5}),
    qvtest::RowTag());

struct LinkedStateCase {
    const char* tag;
    bool (*save)(const std::string& path);
    std::string bytes;
};

class StateThroughLink : public ::testing::TestWithParam<LinkedStateCase> {};

// The state path is a relative link into dotfiles. The save must write through it to the target
// and leave the link itself a link.
TEST_P(StateThroughLink, WritesTheLinkedFileAndKeepsTheLink)
{
    const LinkedStateCase& c = GetParam();
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("dotfiles").c_str(), 0700), 0);
    qvtest::WriteBytes(dir.File("dotfiles/state"), "0\r\n0\r\n0\r\n\0"s);
    const std::string link = dir.File("state");
    ASSERT_EQ(::symlink("dotfiles/state", link.c_str()), 0);
    ASSERT_TRUE(c.save(link));
    struct stat st {};
    // lstat, not stat, is used so that the check sees the link entry rather than its target.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(qvtest::ReadBytes(dir.File("dotfiles/state")), c.bytes);
    // Only "state" may be in dotfiles, so any temporary file used beside the target must be gone
    // too.
    EXPECT_EQ(qvtest::Entries(dir.File("dotfiles")), std::vector<std::string>{"state"});
}

// Both targets start as the ten-byte "0\r\n0\r\n0\r\n\0". The new data record is also ten bytes,
// so no old bytes remain after it.
INSTANTIATE_TEST_SUITE_P(Cases, StateThroughLink,
                         ::testing::Values(LinkedStateCase{"data",
                                                           [](const std::string& p) {
                                                               return storage::SaveStateData(
                                                                   p, 7, true, false);
                                                           },
                                                           "7\r\n1\r\n0\r\n\0"s},
                                           LinkedStateCase{"pos",
                                                           [](const std::string& p) {
                                                               return storage::SaveWindowPos(p, 312,
                                                                                             145);
                                                           },
                                                           "312\r\n145\r\n"}),
                         qvtest::RowTag());

// With mode 0444 the save must refuse with a message containing "read-only", and the old record
// must stay byte for byte.
TEST(StateReadOnly, ADataFileItsOwnerProtectedIsLeftAlone)
{
    qvtest::TempFolder dir;
    const std::string path = dir.File("data.dat");
    const std::string old = "7\r\n1\r\n1\r\n\0"s;
    qvtest::WriteBytes(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(storage::SaveStateData(path, 1, false, false, &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(qvtest::ReadBytes(path), old);
}

// --- State files that are not regular files ------------------------------------

struct UnusableStateCase {
    const char* tag;
    // Puts something at `path` that is not a regular file, or a huge one.
    void (*make)(const std::string& path);
};

class UnusableStateFile : public ::testing::TestWithParam<UnusableStateCase> {};

// A FIFO would block start-up for ever and /dev/zero would fill memory: each
// reads at once as a file that cannot be read, and a huge sparse file costs
// no more than its first bytes.
TEST_P(UnusableStateFile, ReadsAtOnceWithoutFault)
{
    // Each maker is applied to both paths, so both loaders face the same kind of entry.
    const UnusableStateCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string pos = dir.File("pos.dat");
    const std::string data = dir.File("data.dat");
    c.make(pos);
    c.make(data);
    int left = 11;
    int top = 22;
    const bool posRead = storage::LoadWindowPos(pos, left, top);
    int index = 42;
    bool topMost = false;
    bool panelHidden = true;
    const bool dataRead = storage::LoadStateData(data, index, topMost, panelHidden);
    // The two loaders must agree on whether such an entry reads successfully; each branch then
    // checks the values that outcome gives.
    EXPECT_EQ(posRead, dataRead);
    if (posRead) { // the huge file's first bytes are zero bytes: empty texts
        EXPECT_EQ(left, 0);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(index, 0);
        EXPECT_FALSE(topMost);
        EXPECT_FALSE(panelHidden);
    } else {
        // On failure the pos outputs stay as passed. Data gets index 0 and topMost true and keeps
        // the passed panelHidden, just as StateMissing expects.
        EXPECT_EQ(left, 11);
        EXPECT_EQ(top, 22);
        EXPECT_EQ(index, 0);
        EXPECT_TRUE(topMost);
        EXPECT_TRUE(panelHidden);
    }
}

// The sparse file is an empty file extended by truncate to 1LL << 40 bytes, all reading as zero.
// /dev/zero is reached through a link named as the state file.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStateFile,
    ::testing::Values(UnusableStateCase{"fifo",
                                        [](const std::string& p) {
                                            // On failure, ASSERT_EQ returns from the lambda, which
                                            // its void return type allows.
                                            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                        }},
                      UnusableStateCase{"link_to_dev_zero",
                                        [](const std::string& p) {
                                            ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0);
                                        }},
                      UnusableStateCase{"sparse_terabyte",
                                        [](const std::string& p) {
                                            qvtest::WriteBytes(p, "");
                                            ASSERT_EQ(::truncate(p.c_str(), 1LL << 40), 0);
                                        }}),
    qvtest::RowTag());

// --- Only a regular file is replaced ---------------------------------------------

// What a path names: its own entry and, for a link, the end of the link.
struct Found {
    // Only the S_IFMT bits are kept, so permission bits never affect equality.
    mode_t type = 0;
    ino_t inode = 0;
    dev_t device = 0; // of a device node
    // The text stored in the link itself, not a resolved path.
    std::string linkText;
    // These end fields stay zero unless the path is a link. They are filled from stat, which
    // follows the whole chain of links.
    mode_t endType = 0;
    ino_t endInode = 0;
    dev_t endDevice = 0;
    // Defaulted equality compares every field, so an entry replaced by one of the same type still
    // differs by inode.
    bool operator==(const Found&) const = default;
};

Found Find(const std::string& path)
{
    // lstat describes the entry itself. Only for a link are readlink and stat also used, to
    // describe where the link ends.
    Found found;
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    found.type = st.st_mode & S_IFMT;
    found.inode = st.st_ino;
    found.device = st.st_rdev;
    if (S_ISLNK(st.st_mode)) {
        char text[4096];
        const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
        // readlink adds no terminating zero, so its count sets the length. A failed call returns
        // -1 and leaves linkText empty.
        found.linkText.assign(text, n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        found.endType = st.st_mode & S_IFMT;
        found.endInode = st.st_ino;
        found.endDevice = st.st_rdev;
    }
    return found;
}

// The write-step hook of the child process: a write that got as far as a
// temporary file stops there, so nothing is ever renamed over what the path
// names (not even /dev/null by a test that runs as root).
void StopAtTheFirstWrite(storage::WriteStep)
{
    ::_exit(3);
}

struct NotAFileCase {
    const char* tag;
    // Puts something that is not a regular file at `name` in `dir`.
    void (*make)(const qvtest::TempFolder& dir, const std::string& name);
};

class StateFileNotAFile : public ::testing::TestWithParam<NotAFileCase> {};

// A FIFO, device, socket or folder at "pos.dat" or "data.dat", directly or at
// the end of a link (a link to /dev/null is a usual way to keep no state), is
// left exactly as it is: the save fails, without a temporary file.
TEST_P(StateFileNotAFile, IsLeftExactlyAsItIs)
{
    qvtest::TempFolder dir;
    GetParam().make(dir, "pos.dat");
    GetParam().make(dir, "data.dat");
    // The listing and a Found for each name are taken before any save, so the end of the test can
    // compare against them exactly.
    const std::vector<std::string> entries = qvtest::Entries(dir.Path());
    const Found pos = Find(dir.File("pos.dat"));
    const Found data = Find(dir.File("data.dat"));

    // The saves run in a forked child, where the hook exits with 3 at the first write step. A save
    // that wrongly goes ahead is stopped there, and the parent still runs the checks.
    const pid_t child = ::fork();
    if (child == 0) {
        storage::SetWriteStepHook(&StopAtTheFirstWrite);
        std::string posError;
        std::string dataError;
        // The && chain stops at the first false. Exit code 1 therefore means a save succeeded,
        // CheckReplace gave another outcome, or an error text lacked "not a regular file".
        const bool refused =
            !storage::SaveWindowPos(dir.File("pos.dat"), 312, 145, &posError) &&
            !storage::SaveStateData(dir.File("data.dat"), 7, true, false, &dataError) &&
            storage::CheckReplace(dir.File("pos.dat")) == storage::ReplaceOutcome::NotAFile &&
            posError.find("not a regular file") != std::string::npos &&
            dataError.find("not a regular file") != std::string::npos;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // What a save that went ahead left behind goes, wherever the link led.
    const int leftBehind = storage::RemoveStaleTemporaryFiles(dir.File("pos.dat")) +
                           storage::RemoveStaleTemporaryFiles(dir.File("data.dat"));
    // Only exit status 0 passes: 3 comes from the hook, 1 from the refusal check, and a signal
    // makes WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "3: a temporary file was written, 1: not refused as not a regular file; " << status;
    // The count must be zero; any temporary file found means a save reached the file system.
    EXPECT_EQ(leftBehind, 0);
    // The same type, inode, device number and link text as before show that nothing was replaced,
    // either at the name or at a link's end.
    EXPECT_EQ(Find(dir.File("pos.dat")), pos);
    EXPECT_EQ(Find(dir.File("data.dat")), data);
    EXPECT_EQ(qvtest::Entries(dir.Path()), entries);
}

// Each maker creates the entry under the given name. For links it creates the target under a
// suffixed name, with a relative link to it; link_to_link_to_dev_null chains two links.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateFileNotAFile,
    ::testing::Values(
        NotAFileCase{"fifo",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::mkfifo(d.File(name).c_str(), 0600), 0);
                     }},
        NotAFileCase{"link_to_fifo",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::mkfifo(d.File(name + ".fifo").c_str(), 0600), 0);
                         // A relative link text resolves against the link's own folder, so the
                         // suffixed entry is found beside the link.
                         ASSERT_EQ(::symlink((name + ".fifo").c_str(), d.File(name).c_str()), 0);
                     }},
        NotAFileCase{"link_to_dev_null",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::symlink("/dev/null", d.File(name).c_str()), 0);
                     }},
        NotAFileCase{"link_to_link_to_dev_null",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::symlink("/dev/null", d.File(name + ".null").c_str()), 0);
                         ASSERT_EQ(::symlink((name + ".null").c_str(), d.File(name).c_str()), 0);
                     }},
        NotAFileCase{"socket", [](const qvtest::TempFolder& d,
                                  const std::string& name) { qvtest::MakeSocket(d.File(name)); }},
        NotAFileCase{"directory",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::mkdir(d.File(name).c_str(), 0700), 0);
                     }},
        NotAFileCase{"link_to_directory",
                     [](const qvtest::TempFolder& d, const std::string& name) {
                         ASSERT_EQ(::mkdir(d.File(name + ".dir").c_str(), 0700), 0);
                         ASSERT_EQ(::symlink((name + ".dir").c_str(), d.File(name).c_str()), 0);
                     }}),
    qvtest::RowTag());

} // namespace
