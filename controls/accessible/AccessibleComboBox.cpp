#include "AccessibleComboBox.h"

#include "Accessibility.h"
#include "controls/ComboBox.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>

namespace controls {
namespace {

// MEND 5 (with ItemActions and setCurrentValue): chooses item `row` of
// `combo` as a click on it in the open list does, from the event loop
// (choosing may open a dialog). Nothing happens when the box is disabled or
// gone by then.
void ChooseItemLater(QComboBox* combo, int row)
{
    const QPointer<QComboBox> box = combo;
    QMetaObject::invokeMethod(
        combo,
        [box, row] {
            if (!box || !box->isEnabled() || row < 0 || row >= box->count())
                return;
            if (box->view()->isVisible())
                box->hidePopup();
            box->setCurrentIndex(row);
            emit box->activated(row);
            emit box->textActivated(box->itemText(row));
        },
        Qt::QueuedConnection);
}

// MEND 5: follows the selection of a combo box's list while the list is
// closed: only the Toggle action of an item (selecting it) changes it then;
// the box itself selects the current item as it opens the list, and keys and
// the mouse work only in the open list.
class ItemActions : public QObject {
  public:
    explicit ItemActions(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        setObjectName(QStringLiteral("accessibleItemActions"));
        connect(combo->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ItemActions::OnSelectionChanged);
    }

    // Once for each combo box.
    static void Follow(QComboBox* combo)
    {
        if (!combo->findChild<ItemActions*>(QStringLiteral("accessibleItemActions"),
                                            Qt::FindDirectChildrenOnly))
            new ItemActions(combo);
    }

  private:
    void OnSelectionChanged(const QItemSelection& selected)
    {
        const auto* box = qobject_cast<const CComboBox*>(m_combo);
        if (selected.isEmpty() || m_combo->view()->isVisible() || (box && box->PopupOpening()))
            return;
        ChooseItemLater(m_combo, selected.indexes().constFirst().row());
    }

    QComboBox* m_combo;
};

} // namespace

CAccessibleComboBox::CAccessibleComboBox(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
    // MEND 4: the box reports the change of its current item as a change of
    // value (Qt's own event, which the bridge now sends as one since the box
    // has a value); its name (the current text) changes with it, told here.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        QAccessibleEvent ev(combo, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    });
}

QComboBox* CAccessibleComboBox::Combo() const
{
    return static_cast<QComboBox*>(object());
}

// MEND 4: the value interface (Qt's combo box has none).
void* CAccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// AS QT from here to keyBindingsForAction: QAccessibleComboBox (its childAt,
// the edit part by position, is left to QAccessibleWidget's), except the
// MEND 5 line of child(), that the list is not made to answer indexOfChild,
// and that Qt's state() (expandable, expanded while the list is open) and its
// description of the action are not restated.
int CAccessibleComboBox::childCount() const
{
    return Combo()->lineEdit() ? 2 : 1;
}

QAccessibleInterface* CAccessibleComboBox::child(int index) const
{
    QComboBox* combo = Combo();
    if (index == 0) {
        // MEND 5: assistive technology reaches the items through here.
        ItemActions::Follow(combo);
        return QAccessible::queryAccessibleInterface(combo->view());
    }
    if (index == 1 && combo->lineEdit())
        return QAccessible::queryAccessibleInterface(combo->lineEdit());
    return nullptr;
}

int CAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QComboBox* combo = Combo();
    // The list is made when it is first asked for, so it is not made here.
    if (combo->lineEdit() && child->object() == combo->lineEdit())
        return 1;
    if (child->object() && child->object()->parent() &&
        child->object()->parent()->parent() == combo && child->object() == combo->view())
        return 0;
    return -1;
}

QAccessibleInterface* CAccessibleComboBox::focusChild() const
{
    // An editable combo box takes the focus for its edit part.
    return Combo()->lineEdit() ? child(1) : nullptr;
}

QString CAccessibleComboBox::text(QAccessible::Text t) const
{
    const QComboBox* combo = Combo();
    QString s;
    switch (t) {
    case QAccessible::Name: // on this desktop a combo box is named by its text
    case QAccessible::Value:
        s = combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText();
        break;
    case QAccessible::Accelerator:
        s = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        break;
    default: break;
    }
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
}

QStringList CAccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void CAccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    QComboBox* combo = Combo();
    if (combo->view()->isVisible())
        combo->hidePopup();
    else
        combo->showPopup();
}

QStringList CAccessibleComboBox::keyBindingsForAction(const QString&) const
{
    return {};
}

// MEND 4: the value, the row of the current item.
QVariant CAccessibleComboBox::currentValue() const
{
    return Combo()->currentIndex();
}

void CAccessibleComboBox::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const int row = value.toInt(&ok);
    if (ok)
        ChooseItemLater(Combo(), row);
}

QVariant CAccessibleComboBox::maximumValue() const
{
    return qMax(0, Combo()->count() - 1);
}

QVariant CAccessibleComboBox::minimumValue() const
{
    return 0;
}

QVariant CAccessibleComboBox::minimumStepSize() const
{
    return 1;
}

void InstallAccessibleComboBoxes()
{
    InstallFactoryOnce(&FactoryFor<CAccessibleComboBox, CComboBox>);
}

} // namespace controls
