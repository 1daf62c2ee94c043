#include "storage/DataFiles.h"

#include "storage/FileRead.h"
#include "storage/FileReplace.h"
#include "storage/IntText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

constexpr std::string_view kCrLf = "\r\n";
// Length of the record that the 10-byte format holds whole or cut.
constexpr std::size_t kStateRecordBytes = 10;
// A first line this long no longer fits the 10-byte record.
constexpr std::size_t kLongIndexChars = 5;

std::string_view UpToZeroByte(std::string_view text)
{
    const std::size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

// Line `number` (0 = the first) of a CR LF separated text. A line runs to the
// next CR LF or to the end of the text; a line after the last CR LF that the
// text does not reach is empty.
std::string_view LineOf(std::string_view text, int number)
{
    std::size_t start = 0;
    for (int i = 0; i < number; ++i) {
        const std::size_t end = text.find(kCrLf, start);
        if (end == std::string_view::npos) {
            return {};
        }
        start = end + kCrLf.size();
    }
    const std::size_t end = text.find(kCrLf, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool IsAtoiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The data home, and the folder above it that must be there already for
// anything to be made: a user's home is never made, nor what should hold
// $XDG_DATA_HOME.
struct DataHomePlace {
    std::string path;
    std::string mustExist;
};

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

DataHomePlace DataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        std::string path = WithoutTrailingSlashes(xdg);
        const std::size_t slash = path.rfind('/');
        return {path, slash == 0 ? std::string("/") : path.substr(0, slash)};
    }
    std::string home;
    bool found = false;
    const char* env = std::getenv("HOME");
    if (env != nullptr && env[0] != '\0') {
        home = env;
        found = true;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        home = pw->pw_dir;
        found = true;
    }
    while (!home.empty() && home.back() == '/') {
        home.pop_back();
    }
    // With no home at all the folder is relative to the working directory.
    if (!found) {
        return {".local/share", "."};
    }
    return {home + "/.local/share", home.empty() ? std::string("/") : home};
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int AtoiText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsAtoiSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's end of the range so INT_MIN fits.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        value = negative ? value * 10 - digit : value * 10 + digit;
        if (value > INT_MAX) {
            return INT_MAX;
        }
        if (value < INT_MIN) {
            return INT_MIN;
        }
    }
    return static_cast<int>(value);
}

std::string GetDataFolder()
{
    const std::string home = DataHome().path;
    return (home == "/" ? home : home + "/") + "brindlecove/marvex/";
}

std::string GetDataFilePath(const std::string& fileName)
{
    const DataHomePlace home = DataHome();
    const std::string folder = GetDataFolder();
    // Only below a folder that is there: a home that is missing stays missing.
    if (IsFolder(home.mustExist)) {
        // Every missing level, private: up to the data home, as the XDG rules
        // ask, and the calculator's own below it, which nobody else needs to
        // read or search, whatever the data home allows. One that exists is
        // left as it is.
        for (std::size_t slash = folder.find('/', home.mustExist.size() + 1);
             slash != std::string::npos; slash = folder.find('/', slash + 1)) {
            const std::string level = folder.substr(0, slash);
            if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
                break;
            }
        }
    }
    return folder + fileName;
}

// --- "pos.dat" ---------------------------------------------------------------

std::string FormatWindowPos(int left, int top)
{
    return IntText(left) + "\r\n" + IntText(top) + "\r\n";
}

void ParseWindowPosText(std::string_view bytes, int& left, int& top)
{
    const std::string_view text = UpToZeroByte(bytes.substr(0, kWindowPosReadBytes));
    left = AtoiText(LineOf(text, 0));
    top = AtoiText(LineOf(text, 1));
}

bool SaveWindowPos(const std::string& path, int left, int top, std::string* error)
{
    return ReplaceFileAtomically(path, FormatWindowPos(left, top), error) == ReplaceOutcome::Ok;
}

bool LoadWindowPos(const std::string& path, int& left, int& top)
{
    std::string bytes;
    if (ReadFileBytes(path, bytes, kWindowPosReadBytes) != ReadOutcome::Ok) {
        return false;
    }
    ParseWindowPosText(bytes, left, top);
    return true;
}

// --- "data.dat" --------------------------------------------------------------

std::string FormatStateData(int templateIndex, bool topMost, bool panelHidden)
{
    const std::string index = IntText(templateIndex);
    std::string text =
        index + "\r\n" + (topMost ? "1" : "0") + "\r\n" + (panelHidden ? "1" : "0") + "\r\n";
    if (index.size() >= kLongIndexChars) {
        return text;
    }
    // The first 10 bytes of the zero-terminated text.
    text.resize(kStateRecordBytes, '\0');
    return text;
}

void ParseStateDataText(std::string_view bytes, int& templateIndex, bool& topMost,
                        bool& panelHidden)
{
    std::string_view text = UpToZeroByte(bytes.substr(0, kStateDataReadBytes));
    const std::size_t firstEnd = text.find(kCrLf);
    const bool longIndex = firstEnd != std::string_view::npos && firstEnd >= kLongIndexChars;
    text = text.substr(0, longIndex ? firstEnd + 8 : kStateRecordBytes);
    templateIndex = AtoiText(LineOf(text, 0));
    topMost = AtoiText(LineOf(text, 1)) != 0;
    panelHidden = AtoiText(LineOf(text, 2)) != 0;
}

bool SaveStateData(const std::string& path, int templateIndex, bool topMost, bool panelHidden,
                   std::string* error)
{
    // The record goes over the start of the old content, which is kept
    // beyond it, and the whole is replaced at once: a failure part-way leaves
    // the old file as it was, never an empty or half-written one.
    std::string bytes = FormatStateData(templateIndex, topMost, panelHidden);
    std::string old;
    if (ReadFileBytes(path, old, kStateDataKeptBytes) == ReadOutcome::Ok &&
        old.size() > bytes.size()) {
        bytes += std::string_view(old).substr(bytes.size());
    }
    return ReplaceFileAtomically(path, bytes, error) == ReplaceOutcome::Ok;
}

bool LoadStateData(const std::string& path, int& templateIndex, bool& topMost, bool& panelHidden)
{
    std::string bytes;
    if (ReadFileBytes(path, bytes, kStateDataReadBytes) != ReadOutcome::Ok) {
        templateIndex = 0;
        topMost = true;
        return false;
    }
    ParseStateDataText(bytes, templateIndex, topMost, panelHidden);
    return true;
}

} // namespace storage
