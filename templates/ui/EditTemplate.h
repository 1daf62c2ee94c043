// The Edit Template dialog (135) and the New Template dialog (136), and the
// operations they share. Both work on the process-wide template list.
#pragma once

#include "TemplateCombo.h"
#include "controls/Dialog.h"

#include <QFont>

namespace tmplui {

inline constexpr int IDC_TEMPLATE_COMBO = 1047;
inline constexpr int IDC_TEMPLATE_NAME = 1048;
inline constexpr int IDC_NEW = 1057;
inline constexpr int IDC_CLONE = 1061;
inline constexpr int IDC_DELETE = 1062;

// Gives the ten figure fields of a template dialog the figure font.
bool SetTemplateFieldFont(controls::CDialog* dialog);
// Shows template `index` of the list in the dialog (the name into 1048 when
// withName); true when all ten figures were found.
bool ShowTemplateInDialog(const tmpl::TemplateList& list, controls::CDialog* dialog, int index,
                          bool withName);
// Stores the dialog's fields as template `index` (replace), or appends them
// when index is greater than the number of templates.
bool StoreTemplateFromDialog(controls::CDialog* dialog, tmpl::TemplateList& list, int index);

class CEditTemplate : public controls::CDialog {
    Q_OBJECT
public:
    explicit CEditTemplate(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;     // OnBnClickedOk
    void OnCancel() override; // OnBnClickedCancel (also Escape and the close box)

private:
    void OnSelchangeTemplate();
    void OnNew();
    void OnClone();
    void OnDelete();
    void RunNewTemplate(bool clone);

    CTemplateCombo m_cbTemplate;
    QComboBox* m_pTemplateCombo = nullptr;
    bool m_connected = false;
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
