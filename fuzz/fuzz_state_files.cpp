// Fuzzes the readers of "pos.dat" and "data.dat" on the bytes of a file.
//
// Checks, for any bytes:
//  - both readers take any content without fault, and look only at their
//    first 25 and 19 bytes;
//  - the first 12 input bytes as values (left, top; index, top-most, panel
//    hidden): the written text reads back as those values, also when the
//    "data.dat" record is written over the start of an older file made of the
//    rest of the input (bytes beyond the record stay in place).
#include "storage/DataFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

int IntAt(std::string_view input, std::size_t offset)
{
    unsigned char bytes[4] = {};
    for (std::size_t i = 0; i < 4 && offset + i < input.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(input[offset + i]);
    }
    std::uint32_t u = 0;
    std::memcpy(&u, bytes, sizeof u);
    int value;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // Any content.
    int left = 1;
    int top = 2;
    storage::ParseWindowPosText(input, left, top);
    int left2 = 3;
    int top2 = 4;
    storage::ParseWindowPosText(input.substr(0, storage::kWindowPosReadBytes), left2, top2);
    Check(left == left2 && top == top2);

    int index = 5;
    bool topMost = false;
    bool panelHidden = false;
    storage::ParseStateDataText(input, index, topMost, panelHidden);
    int index2 = 6;
    bool topMost2 = true;
    bool panelHidden2 = true;
    storage::ParseStateDataText(input.substr(0, storage::kStateDataReadBytes), index2, topMost2,
                                panelHidden2);
    Check(index == index2 && topMost == topMost2 && panelHidden == panelHidden2);

    // Written values read back.
    const int wantLeft = IntAt(input, 0);
    const int wantTop = IntAt(input, 4);
    storage::ParseWindowPosText(storage::FormatWindowPos(wantLeft, wantTop), left, top);
    Check(left == wantLeft && top == wantTop);

    const int wantIndex = IntAt(input, 8);
    const bool wantTopMost = size > 12 && (data[12] & 1) != 0;
    const bool wantPanelHidden = size > 12 && (data[12] & 2) != 0;
    const std::string record = storage::FormatStateData(wantIndex, wantTopMost, wantPanelHidden);
    Check(record.size() >= 10 && record.size() <= storage::kStateDataReadBytes);
    std::string file(input.substr(size > 13 ? 13 : size));
    if (file.size() < record.size()) {
        file.resize(record.size());
    }
    file.replace(0, record.size(), record);
    storage::ParseStateDataText(file, index, topMost, panelHidden);
    Check(index == wantIndex && topMost == wantTopMost && panelHidden == wantPanelHidden);
    return 0;
}
