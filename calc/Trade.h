// The trade's arithmetic as plain functions of the figures: no form, no
// message box, no pointer. The calculator's Result command reads the field
// texts, calls these and shows what comes out, in this order: the figures as
// read, the formula of the mode, the derived figures.
#pragma once

#include "TradeFigures.h"

#include <optional>

namespace calc {

// --- Figures as read -----------------------------------------------------------

// A price or the coefficient typed with "/" (an inverted quote): the
// reciprocal of the number typed. Zero gives an infinite figure.
double Reciprocal(double typed);

// Costs typed with "%". The commission becomes
// c x (S x S x coefficient) / (lots x 100), with S x S formed in floating point
// so that no size of lot overflows it; the swap becomes s x (S / 100) with
// whole hundreds of the size of lot (a size below 100 gives 0).
double CommissionFromPercent(double commission, int sizeOfLot, double coefficient, double lots);
double SwapFromPercent(double swap, int sizeOfLot);

// Lots turned into units: size of lot x lots.
double LotsToUnits(double lots, int sizeOfLot);

// --- The formula of a mode -------------------------------------------------------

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

// --- Derived figures -------------------------------------------------------------

// The four outputs of the more-settings panel; each is empty when it cannot
// be computed.
struct DerivedFigures {
    std::optional<double> profitPips;      // |open - take profit| x pips coefficient
    std::optional<double> lossPips;        // |open - stop loss| x pips coefficient
    std::optional<double> profitLossRatio; // profit / loss
    std::optional<double> onePip;          // profit per profit pip, or else loss per loss pip
};

// The derived figures of the figures held after `mode` was computed. In
// universal mode both sides and the ratio are given, whatever the mode found;
// a single mode gives the pips of its own side and no ratio. The pips need an
// open price and a target price other than 0, the ratio a loss and a profit
// other than 0; one pip needs pips other than 0 on either side (the profit
// side first).
DerivedFigures ComputeDerivedFigures(const TradeFigures& figures, int mode, bool universal);

} // namespace calc
