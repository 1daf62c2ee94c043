// The calculator's state, the mode buttons, the direction toggle and the
// Result command with universal mode.
#include "CalcCore.h"

#include <iterator>

namespace calc {

int g_nVersionChoice = VERSION_PROFIT;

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
    if (IsCalculationMode(m_nMode)) {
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
    // counts too). A mode applies when its result field is empty and every
    // main field it reads is filled.
    unsigned filled = 0;
    for (std::size_t i = 0; i < std::size(kMainFieldsInReadingOrder); ++i)
        if (!m_form.GetFieldText(kMainFieldsInReadingOrder[i]).empty())
            filled |= 1u << i;
    for (const int candidate : kUniversalOrder) {
        const ModeInfo& m = *FindMode(candidate);
        if ((filled & MainFieldBit(m.resultField)) == 0 && (filled & m.reads) == m.reads) {
            mode = candidate;
            return true;
        }
    }
    return false;
}

// --- Mode buttons and direction -------------------------------------------

void CCalculatorCore::SetFieldStates(int mode)
{
    for (const int id : kMainFieldsInReadingOrder) {
        m_form.EnableField(id, true);
        m_form.SetReadOnly(id, false);
    }
    const ModeInfo* m = FindMode(mode);
    if (m == nullptr || m->figure == nullptr)
        return;

    // The result field stays enabled so its text can be selected and copied;
    // the main fields the mode neither reads nor computes are disabled.
    m_form.SetReadOnly(m->resultField, true);
    for (std::size_t i = 0; i < std::size(kMainFieldsInReadingOrder); ++i) {
        const int id = kMainFieldsInReadingOrder[i];
        if ((m->reads & (1u << i)) == 0 && id != m->resultField)
            m_form.EnableField(id, false);
    }
}

int CCalculatorCore::ChooseVersion(int profitMode, int lossMode)
{
    // Any answer other than the two versions counts as no choice.
    const int answer = m_form.RunVersionBox();
    g_nVersionChoice = (answer == VERSION_PROFIT || answer == VERSION_LOSS) ? answer : VERSION_NONE;
    if (g_nVersionChoice == VERSION_PROFIT)
        return profitMode;
    if (g_nVersionChoice == VERSION_LOSS)
        return lossMode;
    return m_nMode;
}

void CCalculatorCore::EnterMode(int mode)
{
    m_nMode = mode;
    SetFieldStates(mode);
    MarkResultField(FieldFont::Field, mode, false);
}

void CCalculatorCore::OnModeButton(int button)
{
    const ModeButton b = ModeButtonOf(button);
    if (b.button == 0)
        return;
    // The field states are set again even when the box was closed without a
    // choice and the mode stays.
    EnterMode(b.HasVersions() ? ChooseVersion(b.profitMode, b.lossMode) : b.profitMode);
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
