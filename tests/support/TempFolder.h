// The one maker of temporary folders, for the tests, the fuzz targets and the
// benchmarks alike. Plain C++: no test framework.
#pragma once

#include <string>
#include <string_view>

namespace qvtest {

// Where new temporary folders go: the folder SetTempBase named, else $TMPDIR,
// else /tmp.
std::string TempBase();
// Puts every later temporary folder of this process under `base` (the test
// main's private data home).
void SetTempBase(std::string base);
// A folder held in memory when the system has one (/dev/shm), else
// TempBase(): for a program that writes files for every input.
std::string MemoryTempBase();

// Removes everything inside `folder` and keeps the folder; permissions taken
// away (a folder made unreadable, a file made read-only) are given back first.
void EmptyFolder(const std::string& folder);

// A new empty folder "<base>/<prefix>-XXXXXX", removed with everything in it
// when the object goes. Throws std::runtime_error when it cannot be made.
class TempFolder {
  public:
    explicit TempFolder(std::string_view prefix = "qv", const std::string& base = TempBase());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(std::string_view name) const { return m_path + "/" + std::string(name); }
    // Removes everything inside, keeping the folder.
    void Empty() const { EmptyFolder(m_path); }

  private:
    std::string m_path;
};

} // namespace qvtest
