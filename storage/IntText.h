// Decimal text of an integer, independent of the process locale: the
// figures of the state files, the numbers in file names ("template.dat.bak.2",
// a temporary file's process id) and in messages.
#pragma once

#include <charconv>
#include <string>

namespace storage {

inline std::string IntText(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace storage
