/*
 * Builds the plain-text report and keeps the folder of the last saved report, using the storage
 * file primitives. BuildReportText writes these parts in order: a long rule, the local date, the
 * comment between short rules, and then rows of labelled figures. Each row pairs a left-column
 * entry with a right-column entry, separated by tabs and ended by CR LF. ReportLabel gives the
 * labels from the fixed id table. AppendReport adds a finished report to a file. SaveReportFolder
 * replaces the folder file atomically, and LoadReportFolder reads it back with a size bound.
 */
#include "storage/Report.h"

#include "storage/FileAppend.h"
#include "storage/FileRead.h"
#include "storage/FileReplace.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>

namespace storage {

namespace {

constexpr std::string_view kLongRule =
    "---------------------------------------------------------------------";    // 69
constexpr std::string_view kShortRule = "------------------------------------"; // 36

struct LabelEntry {
    int id;
    std::string_view label;
};

// Every label is 11 characters and is written as it stands here.
constexpr LabelEntry kLabels[] = {
    {1016, "Leverage___"}, {1018, "Lots_______"}, {1015, "Current Pos"}, {1017, "Take Profit"},
    {1014, "Stop Loss__"}, {1019, "Loss_______"}, {1020, "Profit_____"}, {1024, "Coefficient"},
    {1011, "Commision__"}, {1012, "Swap_______"}, {1013, "Days_______"}, {1045, "Pip's coeff"},
    {1046, "Size of Lot"}, {1029, "Pip's price"}, {1028, "Profit pips"}, {1031, "Loss pips__"},
    {1030, "Profit:Loss"},
};

} // namespace

std::string ReportLabel(int id)
{
    // A linear search of the 17 entries. An id that is not in the table gives an empty label, so
    // its row still starts with ":\t".
    for (const LabelEntry& entry : kLabels) {
        if (entry.id == id) {
            return std::string(entry.label);
        }
    }
    return {};
}

std::string FormatReportDate(const std::tm& local)
{
    // The "C" locale whatever the process locale: English weekday names.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // The format puts a CR LF right after the weekday. The date and time therefore go on a second
    // line of the report, led by a space.
    out << std::put_time(&local, "%A,\r\n date: %d.%m.%Y time: %H:%M:%S ");
    std::string text = out.str();
    // put_time sets the fail bit when it cannot format. That, or a result over 127 bytes, leaves
    // the report with no date at all.
    if (out.fail() || text.size() > 127) {
        return {};
    }
    return text;
}

std::string BuildReportText(std::time_t now, const ReportTexts& texts)
{
    std::string report;
    report += "\r\n";
    report += kLongRule;
    report += "\r\n";
    std::tm local{};
    // localtime_r writes into the caller's tm, not a shared one. When it gives null the date is
    // left out, but the line end after it is still written.
    if (::localtime_r(&now, &local) != nullptr) {
        report += FormatReportDate(local);
    }
    report += "\r\n";
    report += kShortRule;
    report += "\r\n";
    report += texts.comment;
    report += "\r\n";
    report += kShortRule;
    report += "\r\n";
    report += " \r\n";
    // Pairs the columns row by row while both have entries, giving 7 rows of the form
    // "label:\ttext\tlabel:\ttext\r\n".
    for (std::size_t row = 0; row < kReportLeftIds.size(); ++row) {
        report += ReportLabel(kReportLeftIds[row]);
        report += ":\t";
        report += texts.left[row];
        report += "\t";
        report += ReportLabel(kReportRightIds[row]);
        report += ":\t";
        report += texts.right[row];
        report += "\r\n";
    }
    // The right column's rows 7 to 9 have no left partner. Three tabs push their label over toward
    // its column, so row 7 becomes "\t\t\tProfit pips:\t" followed by right[7].
    for (std::size_t row = kReportLeftIds.size(); row < kReportRightIds.size(); ++row) {
        report += "\t\t\t";
        report += ReportLabel(kReportRightIds[row]);
        report += ":\t";
        report += texts.right[row];
        report += "\r\n";
    }
    report += "\t\t\t";
    report += "\r\n";
    report += kLongRule;
    // The report ends on the long rule with no line end. The next report appended starts with its
    // own CR LF, which keeps the two apart.
    return report;
}

bool AppendReport(const std::string& path, const std::string& report, std::string* error)
{
    return AppendToFile(path, report, error);
}

bool SaveReportFolder(const std::string& path, const std::string& folder, std::string* error)
{
    // Only Ok counts as saved: a ReadOnly or a Failed outcome both give false.
    return ReplaceFileAtomically(path, folder, error) == ReplaceOutcome::Ok;
}

std::string LoadReportFolder(const std::string& path)
{
    std::string bytes;
    // Asks for one byte past the limit so that a longer file shows up as too long. A file of 5000
    // bytes reads as 4097, fails the size check, and is rejected rather than cut to 4096.
    if (ReadFileBytes(path, bytes, kReportFolderReadBytes + 1) != ReadOutcome::Ok ||
        bytes.size() > kReportFolderReadBytes)
        return {};
    // No path holds a zero byte: a file with one is damaged, and counts as none
    // (cut at the zero byte, it could name a folder above the one it held).
    if (bytes.find('\0') != std::string::npos)
        return {};
    // Strips one line end only. "dir\n\n" gives "dir\n", and a lone "\r" with no LF after it is
    // kept.
    if (!bytes.empty() && bytes.back() == '\n') {
        bytes.pop_back();
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
    }
    return bytes;
}

} // namespace storage
