// The calculator's state, the mode buttons, the direction toggle and the
// Result command with universal mode.
#include "CalcCore.h"

namespace calc {

int g_nVersionChoice = VERSION_PROFIT;

namespace {

// The seven main fields in id order 1014 to 1020.
const int kMainFields[] = {IDC_STOPLOSS, IDC_OPENPOS, IDC_LEVERAGE, IDC_TAKEPROFIT,
                           IDC_LOTS,     IDC_LOSS,    IDC_PROFIT};

} // namespace

CCalculatorCore::CCalculatorCore(ICalcForm& form) : m_form(form) {}

void CCalculatorCore::InitState()
{
    m_bPercent = false;
    m_bInverse = false;
    m_nSizeOfLot = 1000;
    m_nPipsCoeff = 10000;
    m_nMode = MODE_UNIVERSAL;
    m_nLastMode = MODE_NONE;
    m_dLeverage = 0.0;
    m_dOpenPos = 0.0;
    m_dTakeProfit = 0.0;
    m_dStopLoss = 0.0;
    m_dLots = 0.0;
    m_dLoss = 0.0;
    m_dProfit = 0.0;
}

// --- Result command and universal mode ---------------------------------

void CCalculatorCore::OnResult()
{
    if (m_nMode != MODE_UNIVERSAL) {
        if (!ReadInputs(m_nMode))
            return;
    }
    if (m_nMode >= MODE_LEVERAGE_BY_PROFIT && m_nMode <= MODE_PROFIT) {
        if (!Calculate(m_nMode))
            return;
        ShowDerivedFigures(m_nMode);
        return;
    }
    if (m_nMode != MODE_UNIVERSAL)
        return;

    // Each figure found is written into its empty field, so the loop ends
    // after at most seven figures; the bound only guards against a form
    // that does not keep the texts written into it.
    int counter = 0;
    int k = MODE_NONE;
    while (counter < 7 && FindMissingFigure(k)) {
        // The first figure of a press clears the marks of earlier presses.
        MarkResultField(FieldFont::Field, k, counter != 0);
        if (!ReadInputs(k))
            return;
        if (!Calculate(k))
            return;
        ShowDerivedFigures(k);
        m_nLastMode = k;
        ++counter;
    }

    if (counter == 0 && m_nLastMode != MODE_NONE) {
        // Nothing is missing: compute the last figure again from the texts.
        if (!ReadInputs(m_nLastMode))
            return;
        if (!Calculate(m_nLastMode))
            return;
        ShowDerivedFigures(m_nLastMode);
    }
}

bool CCalculatorCore::FindMissingFigure(int& mode) const
{
    // A field counts as filled when its text is not empty (a space or a "?"
    // counts too).
    const bool lev = !m_form.GetFieldText(IDC_LEVERAGE).empty();
    const bool lots = !m_form.GetFieldText(IDC_LOTS).empty();
    const bool open = !m_form.GetFieldText(IDC_OPENPOS).empty();
    const bool tp = !m_form.GetFieldText(IDC_TAKEPROFIT).empty();
    const bool sl = !m_form.GetFieldText(IDC_STOPLOSS).empty();
    const bool loss = !m_form.GetFieldText(IDC_LOSS).empty();
    const bool profit = !m_form.GetFieldText(IDC_PROFIT).empty();

    struct Rule {
        bool empty;
        bool filled;
        int mode;
    };
    const Rule rules[] = {
        {!loss, sl && open && lots && lev, MODE_LOSS},
        {!profit, tp && open && lots && lev, MODE_PROFIT},
        {!sl, open && loss && lots && lev, MODE_STOP_LOSS},
        {!tp, open && profit && lots && lev, MODE_TAKE_PROFIT},
        {!open, tp && profit && lots && lev, MODE_OPEN_BY_PROFIT},
        {!open, sl && loss && lots && lev, MODE_OPEN_BY_LOSS},
        {!lots, tp && open && profit && lev, MODE_LOTS_BY_PROFIT},
        {!lots, sl && open && loss && lev, MODE_LOTS_BY_LOSS},
        {!lev, tp && open && profit && lots, MODE_LEVERAGE_BY_PROFIT},
        {!lev, sl && open && loss && lots, MODE_LEVERAGE_BY_LOSS},
    };
    for (const Rule& rule : rules) {
        if (rule.empty && rule.filled) {
            mode = rule.mode;
            return true;
        }
    }
    return false;
}

// --- Mode buttons and direction -------------------------------------------

void CCalculatorCore::SetFieldStates(int mode)
{
    for (const int id : kMainFields) {
        m_form.EnableField(id, true);
        m_form.SetReadOnly(id, false);
    }
    if (mode == MODE_UNIVERSAL)
        return;

    // The result field stays enabled so its text can be selected and copied.
    const int result = ResultFieldOfMode(mode);
    if (result != 0)
        m_form.SetReadOnly(result, true);

    switch (mode) {
    case MODE_LEVERAGE_BY_PROFIT:
    case MODE_OPEN_BY_PROFIT:
    case MODE_TAKE_PROFIT:
    case MODE_LOTS_BY_PROFIT:
    case MODE_PROFIT:
        m_form.EnableField(IDC_STOPLOSS, false);
        m_form.EnableField(IDC_LOSS, false);
        break;
    case MODE_LEVERAGE_BY_LOSS:
    case MODE_OPEN_BY_LOSS:
    case MODE_STOP_LOSS:
    case MODE_LOTS_BY_LOSS:
    case MODE_LOSS:
        m_form.EnableField(IDC_TAKEPROFIT, false);
        m_form.EnableField(IDC_PROFIT, false);
        break;
    default: break;
    }
}

void CCalculatorCore::ChooseVersion(int profitMode, int lossMode)
{
    // Any answer other than the two versions counts as no choice.
    const int answer = m_form.RunVersionBox();
    g_nVersionChoice = (answer == VERSION_PROFIT || answer == VERSION_LOSS) ? answer : VERSION_NONE;
    if (g_nVersionChoice == VERSION_PROFIT)
        m_nMode = profitMode;
    else if (g_nVersionChoice == VERSION_LOSS)
        m_nMode = lossMode;
    SetFieldStates(m_nMode);
}

void CCalculatorCore::OnUniversalMode()
{
    m_nMode = MODE_UNIVERSAL;
    SetFieldStates(MODE_UNIVERSAL);
    MarkResultField(FieldFont::Field, MODE_NONE, false);
}

void CCalculatorCore::OnLeverage()
{
    ChooseVersion(MODE_LEVERAGE_BY_PROFIT, MODE_LEVERAGE_BY_LOSS);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnOpenPos()
{
    ChooseVersion(MODE_OPEN_BY_PROFIT, MODE_OPEN_BY_LOSS);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnLots()
{
    ChooseVersion(MODE_LOTS_BY_PROFIT, MODE_LOTS_BY_LOSS);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnStopLoss()
{
    m_nMode = MODE_STOP_LOSS;
    SetFieldStates(MODE_STOP_LOSS);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnTakeProfit()
{
    m_nMode = MODE_TAKE_PROFIT;
    SetFieldStates(MODE_TAKE_PROFIT);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnLoss()
{
    m_nMode = MODE_LOSS;
    SetFieldStates(MODE_LOSS);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

void CCalculatorCore::OnProfit()
{
    m_nMode = MODE_PROFIT;
    SetFieldStates(MODE_PROFIT);
    MarkResultField(FieldFont::Field, m_nMode, false);
}

// Both buttons reverse the direction, whichever is clicked, so exactly one
// of them is pressed afterwards.
void CCalculatorCore::OnBuy()
{
    ToggleDirection();
}

void CCalculatorCore::OnSell()
{
    ToggleDirection();
}

void CCalculatorCore::ToggleDirection()
{
    if (m_bBuy) {
        m_nBuy = 0;
        m_nSell = 1;
        m_bBuy = false;
    } else {
        m_nBuy = 1;
        m_nSell = 0;
        m_bBuy = true;
    }
    m_form.ShowDirection(m_nBuy, m_nSell);
}

} // namespace calc
