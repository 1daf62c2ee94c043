// The data folder and the two small state files:
//   "pos.dat"  - the main window's top-left corner, "%i\r\n%i\r\n";
//   "data.dat" - chosen template, always-on-top, panel hidden, a 10-byte record.
// The data folder is <data home>/brindlecove/marvex/, where the data home is
// $XDG_DATA_HOME, or ~/.local/share when that is unset or empty.
#pragma once

#include <string>

namespace storage {

// Full path of a file in the data folder; creates the folders when missing.
std::string GetDataFilePath(const std::string& fileName);
// The data folder itself, with a trailing '/'.
std::string GetDataFolder();

// Replaces the file atomically. False when nothing was written.
bool SaveWindowPos(const std::string& path, int left, int top);
// False (left and top untouched) when the file cannot be opened.
bool LoadWindowPos(const std::string& path, int& left, int& top);

// Writes the 10-byte record over the start of the file without emptying it.
// False when nothing was written.
bool SaveStateData(const std::string& path, int templateIndex, bool topMost, bool panelHidden);
// When the file cannot be opened: index 0, top-most true, panel hidden
// untouched, and false.
bool LoadStateData(const std::string& path, int& templateIndex, bool& topMost, bool& panelHidden);

// The C library's atoi on a byte range, without its undefined overflow:
// leading white space skipped, optional sign, digits; saturates at the int range.
int AtoiText(const std::string& text);

} // namespace storage
