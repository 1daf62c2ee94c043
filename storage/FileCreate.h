// Creating a new file, which never replaces anything (the backup copy of the
// template file, the file of unsaved templates), and the permission bits such
// a copy takes over.
#pragma once

#include <string>
#include <string_view>

namespace storage {

enum class CreateOutcome {
    Created,
    Exists, // something is already at the path; it is left as it is
    Failed, // a partly written file has been removed again
};
// Creates a new file holding `bytes`, flushed to disk; never replaces anything.
// The file is created with the permission bits `mode` less the umask, so a
// copy of a private file is private from its first byte.
CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes,
                            std::string* error = nullptr, unsigned mode = 0666);

// The permission bits (07777) of the file a path names, links followed. False
// when there is nothing to examine at the path.
bool FilePermissions(const std::string& path, unsigned& mode);

} // namespace storage
