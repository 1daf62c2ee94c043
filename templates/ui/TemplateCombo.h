// The combo box that lists the templates (1023 on the calculator window, 1047
// in the Edit Template dialog): a plain combo box that answers a right click
// with the popup menu "Edit...", "New", "Dublicate", "Delete".
#pragma once

#include "templates/TemplateStore.h"

#include <QComboBox>

class QMenu;

namespace tmplui {

class CTemplateCombo : public QObject {
    Q_OBJECT
public:
    CTemplateCombo() = default;
    // Binds this object to a combo box of a dialog (the dialog keeps owning it).
    void Attach(QComboBox* combo);
    QComboBox* Combo() const { return m_combo; }

    // The popup menu of the last right click while it is open (tests), else null.
    QMenu* OpenMenu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRButtonDown(const QPoint& clientPoint);
    QComboBox* m_combo = nullptr;
    QMenu* m_menu = nullptr;
};

// Empties the combo box and adds the name of every template, in list order.
bool FillTemplateCombo(const tmpl::TemplateList& list, QComboBox* combo);

} // namespace tmplui
