/*
 * Computes a ContentDigest by feeding bytes through DigestBuilder: Add cuts them into 8-byte words
 * in this machine's byte order, carrying up to seven leftover bytes in m_pending between calls,
 * and Mix folds each word into two separately mixed 64-bit lanes. Result works on a copy, so more
 * bytes can still be added afterwards.
 */
#include "storage/ContentDigest.h"

#include <algorithm>
#include <cstring>

namespace storage {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, unsigned r)
{
    // `r` must be 1 to 63, since 0 would shift by 64; only 31 is passed here.
    return (x << r) | (x >> (64 - r));
}

} // namespace

void DigestBuilder::Mix(std::uint64_t word)
{
    m_a = (m_a ^ word) * 0x9E3779B97F4A7C15u;
    m_a ^= m_a >> 29;
    m_b = RotateLeft(m_b + word * 0xC2B2AE3D27D4EB4Fu, 31) * 0x165667B19E3779F9u;
}

void DigestBuilder::Add(std::string_view bytes)
{
    if (bytes.empty()) {
        return;
    }
    m_size += bytes.size();
    if (m_pendingCount != 0) {
        // First fill the word that the last piece left unfinished.
        const std::size_t take = std::min<std::size_t>(8 - m_pendingCount, bytes.size());
        std::memcpy(m_pending + m_pendingCount, bytes.data(), take);
        m_pendingCount += static_cast<unsigned>(take);
        bytes.remove_prefix(take);
        if (m_pendingCount < 8) {
            return;
        }
        std::uint64_t word;
        std::memcpy(&word, m_pending, 8);
        Mix(word);
        m_pendingCount = 0;
    }
    while (bytes.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data(), 8);
        Mix(word);
        bytes.remove_prefix(8);
    }
    if (!bytes.empty()) {
        std::memcpy(m_pending, bytes.data(), bytes.size());
        m_pendingCount = static_cast<unsigned>(bytes.size());
    }
}

ContentDigest DigestBuilder::Result() const
{
    DigestBuilder last = *this;
    std::uint64_t tail = 0;
    std::memcpy(&tail, m_pending, m_pendingCount);
    last.Mix(tail);
    // Mixing the length after the zero-padded tail keeps "ab" and "ab\0" apart, though their tail
    // words match.
    last.Mix(m_size);
    return {m_size, last.m_a ^ (last.m_a >> 31), last.m_b ^ (last.m_b >> 33)};
}

ContentDigest DigestOf(std::string_view bytes)
{
    DigestBuilder builder;
    builder.Add(bytes);
    return builder.Result();
}

} // namespace storage
