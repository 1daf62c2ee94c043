// Helpers for the file tests: a fresh folder per test (TempFolder, made
// under the run's private data home), whole-file reads and writes, and a file
// size limit to make writes fail at a chosen byte.
#pragma once

#include "TempFolder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
// Puts a Unix socket at `path`: a folder entry that no open() can open.
void MakeSocket(const std::string& path);
bool IsDirectory(const std::string& path);
// Names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder);
// Root reads and writes past permission bits, so permission cases are skipped.
bool RunningAsRoot();

// While it lives, permission bits bind this process even when it runs as root:
// the capabilities that override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH,
// CAP_FOWNER) are taken out of its effective set, and put back at the end.
// Does nothing for a process without them.
class PermissionsApply {
  public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

  private:
    unsigned m_effective[2] = {};
    bool m_changed = false;
};

// While it lives, a write past byte `limit` of any file fails (EFBIG).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long long m_oldSoft;
};

} // namespace qvtest
