// The calculation core: the thirteen figures of a trade, the calculation
// modes, reading and checking the fields, the trade formulas, the derived
// figures, the mode buttons and the Result command with universal mode.
//
// The core keeps no copy of the screen: "Result" reads the field texts
// through ICalcForm, computes with the plain formulas of Trade.h, and writes
// texts back. What each mode reads and computes is in the table of Modes.h.
// The main window owns one core and connects its buttons to it.
#pragma once

#include "CalcForm.h"
#include "CalcIds.h"
#include "Modes.h"
#include "TradeFigures.h"

#include <cstddef>
#include <string>

namespace calc {

namespace test {
struct CoreProbe;
}

class CCalculatorCore : private TradeFigures {
  public:
    explicit CCalculatorCore(ICalcForm& form);

    // Start values set by the main window's start-up (before it is shown).
    void InitState();

    // --- What the core holds ------------------------------------------------
    // The figures as last read or computed.
    const TradeFigures& Figures() const { return *this; }
    int Mode() const { return m_nMode; }
    // The mode last computed in universal mode; MODE_NONE before the first.
    int LastMode() const { return m_nLastMode; }
    bool IsBuy() const { return m_bBuy; }
    // Whether the last text checked held "%" (a cost) or "/" (a price).
    bool PercentMarked() const { return m_bPercent; }
    bool InverseMarked() const { return m_bInverse; }

    // --- Result command and universal mode -------------------------------
    void OnResult();
    bool FindMissingFigure(int& mode) const;

    // --- Reading and checking the fields ---------------------------------
    bool ReadInputs(int mode);
    bool CheckNumber(std::string& text, int id);

    // --- Formulas, result field and derived figures ----------------------
    // The formula of the mode on the figures held, shown: the result in the
    // mode's field, or the direction error's box, pointer and selection.
    bool Calculate(int mode);
    void ShowResult(double value, int id);
    void ShowDerivedFigures(int mode);
    void MarkResultField(FieldFont font, int mode, bool keep);
    void PointAtDirection(int which);
    // False when the form has no such field to focus.
    bool SelectField(int id);

    // --- Mode buttons and direction -------------------------------------
    // A click on a mode button (IDC_MODE_...); the buttons with two versions
    // ask the "Version calculate" box first. Other ids do nothing.
    void OnModeButton(int button);
    // Makes `mode` the current mode: its field states and its result mark.
    void EnterMode(int mode);
    void SetFieldStates(int mode);
    // Asks the "Version calculate" box; the mode of the answer, or the
    // current mode when the box was closed without a choice.
    int ChooseVersion(int profitMode, int lossMode);
    void OnBuy();
    void OnSell();

  private:
    friend struct test::CoreProbe;

    void ToggleDirection();
    // Fetch, check and convert one field of the reading (reciprocal included).
    bool ReadDecimalField(int id, double& figure);
    bool ReadIntegerField(int id, int& figure);
    // Size of lot and lots as the form holds them now, for the percentage
    // rescalings; the held figure when the text would not pass its check.
    bool CleanTextOnForm(int id, std::string& text) const;
    int SizeOfLotOnForm() const;
    double LotsOnForm() const;
    // Marking of a field that failed its check.
    void RevealPanelFor(int id);
    void MarkBadCharacter(int id, std::size_t pos);
    void MarkEmptyField(int id);

    double m_dResult = 0.0;
    int m_nMode = MODE_UNIVERSAL;
    int m_nLastMode = MODE_NONE;
    bool m_bBuy = true;
    int m_nBuy = 1;
    int m_nSell = 0;
    bool m_bPercent = false;
    bool m_bInverse = false;
    ICalcForm& m_form;
};

// Answer of the last "Version calculate" box: 0 profit, 1 loss, 2 no choice.
extern int g_nVersionChoice;

} // namespace calc
