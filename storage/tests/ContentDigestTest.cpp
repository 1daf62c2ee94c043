// The change detector: one content gives one digest however it is cut into
// pieces (a file is read in pieces, and compared later with its whole bytes),
// and a change of one byte, or of the length, gives another.
#include "storage/ContentDigest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

TEST(ContentDigest, IsTheSameForAnyCutAndChangesWithAnyByte)
{
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        bytes += static_cast<char>(i * 37);
    }
    const storage::ContentDigest whole = storage::DigestOf(bytes);
    for (std::size_t first = 0; first <= bytes.size(); ++first) {
        for (const std::size_t second : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            const std::size_t cut = std::min(bytes.size(), first + second);
            storage::DigestBuilder builder;
            builder.Add(std::string_view(bytes).substr(0, first));
            builder.Add(std::string_view(bytes).substr(first, cut - first));
            builder.Add(std::string_view(bytes).substr(cut));
            ASSERT_EQ(builder.Result(), whole) << first << " " << second;
        }
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string changed = bytes;
        changed[i] = static_cast<char>(changed[i] ^ 1);
        EXPECT_NE(storage::DigestOf(changed), whole) << i;
    }
    EXPECT_NE(storage::DigestOf(bytes + '\0'), whole);
    EXPECT_NE(storage::DigestOf(""), storage::DigestOf(std::string(1, '\0')));
}

} // namespace
