#include "Accessibility.h"

#include "AccessibleComboBox.h"
#include "AccessibleEdit.h"
#include "AccessibleLink.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace controls {
namespace {

// MEND 7, to the end of this namespace.
//
// Screen readers take a caret or selection event of a text field as the
// keyboard's arrival there when the field holds the focus by the time they
// read the event, and then move to the field without a word (Orca 43 does;
// so a plain Qt 6.4 line edit entered empty is never announced). Qt sends
// such events before the focus event of a field that takes the keyboard:
// the field selects its text or places its caret while it handles the focus,
// and a field marked by a failed check gets its "?" just before the focus.
// So a text object's caret and selection events go out only while it is the
// object whose focus assistive technology was last told of; the others
// describe a caret nobody sees, and the field reports its caret and selection
// with its focus, which comes next. Everything else goes out as it comes.
QPointer<QObject> g_toldFocus;
void PassEvent(QAccessibleEvent* event);

bool IsCaretOrSelection(QAccessible::Event type)
{
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

// True when `object` is the object whose focus was told, or the edit part
// of it (an editable combo box takes the focus for its edit field).
bool HasToldFocus(const QObject* object)
{
    const QObject* told = g_toldFocus.data();
    if (!object || !told)
        return false;
    if (object == told)
        return true;
    const auto* w = qobject_cast<const QWidget*>(object);
    const auto* t = qobject_cast<const QWidget*>(told);
    return w && t && (w->focusProxy() == t || t->focusProxy() == w);
}

void FocusFirst(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        g_toldFocus = event->object();
    else if (IsCaretOrSelection(event->type()) && !HasToldFocus(event->object()))
        return;
    PassEvent(event);
}

// On to the platform's bridge: Qt's own handling, with this handler out of
// its way for the one call (public API offers no other way to the bridge).
void PassEvent(QAccessibleEvent* event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FocusFirst);
}

} // namespace

// OWN
void InstallFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

void InstallAccessibility()
{
    static const bool installed = [] {
        InstallAccessibleEdits();
        InstallAccessibleComboBoxes();
        InstallAccessibleLinks();
        QAccessible::installUpdateHandler(&FocusFirst);
        return true;
    }();
    (void)installed;
}

} // namespace controls
