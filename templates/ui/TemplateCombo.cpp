#include "TemplateCombo.h"

#include "controls/Dialog.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStringListModel>

namespace tmplui {

namespace {
// The popup menu of a right click: text and command id. The commands have no
// handler anywhere, so choosing an item changes nothing.
struct MenuItem {
    const char* text;
    int id;
};
constexpr MenuItem kMenuItems[] = {
    {"Edit...", 11},
    {"New", 12},
    {"Dublicate", 0},
    {"Delete", 0},
};
} // namespace

void CTemplateCombo::Attach(QComboBox* combo)
{
    if (m_combo)
        m_combo->removeEventFilter(this);
    m_combo = combo;
    if (m_combo)
        m_combo->installEventFilter(this);
}

bool CTemplateCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_combo)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        // A disabled combo box takes no clicks at all.
        if (me->button() != Qt::RightButton || !m_combo->isEnabled())
            return false;
        // The combo box's own handling of the press comes first, then the menu.
        QPointer<QComboBox> combo = m_combo;
        static_cast<QObject*>(combo.data())->event(event);
        if (combo)
            OnRButtonDown(me->position().toPoint());
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // A right click on the combo box itself has had its menu. One on the
        // edit field of an editable combo box reaches that field, which shows
        // its own menu; so does the keyboard's menu key.
        auto* ce = static_cast<QContextMenuEvent*>(event);
        const QLineEdit* edit = m_combo->lineEdit();
        if (ce->reason() == QContextMenuEvent::Mouse &&
            !(edit && edit->geometry().contains(ce->pos())))
            return true;
    }
    return false;
}

void CTemplateCombo::OnRButtonDown(const QPoint& clientPoint)
{
    const QPoint screenPoint = m_combo->mapToGlobal(clientPoint);
    // Built anew for every click and owned by the combo box while it is open.
    QPointer<QMenu> menu = new QMenu(m_combo);
    menu->setObjectName(QStringLiteral("TemplateComboMenu"));
    for (const MenuItem& item : kMenuItems) {
        QAction* a = menu->addAction(controls::Qs(item.text));
        a->setData(item.id);
    }
    m_menu = menu;
    menu->exec(screenPoint);
    m_menu = nullptr;
    delete menu.data();
}

bool FillTemplateCombo(const tmpl::TemplateList& list, QComboBox* combo)
{
    // The names go into the combo box's model in one step: a model of
    // strings, reset once, instead of one item (and one insertion) each.
    QStringList names;
    names.reserve(static_cast<qsizetype>(list.size()));
    for (const std::string& line : list)
        names.append(controls::Qs(tmpl::GetTemplateName(line)));
    auto* model = qobject_cast<QStringListModel*>(combo->model());
    if (!model) {
        model = new QStringListModel(combo);
        combo->setModel(model);
    }
    model->setStringList(names);
    return true;
}

} // namespace tmplui
