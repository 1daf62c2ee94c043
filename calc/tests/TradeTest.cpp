// The formulas of the ten modes on their own: figures in, figure or
// direction error out.
#include "calc/Trade.h"

#include "RowTag.h"
#include "calc/CalcIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc::test {
namespace {

// Leverage 100, 1 lot of 1000 (1000 units), coefficient 1, no costs; open
// 1.2000, stop loss 1.1950, take profit 1.2100, loss 500, profit 1000.
TradeFigures Trade()
{
    // Base buy: 1000 units at leverage 100 make 100000 per unit of price. The 0.01 profit distance
    // gives 1000, and the 0.005 loss distance gives 500.
    TradeFigures t;
    t.m_dLeverage = 100.0;
    t.m_dLots = 1000.0;
    t.m_dOpenPos = 1.2;
    t.m_dStopLoss = 1.195;
    t.m_dTakeProfit = 1.21;
    t.m_dLoss = 500.0;
    t.m_dProfit = 1000.0;
    t.m_dCoefficient = 1.0;
    return t;
}

// The same trade as a sell: stop loss above, take profit below the open price.
TradeFigures SellTrade()
{
    // Only the two exit prices move; the open price stays at 1.2.
    TradeFigures t = Trade();
    t.m_dStopLoss = 1.205;
    t.m_dTakeProfit = 1.19;
    return t;
}

// Works on a copy, so the trade passed in stays without costs.
TradeFigures WithCosts(TradeFigures t)
{
    // C = 2 x 0.0001 + 2 x 0.00025 = 0.0007.
    t.m_dCommission = 0.00025;
    t.m_dSwap = 0.0001;
    t.m_nDays = 2;
    return t;
}

struct ComputeRow {
    const char* tag;
    TradeFigures figures;
    int mode;
    bool buy;
    double value;
};

class ComputeFigureTest : public testing::TestWithParam<ComputeRow> {};

TEST_P(ComputeFigureTest, GivesTheFigureOfTheMode)
{
    const ComputeRow& row = GetParam();
    const FormulaOutcome out = ComputeFigure(row.figures, row.mode, row.buy);
    EXPECT_EQ(out.error, DirectionError::None);
    // The tolerance is 1e-9 x (1 + |value|): roughly absolute near zero and relative for large
    // figures, about 1e-6 for 1000.
    EXPECT_NEAR(out.value, row.value, 1e-9 * (1.0 + std::fabs(row.value)));
}

// Cost rows with C = 0.0007: profit 100000 x 0.0093 = 930, and loss 100000 x 0.0057 = 570. Buy
// take profit is 1.2 + 0.0007 + 0.01 = 1.2107, sell stop loss 1.2 - 0.0007 + 0.005 = 1.2043, and
// sell open by profit 1.19 + 0.0007 + 0.01 = 1.2007.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComputeFigureTest,
    testing::Values(
        ComputeRow{"buy_profit", Trade(), MODE_PROFIT, true, 1000.0},
        ComputeRow{"buy_profit_costs", WithCosts(Trade()), MODE_PROFIT, true, 930.0},
        ComputeRow{"buy_loss_costs", WithCosts(Trade()), MODE_LOSS, true, 570.0},
        ComputeRow{"buy_stop_loss", Trade(), MODE_STOP_LOSS, true, 1.195},
        ComputeRow{"buy_take_profit_costs", WithCosts(Trade()), MODE_TAKE_PROFIT, true, 1.2107},
        ComputeRow{"buy_open_by_loss_costs", WithCosts(Trade()), MODE_OPEN_BY_LOSS, true, 1.1993},
        ComputeRow{"buy_lots_by_profit", Trade(), MODE_LOTS_BY_PROFIT, true, 1.0},
        ComputeRow{"buy_leverage_by_loss", Trade(), MODE_LEVERAGE_BY_LOSS, true, 100.0},
        ComputeRow{"sell_profit", SellTrade(), MODE_PROFIT, false, 1000.0},
        ComputeRow{"sell_profit_costs", WithCosts(SellTrade()), MODE_PROFIT, false, 930.0},
        ComputeRow{"sell_loss_costs", WithCosts(SellTrade()), MODE_LOSS, false, 570.0},
        ComputeRow{"sell_stop_loss_costs", WithCosts(SellTrade()), MODE_STOP_LOSS, false, 1.2043},
        ComputeRow{"sell_take_profit", SellTrade(), MODE_TAKE_PROFIT, false, 1.19},
        ComputeRow{"sell_open_by_profit_costs", WithCosts(SellTrade()), MODE_OPEN_BY_PROFIT, false,
                   1.2007},
        ComputeRow{"sell_lots_by_loss", SellTrade(), MODE_LOTS_BY_LOSS, false, 1.0},
        ComputeRow{"sell_leverage_by_profit", SellTrade(), MODE_LEVERAGE_BY_PROFIT, false, 100.0},
        ComputeRow{"take_profit_on_open_is_zero",
                   [] {
                       // A take profit on the open price gives 0 even with costs. For a sell it is
                       // not counted as the wrong side.
                       TradeFigures onOpen = WithCosts(Trade());
                       onOpen.m_dTakeProfit = onOpen.m_dOpenPos;
                       return onOpen;
                   }(),
                   MODE_PROFIT, false, 0.0},
        ComputeRow{"universal_computes_nothing", Trade(), MODE_UNIVERSAL, true, 0.0},
        ComputeRow{"none_computes_nothing", Trade(), MODE_NONE, true, 0.0}),
    qvtest::RowTag());

struct ErrorOutcomeRow {
    const char* tag;
    TradeFigures figures;
    int mode;
    bool buy;
    DirectionError error;
    const char* caption;
    int pointsAt;
    int field;
};

class ComputeFigureErrorTest : public testing::TestWithParam<ErrorOutcomeRow> {};

TEST_P(ComputeFigureErrorTest, NamesTheDirectionError)
{
    const ErrorOutcomeRow& row = GetParam();
    const FormulaOutcome out = ComputeFigure(row.figures, row.mode, row.buy);
    EXPECT_EQ(out.error, row.error);
    // Each error carries a caption, a direction for the pointer (1 for a buy error, 0 for a sell
    // error) and the field to select. None gives an empty caption, -1 and 0.
    EXPECT_STREQ(DirectionErrorCaption(out.error), row.caption);
    EXPECT_EQ(DirectionErrorPointsAt(out.error), row.pointsAt);
    EXPECT_EQ(DirectionErrorField(out.error), row.field);
}

const double kNaNPrice = std::numeric_limits<double>::quiet_NaN();

// A buy on sell prices fails on take profit in profit mode and on stop loss in loss mode. The take
// profit mode reports no error for the same prices.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComputeFigureErrorTest,
    testing::Values(
        ErrorOutcomeRow{"buy_with_sell_prices_profit", SellTrade(), MODE_PROFIT, true,
                        DirectionError::TakeProfitNotAbove, "BUY Error", 1, IDC_TAKEPROFIT},
        ErrorOutcomeRow{"buy_with_sell_prices_loss", SellTrade(), MODE_LOSS, true,
                        DirectionError::StopLossNotBelow, "BUY Error", 1, IDC_STOPLOSS},
        ErrorOutcomeRow{"sell_with_buy_prices_lots", Trade(), MODE_LOTS_BY_PROFIT, false,
                        DirectionError::TakeProfitNotBelow, "SELL Error", 0, IDC_TAKEPROFIT},
        ErrorOutcomeRow{"sell_with_buy_prices_leverage", Trade(), MODE_LEVERAGE_BY_LOSS, false,
                        DirectionError::StopLossNotAbove, "SELL Error", 0, IDC_STOPLOSS},
        ErrorOutcomeRow{"undefined_price_is_on_neither_side",
                        [] {
                            // A NaN stop loss compares false with the open price, so a buy treats
                            // it as not below and reports the stop loss error.
                            TradeFigures undefined = Trade();
                            undefined.m_dStopLoss = kNaNPrice;
                            return undefined;
                        }(),
                        MODE_LOSS, true, DirectionError::StopLossNotBelow, "BUY Error", 1,
                        IDC_STOPLOSS},
        ErrorOutcomeRow{"unchecked_mode_has_no_error", SellTrade(), MODE_TAKE_PROFIT, true,
                        DirectionError::None, "", -1, 0}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
