#include "templates/TemplateFile.h"

#include "storage/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tmpl {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Splits text given in pieces into lines as ParseTemplateText does, keeping
// only the unfinished last line between pieces.
class LineSplitter {
  public:
    explicit LineSplitter(TemplateList& list) : m_list(list) {}

    void Add(std::string_view piece)
    {
        if (m_ended) {
            return;
        }
        const std::size_t zero = piece.find('\0');
        if (zero != std::string_view::npos) {
            piece = piece.substr(0, zero);
            m_ended = true;
            m_dropsBytes = true;
        }
        std::size_t pos = 0;
        for (std::size_t lf; (lf = piece.find('\n', pos)) != std::string_view::npos; pos = lf + 1) {
            std::string_view part = piece.substr(pos, lf - pos);
            if (m_partial.empty()) {
                EndLine(std::string(StripCr(part)));
            } else {
                m_partial.append(part);
                if (!m_partial.empty() && m_partial.back() == '\r') {
                    m_partial.pop_back();
                }
                EndLine(std::move(m_partial));
                m_partial.clear();
            }
        }
        m_partial.append(piece.substr(pos));
    }

    // True when text after the last line end (or a zero byte) was dropped.
    bool DropsBytes() const { return m_dropsBytes || !m_partial.empty(); }
    bool AnyLineEnd() const { return m_anyLineEnd; }

  private:
    static std::string_view StripCr(std::string_view part)
    {
        if (!part.empty() && part.back() == '\r') {
            part.remove_suffix(1);
        }
        return part;
    }
    void EndLine(std::string line)
    {
        m_anyLineEnd = true;
        m_list.push_back(std::move(line));
    }

    TemplateList& m_list;
    std::string m_partial;
    bool m_ended = false;
    bool m_dropsBytes = false;
    bool m_anyLineEnd = false;
};

std::uint64_t RotateLeft(std::uint64_t x, unsigned r)
{
    return (x << r) | (x >> (64 - r));
}

} // namespace

const std::string_view kDefaultTemplates =
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|\r\n"
    "EURUSD: Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|\r\n"
    "EURCHF: Leverage 150|150|0.5|200|300|/1.2432|0.00025|-0.00030|1|10000|1000|\r\n";

bool ParseTemplateText(std::string_view text, TemplateList& list)
{
    list.clear();
    LineSplitter splitter(list);
    splitter.Add(text);
    return splitter.AnyLineEnd();
}

std::string TemplateFileText(const TemplateList& list)
{
    std::size_t size = 0;
    for (const std::string& line : list) {
        size += line.size() + kCrLf.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : list) {
        text += line;
        text += kCrLf;
    }
    return text;
}

// --- Digests -------------------------------------------------------------------

void DigestBuilder::Mix(std::uint64_t word)
{
    m_a = (m_a ^ word) * 0x9E3779B97F4A7C15u;
    m_a ^= m_a >> 29;
    m_b = RotateLeft(m_b + word * 0xC2B2AE3D27D4EB4Fu, 31) * 0x165667B19E3779F9u;
}

void DigestBuilder::Add(std::string_view bytes)
{
    m_size += bytes.size();
    while (m_pendingCount != 0 && !bytes.empty()) {
        m_pending[m_pendingCount++] = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        if (m_pendingCount == 8) {
            std::uint64_t word;
            std::memcpy(&word, m_pending, 8);
            Mix(word);
            m_pendingCount = 0;
        }
    }
    while (bytes.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data(), 8);
        Mix(word);
        bytes.remove_prefix(8);
    }
    for (const char c : bytes) {
        m_pending[m_pendingCount++] = static_cast<unsigned char>(c);
    }
}

ContentDigest DigestBuilder::Result() const
{
    DigestBuilder last = *this;
    std::uint64_t tail = 0;
    std::memcpy(&tail, m_pending, m_pendingCount);
    last.Mix(tail);
    last.Mix(m_size);
    return {m_size, last.m_a ^ (last.m_a >> 31), last.m_b ^ (last.m_b >> 33)};
}

ContentDigest DigestOf(std::string_view bytes)
{
    DigestBuilder builder;
    builder.Add(bytes);
    return builder.Result();
}

ContentDigest ListDigest(const TemplateList& list)
{
    DigestBuilder builder;
    for (const std::string& line : list) {
        builder.Add(line);
        builder.Add(kCrLf);
    }
    return builder.Result();
}

// --- Reading and writing --------------------------------------------------------

TemplateFileRead ReadTemplateFile(const std::string& path, TemplateList& list)
{
    list.clear();
    TemplateFileRead read;
    int fd;
    do {
        // Non-blocking, so that a pipe or device at the path cannot hold up
        // the open; anything but a regular file is refused below.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        read.missing = err == ENOENT || err == ENOTDIR;
        read.error = storage::FileErrorText(path, "cannot open", err);
        return read;
    }
    const auto fail = [&](LoadStatus status, std::string error) {
        ::close(fd);
        list.clear();
        list.shrink_to_fit();
        read.status = status;
        read.error = std::move(error);
        return read;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return fail(LoadStatus::Unreadable, storage::FileErrorText(path, "cannot examine", errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(LoadStatus::Unreadable, path + ": not a regular file");
    }
    const std::string tooLarge = path + ": larger than " +
                                 storage::IntText(kTemplateFileSizeLimit >> 20) +
                                 " MiB, the most a template file may hold";
    if (static_cast<std::uint64_t>(st.st_size) > kTemplateFileSizeLimit) {
        return fail(LoadStatus::TooLarge, tooLarge);
    }

    // In pieces: the templates are the only copy of the text kept.
    LineSplitter splitter(list);
    DigestBuilder digest;
    // A piece as large as the file (one more byte sees it grow), at most 1 MiB.
    const auto pieceSize = std::clamp<std::uint64_t>(static_cast<std::uint64_t>(st.st_size) + 1,
                                                     4096, std::uint64_t{1} << 20);
    std::string piece(static_cast<std::size_t>(pieceSize), '\0');
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(LoadStatus::Unreadable, storage::FileErrorText(path, "cannot read", errno));
        }
        if (n == 0) {
            break;
        }
        total += static_cast<std::uint64_t>(n);
        if (total > kTemplateFileSizeLimit) {
            return fail(LoadStatus::TooLarge, tooLarge);
        }
        const std::string_view bytes(piece.data(), static_cast<std::size_t>(n));
        digest.Add(bytes);
        splitter.Add(bytes);
    }
    ::close(fd);
    read.digest = digest.Result();
    read.dropsBytes = splitter.DropsBytes();
    if (list.empty()) {
        read.status = LoadStatus::NoTemplate;
        read.error = path + ": holds no template line";
    } else {
        read.status = LoadStatus::Loaded;
    }
    return read;
}

LoadStatus CreateDefaultTemplates(const std::string& path, TemplateList& list)
{
    // The default text can always be written again, so the first run does not
    // wait for it to reach the disk.
    const bool created = storage::ReplaceFileAtomically(path, kDefaultTemplates, nullptr, false);
    ParseTemplateText(kDefaultTemplates, list);
    return created ? LoadStatus::Created : LoadStatus::CreateFailed;
}

LoadStatus LoadTemplates(const std::string& path, TemplateList& list)
{
    const TemplateFileRead read = ReadTemplateFile(path, list);
    return read.missing ? CreateDefaultTemplates(path, list) : read.status;
}

bool SaveTemplates(const std::string& path, const TemplateList& list, std::string* error)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].find_first_of(std::string_view("\n\0", 2)) != std::string::npos) {
            if (error != nullptr) {
                *error = path + ": template " + storage::IntText(static_cast<long long>(i) + 1) +
                         " holds a line break or a zero byte and cannot be stored";
            }
            return false;
        }
    }
    return storage::ReplaceFileAtomically(path, TemplateFileText(list), error);
}

} // namespace tmpl
