#include "Accessibility.h"

#include "AccessibleButton.h"
#include "AccessibleComboBox.h"
#include "AccessibleEdit.h"
#include "AccessibleLink.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace controls {
namespace {

// A text field that takes the keyboard places its caret and selects its text
// while it handles the focus, before Qt reports the focus to assistive
// technology: a screen reader then hears of the caret in a field it was not
// told of and stays silent about the field. The focus is reported here first,
// when the field is about to take it (Qt's own report follows and repeats it).
class FocusFirst : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
            QAccessible::isActive()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == QApplication::focusWidget()) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
                if (iface && iface->textInterface()) {
                    QAccessibleEvent focus(w, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            }
        }
        return false;
    }
};

} // namespace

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
        InstallAccessibleButtons();
        InstallAccessibleEdits();
        InstallAccessibleComboBoxes();
        InstallAccessibleLinks();
        QCoreApplication* app = QCoreApplication::instance();
        app->installEventFilter(new FocusFirst(app));
        return true;
    }();
    (void)installed;
}

} // namespace controls
