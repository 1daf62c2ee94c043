/*
 * Whole-file reads and writes, folder checks and two scoped guards for the file tests.
 * PermissionsApply clears the permission-override capabilities from the calling thread's effective
 * set. It saves the old words and restores them on destruction only if it changed them.
 * FileSizeLimit lowers the soft RLIMIT_FSIZE and puts the old soft value back. Each guard restores
 * state in its destructor, so it must outlive the code it constrains.
 */
#include "TestFiles.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qvtest {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // symlink_status does not follow links, so a dangling symlink counts as present; with the
    // error code, a failed lookup yields false instead of throwing.
    return fs::exists(fs::symlink_status(path, ec));
}

void MakeSocket(const std::string& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) {
        throw std::runtime_error("socket path too long: " + path);
    }
    // copy leaves the last byte as the zeroed terminator; the size check above rejects any path
    // that would reach it, e.g. a 108-byte sun_path takes at most 107 characters.
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    // The socket is closed right after binding: the bound name stays behind as a folder entry,
    // which is all the tests need.
    if (fd >= 0) {
        ::close(fd);
    }
    if (!bound) {
        throw std::runtime_error("cannot make a socket at " + path);
    }
}

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

namespace {

// The kernel's capability sets of the calling thread (version 3: two words).
bool Capabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsApply::PermissionsApply()
{
    __user_cap_data_struct data[2] = {};
    // When capget fails, nothing is changed and m_changed stays false, so the destructor does
    // nothing.
    if (!Capabilities(data)) {
        return;
    }
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Each 32-bit word holds 32 capabilities: cap / 32 picks the word, cap % 32 the bit; e.g.
        // CAP_FOWNER (3) clears bit 3 of word 0.
        data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    if (!SetCapabilities(data)) {
        throw std::runtime_error("cannot drop the capabilities that override permissions");
    }
    m_changed = true;
}

PermissionsApply::~PermissionsApply()
{
    __user_cap_data_struct data[2] = {};
    if (m_changed && Capabilities(data)) {
        data[0].effective = m_effective[0];
        data[1].effective = m_effective[1];
        SetCapabilities(data);
    }
}

FileSizeLimit::FileSizeLimit(std::size_t limit)
{
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    m_oldSoft = lim.rlim_cur;
    // Only the soft limit moves and the hard limit is kept, so the destructor can raise the soft
    // limit back.
    lim.rlim_cur = limit;
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) {
        throw std::runtime_error("cannot set the file size limit");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = m_oldSoft;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

} // namespace qvtest
