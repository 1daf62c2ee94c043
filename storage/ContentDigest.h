// What a file held, kept to tell later whether it changed.
#pragma once

#include <cstdint>
#include <string_view>

namespace storage {

// A change detector, not a cryptographic hash: it tells accidental changes
// apart, but anyone can make two contents match it on purpose.
// The length and a 128-bit mix of the bytes.
struct ContentDigest {
    std::uint64_t size = 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const ContentDigest&) const = default;
};

// Builds the digest of bytes given in any number of pieces: the pieces of one
// content give the same digest however they are cut.
class DigestBuilder {
  public:
    void Add(std::string_view bytes);
    ContentDigest Result() const;

  private:
    void Mix(std::uint64_t word);
    std::uint64_t m_size = 0;
    std::uint64_t m_a = 0x243F6A8885A308D3u;
    std::uint64_t m_b = 0x13198A2E03707344u;
    unsigned char m_pending[8] = {};
    unsigned m_pendingCount = 0;
};

ContentDigest DigestOf(std::string_view bytes);

} // namespace storage
