// The trade formulas of the ten calculation modes, the result field, the
// derived figures of the panel and the marking of the result field.
#include "CalcCore.h"

#include <cmath>

namespace calc {

namespace {

// The two captions name the direction, and Calculate picks one of the four texts by the side of
// the checked price and the direction.
const char* const kBuyError = "BUY Error";
const char* const kSellError = "SELL Error";
const char* const kTakeProfitBigger = "Take Profit must be bigger then Current Position";
const char* const kTakeProfitSmaller = "Take Profit must be smaller then Current Position";
const char* const kStopLossSmaller = "Stop Loss must be smaller then Current Position";
const char* const kStopLossBigger = "Stop Loss must be bigger then Current Position";

// Fields whose font MarkResultField sets, in the order it sets them.
const int kMarkedFields[] = {
    IDC_LEVERAGE,    IDC_LOTS,      IDC_OPENPOS,     IDC_TAKEPROFIT,  IDC_STOPLOSS,
    IDC_LOSS,        IDC_PROFIT,    IDC_COMMENTS,    IDC_COEFFICIENT, IDC_COMMISSION,
    IDC_SWAP,        IDC_DAYS,      IDC_PIPS_COEFF,  IDC_SIZE_OF_LOT, IDC_ONE_PIP,
    IDC_PROFIT_PIPS, IDC_LOSS_PIPS, IDC_PROFIT_LOSS,
};

} // namespace

// Works only on the figures already held, so ReadInputs must run first for the same mode. The
// switch gives each calculation mode its target figure and formula. For checked modes, a price on
// the wrong side of the open price shows a box and returns false. In that case neither the figure
// nor the result field changes, and OnResult stops.
bool CCalculatorCore::Calculate(int mode)
{
    // Cost allowance: the commission counts twice (opening and closing), the
    // swap once per day held; a price distance.
    const double c = static_cast<double>(m_nDays) * m_dSwap + 2.0 * m_dCommission;
    // Money factor: money value of a price move of 1.0.
    const double f = m_dCoefficient * m_dLots * m_dLeverage;
    // Only the two lots formulas use the size of lot; the money factor f leaves it out.
    const double s = static_cast<double>(m_nSizeOfLot);
    const double open = m_dOpenPos;
    const double sl = m_dStopLoss;
    const double tp = m_dTakeProfit;

    // Points at the held figure that the switch picks. It is written only after the direction
    // check passes.
    double* figure = nullptr;
    int field = 0;
    double value = 0.0;

    // Modes with a direction check: which price, which error, the formula.
    bool checked = false;
    bool takeProfitSide = false;
    // Example for MODE_TAKE_PROFIT on a buy: open 1.1000, profit 100, coefficient 1, lots 1 and
    // leverage 1000 give f = 1000. With no days and no commission, c = 0, so the value is 1.1000 +
    // 0.1 = 1.2000.
    switch (mode) {
    case MODE_OPEN_BY_PROFIT:
        figure = &m_dOpenPos;
        value = m_bBuy ? tp - m_dProfit / f - c : tp + m_dProfit / f + c;
        break;
    case MODE_OPEN_BY_LOSS:
        figure = &m_dOpenPos;
        value = m_bBuy ? sl + m_dLoss / f - c : sl - m_dLoss / f + c;
        break;
    case MODE_STOP_LOSS:
        figure = &m_dStopLoss;
        value = m_bBuy ? open - m_dLoss / f + c : open + m_dLoss / f - c;
        break;
    case MODE_TAKE_PROFIT:
        figure = &m_dTakeProfit;
        value = m_bBuy ? open + m_dProfit / f + c : open - m_dProfit / f - c;
        break;
    case MODE_LEVERAGE_BY_PROFIT:
        figure = &m_dLeverage;
        // The chained assignment sets both flags: the take profit is the price checked.
        checked = takeProfitSide = true;
        // A zero divisor (take profit minus open equal to c) gives an infinite or undefined value,
        // which ShowResult writes as "?".
        value = m_bBuy ? m_dProfit / ((tp - open - c) * m_dCoefficient * m_dLots)
                       : m_dProfit / ((open - tp - c) * m_dCoefficient * m_dLots);
        break;
    case MODE_LEVERAGE_BY_LOSS:
        figure = &m_dLeverage;
        checked = true;
        value = m_bBuy ? m_dLoss / ((open - sl + c) * m_dCoefficient * m_dLots)
                       : m_dLoss / ((sl - open + c) * m_dCoefficient * m_dLots);
        break;
    case MODE_LOTS_BY_PROFIT:
        figure = &m_dLots;
        checked = takeProfitSide = true;
        value = m_bBuy ? m_dProfit / ((tp - open - c) * s * m_dCoefficient * m_dLeverage)
                       : m_dProfit / ((open - tp - c) * s * m_dCoefficient * m_dLeverage);
        break;
    case MODE_LOTS_BY_LOSS:
        figure = &m_dLots;
        checked = true;
        value = m_bBuy ? m_dLoss / ((open - sl + c) * s * m_dCoefficient * m_dLeverage)
                       : m_dLoss / ((sl - open + c) * s * m_dCoefficient * m_dLeverage);
        break;
    case MODE_LOSS:
        figure = &m_dLoss;
        checked = true;
        value = m_bBuy ? (open - sl + c) * f : (sl - open + c) * f;
        break;
    case MODE_PROFIT:
        figure = &m_dProfit;
        checked = takeProfitSide = true;
        value = m_bBuy ? (tp - open - c) * f : (open - tp - c) * f;
        break;
    // MODE_UNIVERSAL, MODE_NONE and any other value compute nothing and write no field.
    default: return true;
    }
    field = ResultFieldOfMode(mode);

    if (checked) {
        const double price = takeProfitSide ? tp : sl;
        // An exact compare. With c = 0, it also keeps the leverage and lots formulas from dividing
        // by zero.
        if (price == open) {
            // The price on the open price: a zero result, no message.
            value = 0.0;
        } else {
            // Buy: take profit above, stop loss below the open price; sell
            // the other way round.
            const bool above = price > open;
            // When the checked price is the take profit on a buy, or the stop loss on a sell, it
            // must lie above the open price; otherwise it must lie below. Example: sell, stop loss
            // 1.0900 against open 1.1000 is below, so the check fails.
            const bool right = takeProfitSide == m_bBuy ? above : price < open;
            if (!right) {
                const char* text = takeProfitSide
                                       ? (m_bBuy ? kTakeProfitBigger : kTakeProfitSmaller)
                                       : (m_bBuy ? kStopLossSmaller : kStopLossBigger);
                m_form.MessageBoxOk(text, m_bBuy ? kBuyError : kSellError);
                // On a buy the pointer goes to the Sell button, and on a sell to the Buy button.
                PointAtDirection(m_bBuy ? 1 : 0);
                SelectField(takeProfitSide ? IDC_TAKEPROFIT : IDC_STOPLOSS);
                return false;
            }
        }
    }

    m_dResult = value;
    *figure = value;
    ShowResult(m_dResult, field);
    return true;
}

// Prices get five decimals; leverage, lots and money get two. Any other id has its text emptied.
void CCalculatorCore::ShowResult(double value, int id)
{
    // FormatFixed shows an infinite or undefined value as "?".
    std::string text;
    switch (id) {
    case IDC_OPENPOS:
    case IDC_STOPLOSS:
    case IDC_TAKEPROFIT: text = FormatFixed(value, 5); break;
    case IDC_LEVERAGE:
    case IDC_LOTS:
    case IDC_LOSS:
    case IDC_PROFIT: text = FormatFixed(value, 2); break;
    default: break; // no format: an empty text
    }
    m_form.SetFieldText(id, text);
}

// Example: open 1.1000, take profit 1.1050 and a pips coefficient of 10000 give 50.00 profit pips.
// With a profit of 100, one pip then shows 2.00.
void CCalculatorCore::ShowDerivedFigures(int mode)
{
    // m_nMode, not the mode computed, decides the universal-mode branches.
    const bool universal = m_nMode == MODE_UNIVERSAL;
    double p = 0.0;
    double l = 0.0;

    const bool profitSide = mode == MODE_LEVERAGE_BY_PROFIT || mode == MODE_OPEN_BY_PROFIT ||
                            mode == MODE_TAKE_PROFIT || mode == MODE_LOTS_BY_PROFIT ||
                            mode == MODE_PROFIT;
    // A zero open price or take profit counts as unset. Outside universal mode, only the modes
    // that price the profit side show profit pips.
    if (m_dOpenPos != 0.0 && m_dTakeProfit != 0.0 && (universal || profitSide)) {
        p = std::fabs(m_dOpenPos - m_dTakeProfit) * static_cast<double>(m_nPipsCoeff);
        m_form.SetFieldText(IDC_PROFIT_PIPS, FormatFixed(p, 2));
    } else {
        m_form.SetFieldText(IDC_PROFIT_PIPS, "?");
    }

    const bool lossSide = mode == MODE_LEVERAGE_BY_LOSS || mode == MODE_OPEN_BY_LOSS ||
                          mode == MODE_STOP_LOSS || mode == MODE_LOTS_BY_LOSS || mode == MODE_LOSS;
    if (m_dOpenPos != 0.0 && m_dStopLoss != 0.0 && (universal || lossSide)) {
        l = std::fabs(m_dOpenPos - m_dStopLoss) * static_cast<double>(m_nPipsCoeff);
        m_form.SetFieldText(IDC_LOSS_PIPS, FormatFixed(l, 2));
    } else {
        m_form.SetFieldText(IDC_LOSS_PIPS, "?");
    }

    // Example: profit 150 and loss 50 show "3.000 : 1".
    if (universal && m_dLoss != 0.0 && m_dProfit != 0.0) {
        // A ratio that is not finite shows as "?" as a whole, without " : 1".
        const double ratio = m_dProfit / m_dLoss;
        m_form.SetFieldText(IDC_PROFIT_LOSS,
                            std::isfinite(ratio) ? FormatFixed(ratio, 3) + " : 1" : "?");
    } else {
        m_form.SetFieldText(IDC_PROFIT_LOSS, "?");
    }

    // Profit pips win over loss pips. A distance shown as "?" leaves p or l at 0, so it is
    // skipped.
    if (p != 0.0)
        m_form.SetFieldText(IDC_ONE_PIP, FormatFixed(m_dProfit / p, 2));
    else if (l != 0.0)
        m_form.SetFieldText(IDC_ONE_PIP, FormatFixed(m_dLoss / l, 2));
    else
        m_form.SetFieldText(IDC_ONE_PIP, "?");
}

// The result font is set last, so it replaces the font just given to that field. Modes without a
// result field (field 0) only reset the fonts.
void CCalculatorCore::MarkResultField(FieldFont font, int mode, bool keep)
{
    if (!keep) {
        for (const int id : kMarkedFields)
            m_form.SetFieldFont(id, font);
    }
    const int field = ResultFieldOfMode(mode);
    if (field != 0)
        m_form.SetFieldFont(field, FieldFont::Result);
}

// Any value other than 0 or 1 moves nothing.
void CCalculatorCore::PointAtDirection(int which)
{
    if (which == 0)
        m_form.MoveCursorToControl(IDC_BUY);
    else if (which == 1)
        m_form.MoveCursorToControl(IDC_SELL);
}

// Focuses the field, selects its whole text (0 to -1), then scrolls the caret so the selection is
// visible.
bool CCalculatorCore::SelectField(int id)
{
    m_form.SetFocus(id);
    m_form.SetSel(id, 0, -1);
    m_form.ScrollCaret(id);
    return true;
}

} // namespace calc
