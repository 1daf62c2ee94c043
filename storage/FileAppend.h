// Appending to a file: the report, added to the end of the file the trader
// chose, all of it or nothing.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// Appends `bytes` to the end of a regular file (creating it when missing,
// where a link points), flushed to disk. On any failure the file is left as it
// was: the bytes that got in are cut off again, and a file this call created
// is removed. A FIFO, device or folder is not written: false.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

} // namespace storage
