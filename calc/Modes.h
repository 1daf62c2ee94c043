// The calculation modes in one table: what each reads, which side of the
// trade (profit or loss) it prices, its result field, its figure, its radio
// button and whether its price is checked against the direction. Reading,
// field states, formulas, derived figures and the window's buttons all look
// here.
#pragma once

#include "CalcIds.h"
#include "TradeFigures.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace calc {

// The seven main fields in the order a reading takes them; bit i of
// ModeInfo::reads stands for field i.
inline constexpr int kMainFieldsInReadingOrder[] = {
    IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT};
inline constexpr double TradeFigures::*kMainFiguresInReadingOrder[] = {
    &TradeFigures::m_dLeverage, &TradeFigures::m_dLots,       &TradeFigures::m_dOpenPos,
    &TradeFigures::m_dStopLoss, &TradeFigures::m_dTakeProfit, &TradeFigures::m_dLoss,
    &TradeFigures::m_dProfit};

// The bit of a main field; 0 for any other id.
inline constexpr unsigned MainFieldBit(int id)
{
    for (std::size_t i = 0; i < std::size(kMainFieldsInReadingOrder); ++i)
        if (kMainFieldsInReadingOrder[i] == id)
            return 1u << i;
    return 0u;
}

inline constexpr unsigned READ_LEVERAGE = 1u << 0;
inline constexpr unsigned READ_LOTS = 1u << 1;
inline constexpr unsigned READ_OPENPOS = 1u << 2;
inline constexpr unsigned READ_STOPLOSS = 1u << 3;
inline constexpr unsigned READ_TAKEPROFIT = 1u << 4;
inline constexpr unsigned READ_LOSS = 1u << 5;
inline constexpr unsigned READ_PROFIT = 1u << 6;

// The side a mode works from: take profit and profit, or stop loss and loss.
enum class Side { None, Profit, Loss };

struct ModeInfo {
    int mode;
    int button;      // the radio button that selects it
    Side side;       // its version in the box, the price it checks, the pips it shows
    unsigned reads;  // main fields read (READ_ bits); all six panel fields are read too
    int resultField; // 0 for none
    double TradeFigures::*figure; // the figure computed, null for none
    bool checked; // the price of its side must lie on the direction's side of the open price
};

inline constexpr ModeInfo kModes[] = {
    {MODE_UNIVERSAL, IDC_MODE_UNIVERSAL, Side::None, 0u, 0, nullptr, false},
    {MODE_LEVERAGE_BY_PROFIT, IDC_MODE_LEVERAGE, Side::Profit,
     READ_LOTS | READ_OPENPOS | READ_TAKEPROFIT | READ_PROFIT, IDC_LEVERAGE,
     &TradeFigures::m_dLeverage, true},
    {MODE_LEVERAGE_BY_LOSS, IDC_MODE_LEVERAGE, Side::Loss,
     READ_LOTS | READ_OPENPOS | READ_STOPLOSS | READ_LOSS, IDC_LEVERAGE, &TradeFigures::m_dLeverage,
     true},
    {MODE_OPEN_BY_PROFIT, IDC_MODE_OPENPOS, Side::Profit,
     READ_LEVERAGE | READ_LOTS | READ_TAKEPROFIT | READ_PROFIT, IDC_OPENPOS,
     &TradeFigures::m_dOpenPos, false},
    {MODE_OPEN_BY_LOSS, IDC_MODE_OPENPOS, Side::Loss,
     READ_LEVERAGE | READ_LOTS | READ_STOPLOSS | READ_LOSS, IDC_OPENPOS, &TradeFigures::m_dOpenPos,
     false},
    {MODE_STOP_LOSS, IDC_MODE_STOPLOSS, Side::Loss,
     READ_LEVERAGE | READ_LOTS | READ_OPENPOS | READ_LOSS, IDC_STOPLOSS, &TradeFigures::m_dStopLoss,
     false},
    {MODE_TAKE_PROFIT, IDC_MODE_TAKEPROFIT, Side::Profit,
     READ_LEVERAGE | READ_LOTS | READ_OPENPOS | READ_PROFIT, IDC_TAKEPROFIT,
     &TradeFigures::m_dTakeProfit, false},
    {MODE_LOTS_BY_PROFIT, IDC_MODE_LOTS, Side::Profit,
     READ_LEVERAGE | READ_OPENPOS | READ_TAKEPROFIT | READ_PROFIT, IDC_LOTS, &TradeFigures::m_dLots,
     true},
    {MODE_LOTS_BY_LOSS, IDC_MODE_LOTS, Side::Loss,
     READ_LEVERAGE | READ_OPENPOS | READ_STOPLOSS | READ_LOSS, IDC_LOTS, &TradeFigures::m_dLots,
     true},
    {MODE_LOSS, IDC_MODE_LOSS, Side::Loss, READ_LEVERAGE | READ_LOTS | READ_OPENPOS | READ_STOPLOSS,
     IDC_LOSS, &TradeFigures::m_dLoss, true},
    {MODE_PROFIT, IDC_MODE_PROFIT, Side::Profit,
     READ_LEVERAGE | READ_LOTS | READ_OPENPOS | READ_TAKEPROFIT, IDC_PROFIT,
     &TradeFigures::m_dProfit, true},
};

// Universal mode tries the modes in this order; each applies when its result
// field is empty and the main fields it reads are filled.
inline constexpr int kUniversalOrder[] = {MODE_LOSS,
                                          MODE_PROFIT,
                                          MODE_STOP_LOSS,
                                          MODE_TAKE_PROFIT,
                                          MODE_OPEN_BY_PROFIT,
                                          MODE_OPEN_BY_LOSS,
                                          MODE_LOTS_BY_PROFIT,
                                          MODE_LOTS_BY_LOSS,
                                          MODE_LEVERAGE_BY_PROFIT,
                                          MODE_LEVERAGE_BY_LOSS};

// The row of a mode; null for MODE_NONE and any other value.
inline constexpr const ModeInfo* FindMode(int mode)
{
    for (const ModeInfo& m : kModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

// A mode that computes a figure (1 to 10).
inline constexpr bool IsCalculationMode(int mode)
{
    const ModeInfo* m = FindMode(mode);
    return m != nullptr && m->figure != nullptr;
}

// Result field of a mode, or 0 for modes without one (0, 11 and any other value).
inline constexpr int ResultFieldOfMode(int mode)
{
    const ModeInfo* m = FindMode(mode);
    return m ? m->resultField : 0;
}

inline constexpr Side SideOfMode(int mode)
{
    const ModeInfo* m = FindMode(mode);
    return m ? m->side : Side::None;
}

// A radio button and the modes it enters: one mode, or a profit and a loss
// version between which the "Version calculate" box decides.
struct ModeButton {
    int button = 0;
    int profitMode = MODE_NONE;
    int lossMode = MODE_NONE;
    constexpr bool HasVersions() const { return profitMode != lossMode; }
};

inline constexpr ModeButton ModeButtonOf(int button)
{
    ModeButton b;
    int count = 0;
    for (const ModeInfo& m : kModes) {
        if (m.button != button)
            continue;
        b.button = button;
        ++count;
        if (count == 1)
            b.profitMode = b.lossMode = m.mode;
        else if (m.side == Side::Profit)
            b.profitMode = m.mode;
        else
            b.lossMode = m.mode;
    }
    return b;
}

// The mode buttons of the window, once each, in table order.
inline constexpr std::array<int, 8> kModeButtonIds = [] {
    std::array<int, 8> ids{};
    std::size_t n = 0;
    for (const ModeInfo& m : kModes) {
        bool seen = false;
        for (std::size_t i = 0; i < n; ++i)
            seen = seen || ids[i] == m.button;
        if (!seen)
            ids[n++] = m.button;
    }
    return ids;
}();

static_assert(ModeButtonOf(IDC_MODE_LEVERAGE).profitMode == MODE_LEVERAGE_BY_PROFIT &&
              ModeButtonOf(IDC_MODE_LEVERAGE).lossMode == MODE_LEVERAGE_BY_LOSS);
static_assert(!ModeButtonOf(IDC_MODE_STOPLOSS).HasVersions());
static_assert(kModeButtonIds.back() == IDC_MODE_PROFIT);

static_assert(READ_PROFIT == MainFieldBit(IDC_PROFIT) &&
              READ_LEVERAGE == MainFieldBit(IDC_LEVERAGE));

} // namespace calc
