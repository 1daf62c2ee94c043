// The text report of the figures on the screen, appended to a file the
// trader chooses.
#pragma once

#include <array>
#include <cstddef>
#include <ctime>
#include <string>

namespace storage {

// The 11-character label of a report field ("Leverage___", "Commision__", ...);
// empty for any other id.
std::string ReportLabel(int id);

// Left column: main window fields 1016, 1018, 1015, 1017, 1014, 1019, 1020.
inline constexpr std::array<int, 7> kReportLeftIds = {1016, 1018, 1015, 1017, 1014, 1019, 1020};
// Right column: panel fields 1024, 1011, 1012, 1013, 1045, 1046, 1029, 1028, 1031, 1030.
inline constexpr std::array<int, 10> kReportRightIds = {1024, 1011, 1012, 1013, 1045,
                                                        1046, 1029, 1028, 1031, 1030};

struct ReportTexts {
    std::string comment;               // text of the comments box 1032
    std::array<std::string, 7> left;   // in the order of kReportLeftIds
    std::array<std::string, 10> right; // in the order of kReportRightIds
};

// The date line "%A,\r\n date: %d.%m.%Y time: %H:%M:%S " of a local time, in
// the "C" locale whatever the process locale.
std::string FormatReportDate(const std::tm& local);

// The whole report for a moment in time (converted to local time).
std::string BuildReportText(std::time_t now, const ReportTexts& texts);

// Appends the report's bytes to the file, creating it when missing. False when
// the file could not be opened or written; `error` then says why.
bool AppendReport(const std::string& path, const std::string& report, std::string* error = nullptr);

// --- The folder of the last report -------------------------------------------
// The save dialog opens where the last report was saved, across runs: the
// folder's path is kept in a small file of the data folder, as its bytes and
// nothing else.
inline constexpr const char* kReportFolderFile = "reportdir.dat";
// The reader looks at no more than this many bytes (a path longer than the
// system's limit counts as none).
inline constexpr std::size_t kReportFolderReadBytes = 4096;

// Replaces the file atomically with the folder's path. False (and `error`
// says why) when nothing was written.
bool SaveReportFolder(const std::string& path, const std::string& folder,
                      std::string* error = nullptr);
// The folder kept in the file: its bytes, less one line end a hand edit may
// have left (LF or CR LF). Empty when there is none: no file, an unreadable
// or empty one, one longer than kReportFolderReadBytes, or a damaged one that
// holds a zero byte (which no path does).
std::string LoadReportFolder(const std::string& path);

} // namespace storage
