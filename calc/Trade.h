// The figures of one trade and the trade formulas as plain functions: no
// form, no message box, no pointer. The calculator's Result command reads the
// figures from the fields, calls these and shows what comes out.
#pragma once

namespace calc {

// The thirteen figures of a trade as the calculator holds them. After a
// reading, m_dLots holds units (lots x size of lot), except right after a lots
// calculation, which gives lots.
struct TradeFigures {
    double m_dLeverage = 0.0;
    double m_dLots = 0.0;
    double m_dOpenPos = 0.0;
    double m_dStopLoss = 0.0;
    double m_dTakeProfit = 0.0;
    double m_dLoss = 0.0;
    double m_dProfit = 0.0;
    double m_dCoefficient = 0.0;
    double m_dCommission = 0.0;
    double m_dSwap = 0.0;
    int m_nDays = 0;
    int m_nPipsCoeff = 10000;
    int m_nSizeOfLot = 1000;

    bool operator==(const TradeFigures&) const = default;
};

// A take-profit or stop-loss price on the wrong side of the open price for
// the direction.
enum class DirectionError {
    None,
    TakeProfitNotAbove, // buy
    TakeProfitNotBelow, // sell
    StopLossNotBelow,   // buy
    StopLossNotAbove,   // sell
};

// What a formula gives: the figure, or the direction error instead of it.
struct FormulaOutcome {
    DirectionError error = DirectionError::None;
    double value = 0.0;
};

// The figure that `mode` computes from the others, for a buy or a sell.
// A price equal to the open price gives 0.0 in the modes that check the
// direction. Any value that is not a calculation mode (1 to 10) gives 0.0.
// Divisions by zero are carried as infinite or undefined values.
FormulaOutcome ComputeFigure(const TradeFigures& figures, int mode, bool buy);

// How a direction error is shown: the box's caption and text, the button the
// pointer is moved to (0 "Buy", 1 "Sell", the other direction) and the price
// field that is selected. Empty texts, -1 and 0 for DirectionError::None.
const char* DirectionErrorCaption(DirectionError error);
const char* DirectionErrorText(DirectionError error);
int DirectionErrorPointsAt(DirectionError error);
int DirectionErrorField(DirectionError error);

} // namespace calc
