// The trade's arithmetic: the figures as read, the formulas of the ten
// calculation modes and the derived figures.
#include "Trade.h"
#include "i18n/Text.h"

#include "Modes.h"

#include <cmath>

namespace calc {

namespace {

// Which way a direction error goes for the side checked and the direction.
DirectionError ErrorFor(Side side, bool buy)
{
    if (side == Side::Profit)
        return buy ? DirectionError::TakeProfitNotAbove : DirectionError::TakeProfitNotBelow;
    return buy ? DirectionError::StopLossNotBelow : DirectionError::StopLossNotAbove;
}

} // namespace

double Reciprocal(double typed)
{
    return 1.0 / typed;
}

double CommissionFromPercent(double commission, int sizeOfLot, double coefficient, double lots)
{
    const double size = static_cast<double>(sizeOfLot);
    return commission * (size * size * coefficient) / (lots * 100.0);
}

double SwapFromPercent(double swap, int sizeOfLot)
{
    const int hundreds = sizeOfLot / 100;
    return swap * static_cast<double>(hundreds);
}

double LotsToUnits(double lots, int sizeOfLot)
{
    return static_cast<double>(sizeOfLot) * lots;
}

FormulaOutcome ComputeFigure(const TradeFigures& t, int mode, bool buy)
{
    const ModeInfo* info = FindMode(mode);
    if (info == nullptr || info->figure == nullptr)
        return {};

    const double open = t.m_dOpenPos;
    const double sl = t.m_dStopLoss;
    const double tp = t.m_dTakeProfit;

    if (info->checked) {
        const bool takeProfitSide = info->side == Side::Profit;
        const double price = takeProfitSide ? tp : sl;
        // The price on the open price: a zero result.
        if (price == open)
            return {};
        // Buy: take profit above, stop loss below the open price; sell the
        // other way round. A price that is not a number is on neither side.
        const bool above = price > open;
        const bool right = takeProfitSide == buy ? above : price < open;
        if (!right)
            return {ErrorFor(info->side, buy), 0.0};
    }

    // Cost allowance: the commission counts twice (opening and closing), the
    // swap once per day held; a price distance.
    const double c = static_cast<double>(t.m_nDays) * t.m_dSwap + 2.0 * t.m_dCommission;
    // Money factor: money value of a price move of 1.0.
    const double f = t.m_dCoefficient * t.m_dLots * t.m_dLeverage;
    const double s = static_cast<double>(t.m_nSizeOfLot);
    const double coef = t.m_dCoefficient;
    // The price distance to the side's price, less the costs (profit side)
    // or plus the costs (loss side), in the direction of the trade.
    const double toProfit = buy ? tp - open - c : open - tp - c;
    const double toLoss = buy ? open - sl + c : sl - open + c;

    double value = 0.0;
    switch (mode) {
    case MODE_OPEN_BY_PROFIT:
        value = buy ? tp - t.m_dProfit / f - c : tp + t.m_dProfit / f + c;
        break;
    case MODE_OPEN_BY_LOSS: value = buy ? sl + t.m_dLoss / f - c : sl - t.m_dLoss / f + c; break;
    case MODE_STOP_LOSS: value = buy ? open - t.m_dLoss / f + c : open + t.m_dLoss / f - c; break;
    case MODE_TAKE_PROFIT:
        value = buy ? open + t.m_dProfit / f + c : open - t.m_dProfit / f - c;
        break;
    case MODE_LEVERAGE_BY_PROFIT: value = t.m_dProfit / (toProfit * coef * t.m_dLots); break;
    case MODE_LEVERAGE_BY_LOSS: value = t.m_dLoss / (toLoss * coef * t.m_dLots); break;
    case MODE_LOTS_BY_PROFIT: value = t.m_dProfit / (toProfit * s * coef * t.m_dLeverage); break;
    case MODE_LOTS_BY_LOSS: value = t.m_dLoss / (toLoss * s * coef * t.m_dLeverage); break;
    case MODE_LOSS: value = toLoss * f; break;
    case MODE_PROFIT: value = toProfit * f; break;
    default: break;
    }
    return {DirectionError::None, value};
}

const char* DirectionErrorCaption(DirectionError error)
{
    switch (error) {
    case DirectionError::TakeProfitNotAbove:
    case DirectionError::StopLossNotBelow: return QT_TRANSLATE_NOOP("CalcCore", "BUY Error");
    case DirectionError::TakeProfitNotBelow:
    case DirectionError::StopLossNotAbove: return QT_TRANSLATE_NOOP("CalcCore", "SELL Error");
    case DirectionError::None: break;
    }
    return "";
}

const char* DirectionErrorText(DirectionError error)
{
    switch (error) {
    case DirectionError::TakeProfitNotAbove:
        return QT_TRANSLATE_NOOP("CalcCore", "Take Profit must be bigger then Current Position");
    case DirectionError::TakeProfitNotBelow:
        return QT_TRANSLATE_NOOP("CalcCore", "Take Profit must be smaller then Current Position");
    case DirectionError::StopLossNotBelow:
        return QT_TRANSLATE_NOOP("CalcCore", "Stop Loss must be smaller then Current Position");
    case DirectionError::StopLossNotAbove:
        return QT_TRANSLATE_NOOP("CalcCore", "Stop Loss must be bigger then Current Position");
    case DirectionError::None: break;
    }
    return "";
}

int DirectionErrorPointsAt(DirectionError error)
{
    // After a buy error the pointer goes to "Sell", after a sell error to "Buy".
    switch (error) {
    case DirectionError::TakeProfitNotAbove:
    case DirectionError::StopLossNotBelow: return 1;
    case DirectionError::TakeProfitNotBelow:
    case DirectionError::StopLossNotAbove: return 0;
    case DirectionError::None: break;
    }
    return -1;
}

int DirectionErrorField(DirectionError error)
{
    switch (error) {
    case DirectionError::TakeProfitNotAbove:
    case DirectionError::TakeProfitNotBelow: return IDC_TAKEPROFIT;
    case DirectionError::StopLossNotBelow:
    case DirectionError::StopLossNotAbove: return IDC_STOPLOSS;
    case DirectionError::None: break;
    }
    return 0;
}

DerivedFigures ComputeDerivedFigures(const TradeFigures& t, int mode, bool universal)
{
    DerivedFigures d;
    const Side side = SideOfMode(mode);
    const double pipsCoeff = static_cast<double>(t.m_nPipsCoeff);
    if (t.m_dOpenPos != 0.0 && t.m_dTakeProfit != 0.0 && (universal || side == Side::Profit))
        d.profitPips = std::fabs(t.m_dOpenPos - t.m_dTakeProfit) * pipsCoeff;
    if (t.m_dOpenPos != 0.0 && t.m_dStopLoss != 0.0 && (universal || side == Side::Loss))
        d.lossPips = std::fabs(t.m_dOpenPos - t.m_dStopLoss) * pipsCoeff;
    if (universal && t.m_dLoss != 0.0 && t.m_dProfit != 0.0)
        d.profitLossRatio = t.m_dProfit / t.m_dLoss;

    // One pip from the first side with pips; pips of 0 (a price on the open
    // price) count as none.
    const double p = d.profitPips.value_or(0.0);
    const double l = d.lossPips.value_or(0.0);
    if (p != 0.0)
        d.onePip = t.m_dProfit / p;
    else if (l != 0.0)
        d.onePip = t.m_dLoss / l;
    return d;
}

} // namespace calc
