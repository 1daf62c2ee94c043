// The data folder and the two small state files:
//   "pos.dat"  - the main window's top-left corner, "%i\r\n%i\r\n";
//   "data.dat" - chosen template, always-on-top, panel hidden, a 10-byte record.
// The data folder is <data home>/brindlecove/marvex/, where the data home is
// $XDG_DATA_HOME when it is set to an absolute path, or else ~/.local/share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

// Full path of a file in the data folder; creates the folders when missing,
// but only below a folder that is there: the data home itself may be made
// (mode 0700, with the levels between a home and its data home), a user's
// home never, nor the folder that should hold $XDG_DATA_HOME. The levels
// below the data home are private too (0700). A folder that cannot be
// created is not reported here: the file operations on the path then fail,
// and say which folder is missing and why.
std::string GetDataFilePath(const std::string& fileName);
// The data folder itself, with a trailing '/'. Creates nothing.
std::string GetDataFolder();

// --- "pos.dat" ---------------------------------------------------------------
// The reader looks at no more than this many bytes of the file.
inline constexpr std::size_t kWindowPosReadBytes = 25;

// The text "%i\r\n%i\r\n".
std::string FormatWindowPos(int left, int top);
// Reads the first kWindowPosReadBytes bytes of `bytes`, up to the first zero
// byte: left = the value of the text before the first CR LF (all of it when
// there is none), top = the value of the text after it up to the next CR LF
// or the end (empty, so 0, when there is no CR LF).
void ParseWindowPosText(std::string_view bytes, int& left, int& top);

// Replaces the file atomically. False (and `error` says why) when nothing was
// written; the old file is then untouched.
bool SaveWindowPos(const std::string& path, int left, int top, std::string* error = nullptr);
// False (left and top untouched) when the file cannot be opened or read.
bool LoadWindowPos(const std::string& path, int& left, int& top);

// --- "data.dat" --------------------------------------------------------------
// The record is the first 10 bytes of the zero-terminated text
// "%i\r\n%i\r\n%i\r\n" of the index, 1/0 for top-most and 1/0 for panel
// hidden: a one-character index is followed by a zero byte, a two-character
// index fills the 10 bytes exactly, a three- or four-character index loses the
// final LF or CR LF. An index of five or more characters (10000 and up,
// -1000 and below) would lose a value in 10 bytes, so its record is the whole
// text, 13 to 19 bytes; its first 10 bytes are still the 10-byte record.
std::string FormatStateData(int templateIndex, bool topMost, bool panelHidden);

// The reader looks at no more than this many bytes of the file (the longest
// record, for the index -2147483648).
inline constexpr std::size_t kStateDataReadBytes = 19;

// Reads a record from the start of `bytes` (the file's first bytes): up to the
// first zero byte, then the record's length: 10 bytes, or the whole text when
// the first line holds five or more characters; bytes after the record are
// left over from an older, longer file and are not looked at.
// Lines are split at CR LF; a line runs to the next CR LF or to the end of the
// record, and a line the record does not reach reads as empty, so 0:
// index = line 1, top-most = line 2 is not 0, panel hidden = line 3 is not 0.
void ParseStateDataText(std::string_view bytes, int& templateIndex, bool& topMost,
                        bool& panelHidden);

// An older, longer "data.dat" keeps this many of its bytes at a save, the
// record included.
inline constexpr std::size_t kStateDataKeptBytes = 4096;

// Writes the record over the start of the file's content (creating the file
// when missing), so bytes beyond the record in an older, longer file stay in
// place, up to kStateDataKeptBytes in all. The file is replaced atomically,
// as SaveWindowPos does. False (and `error` says why) when nothing was
// written; the old file is then untouched.
bool SaveStateData(const std::string& path, int templateIndex, bool topMost, bool panelHidden,
                   std::string* error = nullptr);
// When the file cannot be opened or read: index 0, top-most true, panel hidden
// untouched, and false. Otherwise the values of ParseStateDataText and true.
bool LoadStateData(const std::string& path, int& templateIndex, bool& topMost, bool& panelHidden);

// The C library's atoi on a text, without its undefined overflow: leading
// white space (space, tab, CR, LF, VT, FF) skipped, an optional sign, then the
// digits up to the first other character; no digits give 0; values beyond
// the int range give the nearest end of the range.
int AtoiText(std::string_view text);

} // namespace storage
