// The trade formulas as plain functions of the figures: no form, no message
// box, no pointer. The calculator's Result command reads the figures from the
// fields, calls these and shows what comes out.
#pragma once

#include "TradeFigures.h"

namespace calc {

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
