// The Edit Template dialog (135) and the New Template dialog (136), and the
// operations they share. Both work on the process-wide template list.
#pragma once

#include "TemplateCombo.h"
#include "controls/Dialog.h"

#include <string>

namespace tmplui {

inline constexpr int IDC_TEMPLATE_COMBO = 1047;
inline constexpr int IDC_TEMPLATE_NAME = 1048;
inline constexpr int IDC_NEW = 1057;
inline constexpr int IDC_CLONE = 1061;
inline constexpr int IDC_DELETE = 1062;

// Characters a template's name or figure can never hold: the line format
// has no escape for "|", and a line holds no line break.
inline constexpr char kRefusedTemplateChars[] = "|\r\n";

// Gives the ten figure fields of a template dialog the figure font.
bool SetTemplateFieldFont(controls::CDialog* dialog);
// Shows template `index` of the list in the dialog (the name into 1048 when
// withName); true when all ten figures were found. Fields of figures the line
// lacks show empty (never the figures of the template shown before), and
// storing leaves them out of the line unless the user typed one; an index
// that names no template shows nothing.
bool ShowTemplateInDialog(const tmpl::TemplateList& list, controls::CDialog* dialog, int index,
                          bool withName);
// Stores the dialog's fields as template `index` (replace, the name from the
// combo box 1047), or appends them when index is greater than the number of
// templates (the name from 1048). An index that names no template otherwise
// stores nothing.
bool StoreTemplateFromDialog(controls::CDialog* dialog, tmpl::TemplateList& list, int index);

class CEditTemplate : public controls::CDialog {
    Q_OBJECT
  public:
    explicit CEditTemplate(QWidget* parent = nullptr);

    // The combo box object bound to 1047 (its right-click menu).
    const CTemplateCombo& TemplateCombo() const { return m_cbTemplate; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;     // OnBnClickedOk
    void OnCancel() override; // OnBnClickedCancel (also Escape and the close box)

  private:
    void OnSelchangeTemplate();
    void OnNew();
    void OnClone();
    void OnDelete();
    void OnMenuCommand(CTemplateCombo::MenuCommand command);
    void RunNewTemplate(bool clone);
    void SelectChosenTemplate();
    void ShowItemName();

    CTemplateCombo m_cbTemplate;
    QComboBox* m_pTemplateCombo = nullptr;
    bool m_connected = false;
    // The text of 1047's edit field as it stood before the latest change of
    // the selection: the combo box shows the new item's text before it
    // reports the change, and the template being left keeps the name typed.
    // (Until the user types, the field carries the name's bytes as well.)
    std::string m_strShownName;
};

class CNewTemplate : public controls::CDialog {
    Q_OBJECT
  public:
    explicit CNewTemplate(QWidget* parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void OnOK() override; // OnBnClickedOk
};

} // namespace tmplui
