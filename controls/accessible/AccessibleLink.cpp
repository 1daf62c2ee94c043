#include "AccessibleLink.h"

#include "Accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace controls {
namespace {
constexpr const char* kLinkProperty = "accessibleLink";
}

CAccessibleLink::CAccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

QLabel* CAccessibleLink::Label() const
{
    return static_cast<QLabel*>(object());
}

QString CAccessibleLink::text(QAccessible::Text t) const
{
    const QLabel* l = Label();
    QString s;
    if (t == QAccessible::Name)
        s = l->accessibleName().isEmpty() ? l->text() : l->accessibleName();
    else if (t == QAccessible::Description)
        s = l->toolTip();
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
}

QAccessible::State CAccessibleLink::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.linked = true;
    return st;
}

QStringList CAccessibleLink::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void CAccessibleLink::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The link's own click: the left button let go over it, from the event
    // loop (handing the target to the desktop's opener may take a while).
    const QPointer<QLabel> label = Label();
    QMetaObject::invokeMethod(
        label,
        [label] {
            if (!label || !label->isEnabled())
                return;
            const QPointF centre = QRectF(label->rect()).center();
            QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &release);
        },
        Qt::QueuedConnection);
}

namespace {
QAccessibleInterface* LinkFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object->property(kLinkProperty).toBool())
        return nullptr;
    return new CAccessibleLink(static_cast<QLabel*>(object));
}
} // namespace

void MarkAsLink(QLabel* label)
{
    InstallAccessibleLinks();
    label->setProperty(kLinkProperty, true);
    // An interface made for the plain label (when its name was set) is let go,
    // so the next one asked for is the link's.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    if (iface && iface->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void InstallAccessibleLinks()
{
    InstallFactoryOnce(&LinkFactory);
}

} // namespace controls
