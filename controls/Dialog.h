// The window layer: turns a dialog template (res/DialogTemplates.h) into Qt
// widgets and offers the form operations the program's windows use (text of a
// control by id, selection, focus, enable, read-only, checked).
//
// Positions are in dialog units (DialogUnits.h).
//
// Every control carries its numeric id as its object name and an accessible
// name. Texts cross this layer as UTF-8 byte strings and are always plain
// text, never markup.
#pragma once

#include "DialogResult.h"
#include "DialogUnits.h"
#include "res/DialogTemplates.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QPushButton;

namespace controls {

class CDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the controls (once), runs OnInitDialog and the modal loop.
    // Returns IDOK or IDCANCEL.
    int DoModal();
    // Builds the controls and runs OnInitDialog for a modeless window (not shown).
    void Create();

    const DialogUnits& Units() const { return m_units; }

    QWidget* GetDlgItem(int id) const;
    template <class T> T* Item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }

    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    // Selects bytes [start, end) of an edit field's UTF-8 text; 0 and -1 select all.
    void SetSel(int id, int start, int end);
    void ScrollCaret(int id);
    void SetItemFocus(int id);
    void EnableItem(int id, bool enable);
    void SetItemReadOnly(int id, bool readOnly);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);

    // Ends the modal loop (or hides a modeless window) with a result.
    void EndDialog(int result);

  protected:
    // Runs after the controls exist; true gives the focus to the first tab stop.
    virtual bool OnInitDialog() { return true; }
    // Enter / the default button. Ends the dialog with IDOK.
    virtual void OnOK() { EndDialog(IDOK); }
    // Escape, and the close box unless OnClose is overridden. Ends with IDCANCEL.
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The close box (and Alt+F4, the window menu's Close).
    virtual void OnClose() { OnCancel(); }

    void accept() final;
    void reject() final;
    void closeEvent(QCloseEvent* event) override;
    // Tells the window manager what the window offers before it is mapped.
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab. A dialog made part of another window (a child
    // widget, not a window) and the window around it each keep Tab among
    // their own controls, as two windows would.
    bool focusNextPrevChild(bool next) override;

  private:
    void Build();
    // The widget of a control, made by the maker of its kind, a child of this window.
    QWidget* MakeControl(const res::ControlTemplate& c);
    QWidget* MakePushButton(const res::ControlTemplate& c);
    QWidget* MakePushLikeButton(const res::ControlTemplate& c);
    QWidget* MakeEdit(const res::ControlTemplate& c);
    QWidget* MakeComboBox(const res::ControlTemplate& c);
    QWidget* MakeLabel(const res::ControlTemplate& c);
    QWidget* MakeFrame(const res::ControlTemplate& c);
    QWidget* MakeIcon(const res::ControlTemplate& c);
    // The control's rectangle in pixels: its template place in dialog units,
    // with the adjustments some kinds need.
    QRect PlaceControl(const res::ControlTemplate& c) const;
    // Focus policy, object name (the id), accessible name, and the lookup by id.
    void NameControl(const res::ControlTemplate& c, QWidget* w);
    // Gives the focus to the first enabled control with a tab stop, as a
    // dialog does when OnInitDialog returns true.
    void FocusFirstTabStop();
    int m_templateId;
    // The height of the window's own caption bar (CCaptionBar) above its
    // controls; 0 where the desktop draws the caption.
    int m_nCaptionHeight = 0;
    bool m_created = false;
    bool m_ending = false;
    DialogUnits m_units;
    std::map<int, QWidget*> m_items;
    std::vector<QPushButton*> m_radioButtons; // the push-like radio buttons, one group
};

} // namespace controls
