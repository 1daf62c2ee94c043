// The calculation core: the thirteen figures of a trade and the calculator's
// state around them, the mode buttons, the direction, and the Result command
// with universal mode, reading the fields and showing what the formulas give.
//
// The core keeps no copy of the screen: "Result" reads the field texts
// through ICalcForm, computes with the plain functions of Trade.h, and writes
// texts back. What each mode reads and computes is in the table of Modes.h.
// The main window owns one core and connects its buttons to it; the steps of
// its commands are private (tests reach them through test::CoreProbe).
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

    int Mode() const { return m_nMode; }
    bool IsBuy() const { return m_bBuy; }

    // The "Result" button.
    void OnResult();

    // A click on a mode button (IDC_MODE_...); the buttons with two versions
    // ask the "Version calculate" box first. Other ids do nothing.
    void OnModeButton(int button);
    // The "Buy" and "Sell" buttons.
    void OnBuy();
    void OnSell();

    // Gives every calculator field `font`, unless `keep`, then the result
    // field of `mode` (if it has one) the result font.
    void MarkResultField(FieldFont font, int mode, bool keep);

  private:
    friend struct test::CoreProbe;

    // The figures as last read or computed.
    const TradeFigures& Figures() const { return *this; }

    // --- Result command and universal mode (CalcCore.cpp) ----------------
    bool FindMissingFigure(int& mode) const;

    // --- Reading and checking the fields (ReadInputs.cpp) ----------------
    bool ReadInputs(int mode);
    bool CheckNumber(std::string& text, int id);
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

    // --- Result field and derived figures (ShowResults.cpp) --------------
    // The formula of the mode on the figures held, shown: the result in the
    // mode's field, or the direction error's box, pointer and selection.
    bool Calculate(int mode);
    void ShowResult(double value, int id);
    void ShowDerivedFigures(int mode);
    void PointAtDirection(int which);
    // False when the form has no such field to focus.
    bool SelectField(int id);

    // --- Mode buttons and direction (CalcCore.cpp) -----------------------
    // Makes `mode` the current mode: its field states and its result mark.
    void EnterMode(int mode);
    void SetFieldStates(int mode);
    // Asks the "Version calculate" box; the mode of the answer, or the
    // current mode when the box was closed without a choice.
    int ChooseVersion(int profitMode, int lossMode);
    void ToggleDirection();

    // The figure the last formula gave, as written into its result field.
    // Nothing reads it back: it is kept because the calculator's state names it.
    double m_dResult = 0.0;
    int m_nMode = MODE_UNIVERSAL;
    // The mode last computed in universal mode; MODE_NONE before the first.
    int m_nLastMode = MODE_NONE;
    bool m_bBuy = true;
    int m_nBuy = 1;
    int m_nSell = 0;
    // Whether the last text checked held "%" (a cost) or "/" (a price).
    bool m_bPercent = false;
    bool m_bInverse = false;
    ICalcForm& m_form;
};

// Answer of the last "Version calculate" box: 0 profit, 1 loss, 2 no choice.
extern int g_nVersionChoice;

} // namespace calc
