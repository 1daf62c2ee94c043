// What the Result command shows: the figure of the mode, computed by the
// formulas of Trade.h and written into its result field (or the direction
// error's box, pointer and selection instead), the derived figures of the
// panel, and the marking of the result field with its own font.
#include "CalcCore.h"

#include "NumberText.h"
#include "Trade.h"

#include <cmath>
#include <optional>
#include <string>

namespace calc {

namespace {

// Fields whose font MarkResultField sets, in the order it sets them.
const int kMarkedFields[] = {
    IDC_LEVERAGE,    IDC_LOTS,      IDC_OPENPOS,     IDC_TAKEPROFIT,  IDC_STOPLOSS,
    IDC_LOSS,        IDC_PROFIT,    IDC_COMMENTS,    IDC_COEFFICIENT, IDC_COMMISSION,
    IDC_SWAP,        IDC_DAYS,      IDC_PIPS_COEFF,  IDC_SIZE_OF_LOT, IDC_ONE_PIP,
    IDC_PROFIT_PIPS, IDC_LOSS_PIPS, IDC_PROFIT_LOSS,
};

} // namespace

bool CCalculatorCore::Calculate(int mode)
{
    const ModeInfo* info = FindMode(mode);
    if (info == nullptr || info->figure == nullptr)
        return true;

    const FormulaOutcome outcome = ComputeFigure(Figures(), mode, m_bBuy);
    if (outcome.error != DirectionError::None) {
        // Figures and the result field stay as they were.
        m_form.MessageBoxOk(DirectionErrorText(outcome.error),
                            DirectionErrorCaption(outcome.error));
        PointAtDirection(DirectionErrorPointsAt(outcome.error));
        SelectField(DirectionErrorField(outcome.error));
        return false;
    }
    m_dResult = outcome.value;
    static_cast<TradeFigures&>(*this).*(info->figure) = outcome.value;
    ShowResult(m_dResult, info->resultField);
    return true;
}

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

void CCalculatorCore::ShowDerivedFigures(int mode)
{
    // m_nMode, not the mode computed, decides the universal-mode branches.
    const DerivedFigures d = ComputeDerivedFigures(Figures(), mode, m_nMode == MODE_UNIVERSAL);
    const auto shown = [](const std::optional<double>& figure, int decimals) {
        return figure ? FormatFixed(*figure, decimals) : "?";
    };
    m_form.SetFieldText(IDC_PROFIT_PIPS, shown(d.profitPips, 2));
    m_form.SetFieldText(IDC_LOSS_PIPS, shown(d.lossPips, 2));
    // A ratio that is not finite shows as "?" as a whole, without " : 1".
    const std::optional<double>& ratio = d.profitLossRatio;
    m_form.SetFieldText(IDC_PROFIT_LOSS,
                        ratio && std::isfinite(*ratio) ? FormatFixed(*ratio, 3) + " : 1" : "?");
    m_form.SetFieldText(IDC_ONE_PIP, shown(d.onePip, 2));
}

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

void CCalculatorCore::PointAtDirection(int which)
{
    if (which == 0)
        m_form.MoveCursorToControl(IDC_BUY);
    else if (which == 1)
        m_form.MoveCursorToControl(IDC_SELL);
}

bool CCalculatorCore::SelectField(int id)
{
    if (!m_form.SetFocus(id))
        return false;
    m_form.SetSel(id, 0, -1);
    m_form.ScrollCaret(id);
    return true;
}

} // namespace calc
