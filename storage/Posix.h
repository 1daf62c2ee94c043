// The system calls under storage's file operations, for storage's own files
// only (no other folder includes it; FolderLock.h holds its descriptor): a
// descriptor that closes itself, open, read and write carried on after an
// interruption, the folder and name of a path, and following links. The
// program's own code opens a file nowhere but through OpenFile here (Qt's
// file dialog keeps its settings itself).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace storage::posix {

// Owns one open file descriptor and closes it once: at Close(), which reports
// the result (a delayed write error can show there), or when it goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes the one held and takes `fd`.
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    // Gives up ownership of the descriptor.
    int Release() { return std::exchange(m_fd, -1); }
    // 0, or -1 with errno set; closing a closed owner does nothing.
    int Close();

  private:
    int m_fd;
};

// ::open with O_CLOEXEC, continued after an interruption. -1 with errno set.
int OpenFile(const std::string& path, int flags, mode_t mode = 0);

// ::read, continued after an interruption: the number of bytes read (0 at
// the end of the file), or -1 with errno set.
ssize_t ReadSome(int fd, char* buffer, std::size_t size);

// Writes every byte, continuing after short writes and interruptions.
// False with errno set when the system refused a byte.
bool WriteAll(int fd, std::string_view bytes);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
// The name after the last '/'.
std::string NameOf(const std::string& path);

// The most links followed one after the other: the kernel's own limit
// (Linux's MAXSYMLINKS), so that a file read through a chain of links can be
// replaced through it too.
inline constexpr int kMaxLinks = 40;

// Follows symbolic links from `path` until it names something that is not a
// link, or nothing at all (the file a dangling link would create). False with
// `err` set when a link cannot be read or the chain is longer than kMaxLinks.
bool FollowLinks(const std::string& path, std::string& target, int& err);

// Flushes the folder entry of a renamed file. A failure here does not undo
// the rename, which has already taken effect, so it is not reported.
void SyncFolderOf(const std::string& path);

} // namespace storage::posix
