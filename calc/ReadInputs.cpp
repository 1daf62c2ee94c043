// Reading the fields that a calculation mode needs: the check of a field
// text, its conversion, the reciprocal and percentage markers, and lots
// turned into units at the end.
#include "CalcCore.h"

#include "NumberText.h"
#include "Trade.h"

#include <iterator>

namespace calc {

void CCalculatorCore::RevealPanelFor(int id)
{
    // A field on the hidden panel is made visible before it is marked.
    if (IsPanelInput(id) && m_form.IsPanelHidden())
        m_form.ShowHiddenPanel();
}

// The field takes the focus before its mark is selected, so that assistive
// technology names the field first and then reads what is selected in it.
void CCalculatorCore::MarkBadCharacter(int id, std::size_t pos)
{
    RevealPanelFor(id);
    const int j = static_cast<int>(pos);
    m_form.SetFocus(id);
    m_form.SetSel(id, j, j + 1);
    m_form.ScrollCaret(id);
}

void CCalculatorCore::MarkEmptyField(int id)
{
    RevealPanelFor(id);
    m_form.SetFieldText(id, "?");
    m_form.SetFocus(id);
    m_form.SetSel(id, 0, -1);
    m_form.ScrollCaret(id);
}

bool CCalculatorCore::CheckNumber(std::string& text, int id)
{
    // Field texts are bytes (UTF-8 on screen): a byte outside ASCII is a bad
    // character, and the position selected is its byte offset.
    std::size_t badPos = 0;
    switch (CleanNumberText(text, id, m_bPercent, m_bInverse, badPos)) {
    case CleanResult::Ok: return true;
    case CleanResult::BadCharacter: MarkBadCharacter(id, badPos); return false;
    case CleanResult::Empty: MarkEmptyField(id); return false;
    }
    return false;
}

bool CCalculatorCore::ReadDecimalField(int id, double& figure)
{
    std::string text = m_form.GetFieldText(id);
    if (!CheckNumber(text, id))
        return false;
    figure = ParseDecimal(text);
    // "/" asks for the reciprocal of the number typed (an inverted quote).
    // Only the fields that accept the marker can have m_bInverse set.
    if (m_bInverse)
        figure = Reciprocal(figure);
    return true;
}

bool CCalculatorCore::ReadIntegerField(int id, int& figure)
{
    std::string text = m_form.GetFieldText(id);
    if (!CheckNumber(text, id))
        return false;
    figure = ParseInteger(text);
    return true;
}

bool CCalculatorCore::CleanTextOnForm(int id, std::string& text) const
{
    // The field's text cleaned as its check would clean it, without marking
    // anything; false when the check would fail.
    text = m_form.GetFieldText(id);
    bool percent = false;
    bool inverse = false;
    std::size_t badPos = 0;
    return CleanNumberText(text, id, percent, inverse, badPos) == CleanResult::Ok;
}

int CCalculatorCore::SizeOfLotOnForm() const
{
    std::string text;
    return CleanTextOnForm(IDC_SIZE_OF_LOT, text) ? ParseInteger(text) : m_nSizeOfLot;
}

double CCalculatorCore::LotsOnForm() const
{
    std::string text;
    return CleanTextOnForm(IDC_LOTS, text) ? ParseDecimal(text) : m_dLots;
}

bool CCalculatorCore::ReadInputs(int mode)
{
    // Only the ten calculation modes have fields to read; anything else reads
    // nothing and changes nothing (the lots must not be scaled again).
    const ModeInfo* m = FindMode(mode);
    if (m == nullptr || m->figure == nullptr)
        return false;

    TradeFigures& figures = *this;
    for (std::size_t i = 0; i < std::size(kMainFieldsInReadingOrder); ++i) {
        if ((m->reads & (1u << i)) != 0 &&
            !ReadDecimalField(kMainFieldsInReadingOrder[i], figures.*kMainFiguresInReadingOrder[i]))
            return false;
    }

    if (!ReadDecimalField(IDC_COEFFICIENT, m_dCoefficient))
        return false;

    // The percentage rescalings need the size of lot, which is read after
    // the two costs: they take it from the Size of lot text as it stands now
    // (the held size when that text would not pass its check, and then the
    // reading fails there anyway).
    if (!ReadDecimalField(IDC_COMMISSION, m_dCommission))
        return false;
    if (m_bPercent) {
        // Lots just read (still in lots); in the lots modes, where the Lots
        // field is not read, the lots the form shows now.
        const double lots = (m->reads & READ_LOTS) != 0 ? m_dLots : LotsOnForm();
        m_dCommission =
            CommissionFromPercent(m_dCommission, SizeOfLotOnForm(), m_dCoefficient, lots);
    }

    if (!ReadDecimalField(IDC_SWAP, m_dSwap))
        return false;
    if (m_bPercent)
        m_dSwap = SwapFromPercent(m_dSwap, SizeOfLotOnForm());

    if (!ReadIntegerField(IDC_DAYS, m_nDays))
        return false;
    if (!ReadIntegerField(IDC_PIPS_COEFF, m_nPipsCoeff))
        return false;
    if (!ReadIntegerField(IDC_SIZE_OF_LOT, m_nSizeOfLot))
        return false;

    // Lots become units in every mode; in the lots modes Calculate then
    // replaces the figure with its result.
    m_dLots = LotsToUnits(m_dLots, m_nSizeOfLot);
    return true;
}

} // namespace calc
