// The combo box that lists the templates (1023 on the calculator window, 1047
// in the Edit Template dialog): a plain combo box that answers a right click
// with the popup menu "Edit...", "New", "Dublicate", "Delete".
#pragma once

#include "templates/TemplateStore.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>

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
    QPointer<QComboBox> m_combo;
    QPointer<QMenu> m_menu;
};

// Empties the combo box and adds the name of every template, in list order.
// Adds nothing else; the caller chooses the item to show (the combo box itself
// shows the first one of a list filled from empty). Emits no `activated`.
bool FillTemplateCombo(const tmpl::TemplateList& list, QComboBox* combo);

} // namespace tmplui
