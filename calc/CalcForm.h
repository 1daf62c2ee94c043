// The form operations the calculation core needs from the screen. The main
// window implements them with real widgets; tests implement them with an
// in-memory form that records every effect.
//
// Fields are named by their control id; the ids of the main window (102) and
// of the more-settings panel (132) never overlap, so the form finds the field
// on whichever window holds it. Texts are the bytes of the field (UTF-8);
// character positions given to SetSel are byte offsets into that text.
#pragma once

#include <string>

namespace calc {

// The two fonts the calculator gives its fields. Both look alike
// ("Courier New", 17 x 9); they are separate objects so the result field of
// the current mode can be told apart. SystemFont stands for a null font.
enum class FieldFont { SystemFont, Field, Result };

// Answers of the "Version calculate" box.
inline constexpr int VERSION_PROFIT = 0;
inline constexpr int VERSION_LOSS = 1;
inline constexpr int VERSION_NONE = 2;

class ICalcForm {
  public:
    virtual ~ICalcForm() = default;

    // Text of a field (main window or panel).
    virtual std::string GetFieldText(int id) const = 0;
    virtual void SetFieldText(int id, const std::string& text) = 0;
    // Select bytes [start, end) of a field's text; 0 and -1 select all.
    virtual void SetSel(int id, int start, int end) = 0;
    virtual void ScrollCaret(int id) = 0;
    // Give a field the keyboard focus; false when the form has no such field.
    virtual bool SetFocus(int id) = 0;
    // Message box with a single OK button and no icon, owned by the main window.
    virtual void MessageBoxOk(const std::string& text, const std::string& caption) = 0;
    // Move the mouse pointer to the centre of a control's window rectangle.
    virtual void MoveCursorToControl(int id) = 0;
    virtual void EnableField(int id, bool enable) = 0;
    virtual void SetReadOnly(int id, bool readOnly) = 0;
    // Give a field one of the two calculator fonts (or the system font) and redraw it.
    virtual void SetFieldFont(int id, FieldFont font) = 0;
    // Put m_nBuy / m_nSell on the "Buy" and "Sell" buttons (UpdateData(false)).
    virtual void ShowDirection(int nBuy, int nSell) = 0;
    // Run the "Version calculate" box modally; returns VERSION_PROFIT,
    // VERSION_LOSS or VERSION_NONE.
    virtual int RunVersionBox() = 0;
    // Whether the more-settings panel is hidden, and the ">>" command that shows it.
    virtual bool IsPanelHidden() const = 0;
    virtual void ShowHiddenPanel() = 0;
};

} // namespace calc
