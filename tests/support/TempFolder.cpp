/*
 * Makes and clears temporary folders for the tests. TempBase picks the folder they go under: a
 * base set by SetTempBase, else an absolute TMPDIR, else /tmp; MemoryTempBase prefers /dev/shm
 * when it can be written and entered. TempFolder creates a unique folder with mkdtemp and removes
 * it with its contents on destruction; EmptyFolder removes what is inside a folder but keeps the
 * folder. Both first give the owner back every permission, and both ignore errors.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qvtest {

namespace {

std::string& SetBase()
{
    // Stays empty until SetTempBase is called; empty means no base is set.
    static std::string base;
    return base;
}

// Gives the owner every permission on `path` and, for a folder, on all that
// is inside it, so that everything can be removed.
void GiveBackPermissions(const fs::path& path)
{
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    // A link to a folder is not walked into.
    if (!fs::is_directory(fs::symlink_status(path, ec))) {
        return;
    }
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code entryEc;
        if (!it->is_symlink(entryEc)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, entryEc);
        }
    }
}

} // namespace

std::string TempBase()
{
    if (!SetBase().empty()) {
        return SetBase();
    }
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR is ignored: "tmp" gives "/tmp", while "/var/tmp" is used as it is.
    return tmp != nullptr && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

void SetTempBase(std::string base)
{
    SetBase() = std::move(base);
}

std::string MemoryTempBase()
{
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0
               ? std::string("/dev/shm")
               : TempBase();
}

void EmptyFolder(const std::string& folder)
{
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code removeEc;
        // A file goes at once, whatever its permissions; a folder may need
        // them back first.
        if (entry.is_directory(removeEc) && !entry.is_symlink(removeEc)) {
            GiveBackPermissions(entry.path());
            fs::remove_all(entry.path(), removeEc);
        } else {
            fs::remove(entry.path(), removeEc);
        }
    }
}

TempFolder::TempFolder(std::string_view prefix, const std::string& base)
{
    // mkdtemp replaces the six X's in place, e.g. base "/tmp" and prefix "calc" give
    // "/tmp/calc-a1B2c3".
    std::string pattern = base + "/" + std::string(prefix) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder under " + base);
    }
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // Permissions come back first, so parts a test made read-only do not stop the removal.
    GiveBackPermissions(m_path);
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

} // namespace qvtest
