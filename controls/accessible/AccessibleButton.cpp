#include "AccessibleButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>

namespace controls {
namespace {

constexpr const char* kCheckedProperty = "accessibleChecked";

// OWN: ">>" reported as expandable (SetAccessibleExpands). Watches the window
// a button shows and hides, and tells assistive technology when the button's
// expanded state changes with it.
class ExpandedWindow : public QObject {
  public:
    ExpandedWindow(QAbstractButton* button, QWidget* window) : QObject(button), m_window(window)
    {
        setObjectName(QStringLiteral("accessibleExpands"));
        window->installEventFilter(this);
    }
    bool Expanded() const { return m_window && m_window->isVisible(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            QAccessible::isActive()) {
            QAccessible::State changed;
            changed.expanded = true;
            changed.collapsed = true;
            QAccessibleStateChangeEvent ev(parent(), changed);
            QAccessible::updateAccessibility(&ev);
        }
        return false;
    }

  private:
    QPointer<QWidget> m_window;
};

const ExpandedWindow* ExpandsOf(const QAbstractButton* button)
{
    return button->findChild<const ExpandedWindow*>(QStringLiteral("accessibleExpands"),
                                                    Qt::FindDirectChildrenOnly);
}

} // namespace

// AS QT: QAccessibleButton, without its controlling signal.
CAccessibleButton::CAccessibleButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* CAccessibleButton::Button() const
{
    return static_cast<QAbstractButton*>(object());
}

// AS QT: QAccessibleButton::role (no button here has a menu), with an OWN line.
QAccessible::Role CAccessibleButton::role() const
{
    const QAbstractButton* b = Button();
    if (b->isCheckable())
        return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    // OWN: a setting switched on and off is a toggle; of the roles Qt gives assistive
    // technology, the check box is the one whose checked state is read out.
    if (b->property(kCheckedProperty).isValid())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

// AS QT: QAccessibleButton::state, with the OWN lines of "Top" (a toggle) and
// ">>" (expandable).
QAccessible::State CAccessibleButton::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    const QAbstractButton* b = Button();
    // OWN: "Top" is checkable and checked as its setting says.
    const QVariant setting = b->property(kCheckedProperty);
    st.checkable = b->isCheckable() || setting.isValid();
    st.checked = b->isCheckable() ? b->isChecked() : setting.toBool();
    // OWN: ">>" is expanded while the panel is shown.
    if (const ExpandedWindow* expands = ExpandsOf(b)) {
        st.expandable = true;
        st.expanded = expands->Expanded();
        st.collapsed = !st.expanded;
    }
    st.pressed = b->isDown();
    if (const auto* pb = qobject_cast<const QPushButton*>(b))
        st.defaultButton = pb->isDefault();
    return st;
}

// AS QT: QAccessibleButton::text, except that a default button's accelerator
// is its mnemonic too (Qt gives it "Enter").
QString CAccessibleButton::text(QAccessible::Text t) const
{
    const QAbstractButton* b = Button();
    QString s;
    if (t == QAccessible::Name) {
        s = b->accessibleName();
        if (s.isEmpty()) {
            s = b->text();
            s.remove(QLatin1Char('&'));
        }
    } else if (t == QAccessible::Accelerator) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        if (!mnemonic.isEmpty())
            s = mnemonic.toString(QKeySequence::NativeText);
    }
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
}

QStringList CAccessibleButton::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        // MEND 1: "Press" for every button (Qt offers a checkable one only
        // "Toggle"); a checkable one keeps "Toggle" too, and both run the click.
        names << pressAction();
        if (Button()->isCheckable())
            names << toggleAction();
    }
    names << QAccessibleWidget::actionNames();
    return names;
}

void CAccessibleButton::doAction(const QString& actionName)
{
    // MEND 1: Toggle clicks as Press does (Qt's toggle() flips the check and
    // emits no click). Qt's Press is animateClick(), a click 100 ms later;
    // this one is queued, with no animation.
    if (actionName == pressAction() || actionName == toggleAction()) {
        // The click runs from the event loop once this call has returned: a
        // click that opens a message box or dialog runs its modal loop there,
        // not inside the request of the assistive technology, which gets its
        // answer at once and can then read the box. A button disabled (or
        // gone) by then takes no click, as with the mouse.
        if (!widget()->isEnabled())
            return;
        const QPointer<QAbstractButton> button = Button();
        QMetaObject::invokeMethod(
            button,
            [button] {
                if (button && button->isEnabled())
                    button->click();
            },
            Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// AS QT: QAccessibleButton::keyBindingsForAction, from the mnemonic (Qt's
// from the button's shortcut, which its mnemonic sets).
QStringList CAccessibleButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        const QString accel = text(QAccessible::Accelerator);
        if (!accel.isEmpty())
            return {accel};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

// OWN
void SetAccessibleChecked(QAbstractButton* button, bool on)
{
    const QVariant before = button->property(kCheckedProperty);
    button->setProperty(kCheckedProperty, on);
    if (before.isValid() && before.toBool() != on && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent ev(button, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

// OWN
void SetAccessibleExpands(QAbstractButton* button, QWidget* window)
{
    if (!ExpandsOf(button))
        new ExpandedWindow(button, window);
}

} // namespace controls
