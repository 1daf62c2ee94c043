#include "AccessibleButton.h"

#include "Accessibility.h"
#include "controls/Dialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>

namespace controls {
namespace {

constexpr const char* kCheckedProperty = "accessibleChecked";

// Watches the window a button shows and hides, and tells assistive
// technology when the button's expanded state changes with it.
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

CAccessibleButton::CAccessibleButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* CAccessibleButton::Button() const
{
    return static_cast<QAbstractButton*>(object());
}

QAccessible::Role CAccessibleButton::role() const
{
    const QAbstractButton* b = Button();
    if (b->isCheckable())
        return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    // A setting switched on and off is a toggle; of the roles Qt gives assistive
    // technology, the check box is the one whose checked state is read out.
    if (b->property(kCheckedProperty).isValid())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State CAccessibleButton::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    const QAbstractButton* b = Button();
    const QVariant setting = b->property(kCheckedProperty);
    st.checkable = b->isCheckable() || setting.isValid();
    st.checked = b->isCheckable() ? b->isChecked() : setting.toBool();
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
        // "Press" for every button; a checkable one keeps "Toggle" too, and
        // both run the click.
        names << pressAction();
        if (Button()->isCheckable())
            names << toggleAction();
    }
    names << QAccessibleWidget::actionNames();
    return names;
}

void CAccessibleButton::doAction(const QString& actionName)
{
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

QStringList CAccessibleButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        const QString accel = text(QAccessible::Accelerator);
        if (!accel.isEmpty())
            return {accel};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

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

void SetAccessibleExpands(QAbstractButton* button, QWidget* window)
{
    if (!ExpandsOf(button))
        new ExpandedWindow(button, window);
}

namespace {
QAccessibleInterface* ButtonFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button || !qobject_cast<CDialog*>(button->window()))
        return nullptr;
    return new CAccessibleButton(button);
}
} // namespace

void InstallAccessibleButtons()
{
    InstallFactoryOnce(&ButtonFactory);
}

} // namespace controls
