// The save dialog of "Save": which file the report is appended to.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace app {

// Runs the save dialog: text files and all files, the extension "txt" added to
// a name typed without one, no question for an existing file (the report is
// appended), named "*.txt" and opened in the folder of the last report saved
// (kept in `folderFile`, see RememberReportFolder), or in the nearest folder
// above it that still exists; in the working folder before any report was
// saved. A name with a wildcard is a pattern, not a file: the dialog opens
// again with it. The chosen path as the file system's bytes, or nothing when
// the dialog was cancelled.
std::optional<std::string> AskReportFile(QWidget* owner, const std::string& folderFile);

// Keeps the folder of `reportPath` in `folderFile` as the one the next save
// dialog opens in, in this run and the next. False when it could not be kept.
bool RememberReportFolder(const std::string& folderFile, const std::string& reportPath);

} // namespace app
