// The report text byte for byte for a fixed clock, its labels, and the
// appending write.
#include "storage/Report.h"

#include "calc/CalcIds.h"

#include "RowTag.h"
#include "TestFiles.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// Friday 5 March 2004 09:07:03 UTC.
constexpr std::time_t kFriday = 1078477623;

// Reports are built in UTC so the fixed clock gives a fixed local time.
class UtcClock {
  public:
    // Remembers the caller's TZ, then forces UTC and calls tzset so later local-time conversions
    // in this process use it; the destructor undoes both.
    UtcClock()
    {
        // The value is copied into a string at once because the pointer getenv returns may be
        // overwritten or freed by the setenv call below.
        if (const char* tz = std::getenv("TZ")) {
            m_saved = tz;
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // Restores the earlier TZ, or removes it when none was set, and calls tzset again so tests
    // that follow convert times in the restored zone.
    ~UtcClock()
    {
        if (m_saved) {
            ::setenv("TZ", m_saved->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // Copying is deleted so that no second object restores TZ, which would undo the first one's
    // restore out of order.
    UtcClock(const UtcClock&) = delete;
    UtcClock& operator=(const UtcClock&) = delete;

  private:
    // Left empty when TZ was unset, so the destructor can tell an unset TZ from one that was set
    // to an empty value.
    std::optional<std::string> m_saved;
};

// Fills every figure slot with the values printed in kFigureTable, and inserts the given comment
// unchanged, so a case only has to vary the comment.
storage::ReportTexts Figures(std::string comment)
{
    storage::ReportTexts texts;
    texts.comment = std::move(comment);
    // Seven left-column values, in row order from Leverage down to Profit; the table has no left
    // value in its last three rows.
    texts.left = {"100", "1.0", "1.2345", "1.2400", "1.2300", "100", "200"};
    // Ten right-column values, in row order from Coefficient down to Profit:Loss.
    texts.right = {"1.0", "0.00025", "-0.00025", "1", "10000", "1000", "10.00", "55", "45", "1.22"};
    return texts;
}

// Each row is a left label and colon, a tab, its value, a tab, then the right label, colon, tab
// and value, ending in CRLF; the three rows without a left value begin with three tabs instead.
// For example, row 1 pairs "Leverage___:" and 100 with "Coefficient:" and 1.0.
const std::string kFigureTable = "Leverage___:\t100\tCoefficient:\t1.0\r\n"
                                 "Lots_______:\t1.0\tCommision__:\t0.00025\r\n"
                                 "Current Pos:\t1.2345\tSwap_______:\t-0.00025\r\n"
                                 "Take Profit:\t1.2400\tDays_______:\t1\r\n"
                                 "Stop Loss__:\t1.2300\tPip's coeff:\t10000\r\n"
                                 "Loss_______:\t100\tSize of Lot:\t1000\r\n"
                                 "Profit_____:\t200\tPip's price:\t10.00\r\n"
                                 "\t\t\tProfit pips:\t55\r\n"
                                 "\t\t\tLoss pips__:\t45\r\n"
                                 "\t\t\tProfit:Loss:\t1.22\r\n"
                                 "\t\t\t\r\n";

// A default ReportTexts still prints every label and every tab; only the values between the tabs
// are empty.
const std::string kEmptyTable = "Leverage___:\t\tCoefficient:\t\r\n"
                                "Lots_______:\t\tCommision__:\t\r\n"
                                "Current Pos:\t\tSwap_______:\t\r\n"
                                "Take Profit:\t\tDays_______:\t\r\n"
                                "Stop Loss__:\t\tPip's coeff:\t\r\n"
                                "Loss_______:\t\tSize of Lot:\t\r\n"
                                "Profit_____:\t\tPip's price:\t\r\n"
                                "\t\t\tProfit pips:\t\r\n"
                                "\t\t\tLoss pips__:\t\r\n"
                                "\t\t\tProfit:Loss:\t\r\n"
                                "\t\t\t\r\n";

// The head for kFriday read in UTC: a long rule, the weekday and date text that FormatReportDate
// gives for 05.03.2004 09:07:03, and a short rule.
const std::string kFridayHead =
    "\r\n---------------------------------------------------------------------\r\n"
    "Friday,\r\n date: 05.03.2004 time: 09:07:03 \r\n"
    "------------------------------------\r\n";
// With no local time the date text is simply absent, which leaves a bare CRLF between the two
// rules.
const std::string kNoDateHead =
    "\r\n---------------------------------------------------------------------\r\n"
    "\r\n"
    "------------------------------------\r\n";
// Closes the comment block with a rule, then a line that holds a single space.
const std::string kCommentEnd = "\r\n------------------------------------\r\n \r\n";
// No line break follows the last rule, so a report ends without a newline; the Append test relies
// on this.
const std::string kTail = "---------------------------------------------------------------------";

struct ReportCase {
    const char* tag;
    std::time_t now;
    storage::ReportTexts texts;
    std::string expected;
};

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, IsBuiltByteForByte)
{
    // Constructing the clock before BuildReportText makes the report's time come out in UTC, which
    // every expected head assumes; its destructor puts the process time zone back when the test
    // ends.
    UtcClock utc;
    // Every expected string is assembled as head, comment, comment end, table and tail, so a case
    // fails if any part moves or changes by a single byte.
    EXPECT_EQ(storage::BuildReportText(GetParam().now, GetParam().texts), GetParam().expected);
}

// The comment text goes into the report as it is: a CRLF inside it stays a CRLF, and "Comments..."
// is printed like any other text.
INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(
        ReportCase{"empty_comment", kFriday, Figures(""),
                   kFridayHead + kCommentEnd + kFigureTable + kTail},
        ReportCase{"two_line_comment", kFriday, Figures("first line\r\nsecond line"),
                   kFridayHead + "first line\r\nsecond line" + kCommentEnd + kFigureTable + kTail},
        ReportCase{"placeholder_comment", kFriday, Figures("Comments..."),
                   kFridayHead + "Comments..." + kCommentEnd + kFigureTable + kTail},
        ReportCase{"empty_fields", kFriday, storage::ReportTexts{},
                   kFridayHead + kCommentEnd + kEmptyTable + kTail},
        // No local time for this moment: the date is left out.
        ReportCase{"time_without_local_time", std::numeric_limits<std::time_t>::max(), Figures("c"),
                   kNoDateHead + "c" + kCommentEnd + kFigureTable + kTail}),
    qvtest::RowTag());

struct DateCase {
    const char* tag;
    int year, month, day, hour, minute, second, weekday;
    std::string expected;
};

class ReportDate : public ::testing::TestWithParam<DateCase> {};

// FormatReportDate is given the broken-down time directly, so these cases do not depend on the
// time zone.
TEST_P(ReportDate, IsFormattedWithEnglishWeekday)
{
    const DateCase& c = GetParam();
    // tm_year counts from 1900 and tm_mon from 0, so 2004 becomes 104 and March becomes 2. tm_wday
    // is set from the case rather than computed, so the weekday in the case must match its date.
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_wday = c.weekday;
    EXPECT_EQ(storage::FormatReportDate(tm), c.expected);
}

// The cases cover a day and a month padded to two digits (05.03), the last second of a year,
// midnight printed as 00:00:00, and weekdays 0 (Sunday), 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportDate,
    ::testing::Values(DateCase{"friday_morning", 2004, 3, 5, 9, 7, 3, 5,
                               "Friday,\r\n date: 05.03.2004 time: 09:07:03 "},
                      DateCase{"last_second_of_1999", 1999, 12, 31, 23, 59, 59, 5,
                               "Friday,\r\n date: 31.12.1999 time: 23:59:59 "},
                      DateCase{"midnight_sunday", 2023, 12, 31, 0, 0, 0, 0,
                               "Sunday,\r\n date: 31.12.2023 time: 00:00:00 "},
                      DateCase{"wednesday_afternoon", 2024, 7, 10, 14, 30, 5, 3,
                               "Wednesday,\r\n date: 10.07.2024 time: 14:30:05 "}),
    qvtest::RowTag());

// Switches both the C locale and the C++ global locale to German, then checks that the report is
// still the English, byte-exact text; the test skips itself when the locale is not installed.
TEST(ReportDateLocale, StaysEnglishUnderAGermanProcessLocale)
{
    // setlocale returns null when the locale cannot be loaded.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    std::locale german;
    // The std::locale constructor throws runtime_error for a name it cannot use; the C locale was
    // already changed just above, so it is reset before skipping.
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "de_DE.UTF-8 is not available to C++";
    }
    // locale::global returns the locale it replaces, which is restored below.
    const std::locale previous = std::locale::global(german);
    std::string report;
    {
        // The inner block ends the UTC clock before the locales are reset, so TZ and the locales
        // are each restored once the report text is taken.
        UtcClock utc;
        report = storage::BuildReportText(kFriday, Figures(""));
    }
    std::locale::global(previous);
    // The C locale is reset to "C" rather than to its earlier value.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(report, kFridayHead + kCommentEnd + kFigureTable + kTail);
}

struct LabelCase {
    const char* tag;
    int id;
    const char* label;
};

class Label : public ::testing::TestWithParam<LabelCase> {};

// A label is exactly eleven characters, padded with underscores where needed; ids without a label,
// including the comment and result ids, 0 and a negated id, give an empty string.
TEST_P(Label, IsTheElevenCharacterText)
{
    EXPECT_EQ(storage::ReportLabel(GetParam().id), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Label,
    ::testing::Values(LabelCase{"leverage", calc::IDC_LEVERAGE, "Leverage___"},
                      LabelCase{"lots", calc::IDC_LOTS, "Lots_______"},
                      LabelCase{"open_pos", calc::IDC_OPENPOS, "Current Pos"},
                      LabelCase{"take_profit", calc::IDC_TAKEPROFIT, "Take Profit"},
                      LabelCase{"stop_loss", calc::IDC_STOPLOSS, "Stop Loss__"},
                      LabelCase{"loss", calc::IDC_LOSS, "Loss_______"},
                      LabelCase{"profit", calc::IDC_PROFIT, "Profit_____"},
                      LabelCase{"coefficient", calc::IDC_COEFFICIENT, "Coefficient"},
                      LabelCase{"commission", calc::IDC_COMMISSION, "Commision__"},
                      LabelCase{"swap", calc::IDC_SWAP, "Swap_______"},
                      LabelCase{"days", calc::IDC_DAYS, "Days_______"},
                      LabelCase{"pips_coeff", calc::IDC_PIPS_COEFF, "Pip's coeff"},
                      LabelCase{"size_of_lot", calc::IDC_SIZE_OF_LOT, "Size of Lot"},
                      LabelCase{"one_pip", calc::IDC_ONE_PIP, "Pip's price"},
                      LabelCase{"profit_pips", calc::IDC_PROFIT_PIPS, "Profit pips"},
                      LabelCase{"loss_pips", calc::IDC_LOSS_PIPS, "Loss pips__"},
                      LabelCase{"profit_loss", calc::IDC_PROFIT_LOSS, "Profit:Loss"},
                      LabelCase{"comments_has_none", calc::IDC_COMMENTS, ""},
                      LabelCase{"result_button_has_none", calc::IDC_RESULT, ""},
                      LabelCase{"zero_has_none", 0, ""},
                      LabelCase{"negative_leverage_has_none", -calc::IDC_LEVERAGE, ""}),
    qvtest::RowTag());

struct AppendCase {
    const char* tag;
    // nullopt means no file exists, while an empty string means an empty file exists.
    std::optional<std::string> old;
    int reports;
};

class Append : public ::testing::TestWithParam<AppendCase> {};

// Each report gets its own time (kFriday + i) and its own comment, so a report that is lost,
// repeated or put out of order changes the bytes.
TEST_P(Append, KeepsWhatIsThereAndAddsEachReport)
{
    const AppendCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("reports.txt");
    if (c.old) {
        qvtest::WriteBytes(path, *c.old);
    }
    UtcClock utc;
    // Expects nothing before the first report both when there was no file and when the file was
    // empty.
    std::string expected = c.old.value_or("");
    for (int i = 0; i < c.reports; ++i) {
        const std::string report =
            storage::BuildReportText(kFriday + i, Figures("report " + std::to_string(i)));
        std::string error;
        // ASSERT stops the loop at the first failed append and prints the reason.
        ASSERT_TRUE(storage::AppendReport(path, report, &error)) << error;
        expected += report;
    }
    const std::string bytes = qvtest::ReadBytes(path);
    EXPECT_EQ(bytes, expected);
    // Every case appends at least once, so the file is not empty here; its last byte is the final
    // rule, which shows that no newline is added.
    EXPECT_NE(bytes.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(Cases, Append,
                         ::testing::Values(AppendCase{"new_file_once", std::nullopt, 1},
                                           AppendCase{"new_file_twice", std::nullopt, 2},
                                           AppendCase{"after_other_text", "my notes\n", 1},
                                           AppendCase{"after_empty_file", "", 2}),
                         qvtest::RowTag());

// The path's parent is a regular file, so the report file cannot be created; the error must name
// the path, and the blocking file must keep its bytes.
TEST(AppendFailure, ReportsWhyAndWritesNothing)
{
    qvtest::TempFolder dir;
    qvtest::WriteBytes(dir.File("folder"), "a file");
    const std::string path = dir.File("folder/reports.txt");
    std::string error;
    EXPECT_FALSE(storage::AppendReport(path, "\r\n---", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(qvtest::ReadBytes(dir.File("folder")), "a file");
}

// A write that fails part-way (a full disk, here a file size limit) takes
// back what got in: the file is exactly as before, or gone when it was new.
struct CutOffCase {
    const char* tag;
    std::optional<std::string> old;
    // Sized in bytes on top of the old content; see the limit computed below.
    std::size_t room; // bytes the write may add before it fails
};
// Room for all of the report but its last byte.
constexpr std::size_t kAllButOne = std::numeric_limits<std::size_t>::max();

class AppendCutOff : public ::testing::TestWithParam<CutOffCase> {};

TEST_P(AppendCutOff, LeavesTheFileAsItWas)
{
    const CutOffCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File("reports.txt");
    if (c.old) {
        qvtest::WriteBytes(path, *c.old);
    }
    UtcClock utc;
    const std::string report = storage::BuildReportText(kFriday, Figures("cut off"));
    // kAllButOne is a marker that is swapped for report.size() - 1, because the report's length is
    // known only once it has been built.
    const std::size_t room = c.room == kAllButOne ? report.size() - 1 : c.room;
    // Guarantees the limit really cuts the write short; otherwise the append could succeed.
    ASSERT_GT(report.size(), room);
    std::string error;
    bool appended;
    {
        // The limit is the old size plus room: with "my notes\n" (9 bytes) and room 96 it is 105.
        // The block lifts the limit before the file is read back.
        const qvtest::FileSizeLimit limit(c.old.value_or("").size() + room);
        appended = storage::AppendReport(path, report, &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    if (c.old) {
        EXPECT_EQ(qvtest::ReadBytes(path), *c.old);
    } else {
        EXPECT_FALSE(qvtest::Exists(path));
    }
    // Counting the folder's entries shows that no temporary or leftover file remains beside the
    // target.
    EXPECT_EQ(qvtest::Entries(dir.Path()).size(), c.old ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendCutOff,
                         ::testing::Values(CutOffCase{"no_room_at_all", "my notes\n", 0},
                                           CutOffCase{"96_bytes_got_in", "my notes\n", 96},
                                           CutOffCase{"all_but_one_byte", "my notes\n", kAllButOne},
                                           CutOffCase{"new_file_part_written", std::nullopt, 96},
                                           CutOffCase{"new_file_nothing_written", std::nullopt, 0}),
                         qvtest::RowTag());

// A FIFO would block the open or the write, and a device or folder cannot be
// cut back: only a regular file takes a report.
struct NotRegularTargetCase {
    const char* tag;
    // Creates a non-regular entry inside the folder and returns its path.
    std::string (*make)(const qvtest::TempFolder& dir);
};

class AppendNotRegular : public ::testing::TestWithParam<NotRegularTargetCase> {};

TEST_P(AppendNotRegular, FailsAtOnceSayingWhy)
{
    qvtest::TempFolder dir;
    const std::string path = GetParam().make(dir);
    std::string error;
    // The test can finish only if AppendReport returns without blocking on the FIFO.
    EXPECT_FALSE(storage::AppendReport(path, "\r\n---", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendNotRegular,
    ::testing::Values(NotRegularTargetCase{"fifo_without_reader",
                                           [](const qvtest::TempFolder& d) {
                                               const std::string p = d.File("r.txt");
                                               // A FIFO with no reader: opening it for writing
                                               // would block.
                                               EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                               return p;
                                           }},
                      NotRegularTargetCase{"folder",
                                           [](const qvtest::TempFolder& d) {
                                               const std::string p = d.File("r.txt");
                                               EXPECT_EQ(::mkdir(p.c_str(), 0700), 0);
                                               return p;
                                           }},
                      NotRegularTargetCase{"link_to_dev_null",
                                           [](const qvtest::TempFolder& d) {
                                               // The link itself resolves to a character device, so
                                               // following links is not enough; the target's type
                                               // still has to be rejected.
                                               const std::string p = d.File("r.txt");
                                               EXPECT_EQ(::symlink("/dev/null", p.c_str()), 0);
                                               return p;
                                           }}),
    qvtest::RowTag());

struct AppendLinkCase {
    const char* tag;
    std::optional<std::string> old; // of the link's target
};

class AppendThroughLink : public ::testing::TestWithParam<AppendLinkCase> {};

// The link's target is relative, so it resolves against the link's own folder, giving
// notes/journal.txt.
TEST_P(AppendThroughLink, AppendsToTheTargetAndKeepsTheLink)
{
    const AppendLinkCase& c = GetParam();
    qvtest::TempFolder dir;
    ASSERT_EQ(::mkdir(dir.File("notes").c_str(), 0700), 0);
    if (c.old) {
        qvtest::WriteBytes(dir.File("notes/journal.txt"), *c.old);
    }
    const std::string link = dir.File("reports.txt");
    ASSERT_EQ(::symlink("notes/journal.txt", link.c_str()), 0);
    std::string error;
    ASSERT_TRUE(storage::AppendReport(link, "\r\n---", &error)) << error;
    struct stat st {};
    // lstat does not follow the link, so this checks that the path is still a symlink and was not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // In the dangling case the target did not exist, so the append must create it holding only the
    // new bytes.
    EXPECT_EQ(qvtest::ReadBytes(dir.File("notes/journal.txt")), c.old.value_or("") + "\r\n---");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendThroughLink,
                         ::testing::Values(AppendLinkCase{"existing_target", "old\n"},
                                           AppendLinkCase{"dangling_link", std::nullopt}),
                         qvtest::RowTag());

} // namespace

// --- The folder of the last report ------------------------------------------------

struct FolderCase {
    const char* tag;
    std::optional<std::string> file; // the file's bytes; none: no file
    const char* folder;              // what is read
};

class ReportFolder : public ::testing::TestWithParam<FolderCase> {};

// Whatever is loaded is saved back and read back as raw bytes, so the stored form is exactly the
// folder text, with no line ending added.
TEST_P(ReportFolder, IsReadBackAsStored)
{
    const FolderCase& c = GetParam();
    qvtest::TempFolder dir;
    const std::string path = dir.File(storage::kReportFolderFile);
    if (c.file)
        qvtest::WriteBytes(path, *c.file);
    // A missing or empty file, a value that is too long, and a zero byte anywhere all load as an
    // empty folder.
    EXPECT_EQ(storage::LoadReportFolder(path), c.folder);
    // What is read is stored as it is and read back the same.
    std::string error;
    ASSERT_TRUE(storage::SaveReportFolder(path, c.folder, &error)) << error;
    // After a hand edit the stored bytes lose their LF or CRLF, because the loaded value is
    // trimmed.
    EXPECT_EQ(qvtest::ReadBytes(path), c.folder);
    EXPECT_EQ(storage::LoadReportFolder(path), c.folder);
}

using namespace std::string_literals;

// Exactly kReportFolderReadBytes long: a slash plus that count minus one 'd's. The too_long case
// adds one more byte and must load as empty.
const std::string kLongestFolder = "/" + std::string(storage::kReportFolderReadBytes - 1, 'd');

// The s suffix keeps the zero bytes inside the std::string; a plain literal would be cut off at
// the first zero. kLongestFolder stays alive for the whole run, so the c_str pointer stored in the
// case remains valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFolder,
    ::testing::Values(
        FolderCase{"no_file", std::nullopt, ""}, FolderCase{"empty_file", "", ""},
        FolderCase{"folder", "/home/trader/journals", "/home/trader/journals"},
        FolderCase{"spaces_and_utf8", "/home/trader/Jour nal \xC3\xA9",
                   "/home/trader/Jour nal \xC3\xA9"},
        FolderCase{"hand_edit_with_lf", "/home/trader/journals\n", "/home/trader/journals"},
        FolderCase{"hand_edit_with_crlf", "/home/trader/journals\r\n", "/home/trader/journals"},
        FolderCase{"longest", kLongestFolder, kLongestFolder.c_str()},
        FolderCase{"too_long", kLongestFolder + "d", ""},
        FolderCase{"zero_byte_inside", "/home/trader/journals\0/x"s, ""},
        FolderCase{"zero_byte_at_end", "/home/trader/journals\0"s, ""}),
    qvtest::RowTag());
