// What assistive technology (screen readers, voice control) sees of the push
// buttons of the program's windows. Qt's own interface for a checkable button
// offers "Toggle", which flips the check without a click: the button's command
// never runs. Here every action of a button is a click, so an activation over
// the accessibility bus does exactly what the mouse does. The click follows
// from the event loop once the action's call has returned, as with Qt's own
// buttons: a click that opens a message box never holds up the request.
//
// The rest restates Qt 6.4's QAccessibleButton, which Qt does not export
// (README.md beside this file: fault 1, and what is the program's own).
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace controls {

// CDialog gives it to the push buttons of the program's windows (Qt's own
// windows, the message boxes and the file dialog, keep Qt's interface).
class CAccessibleButton : public QAccessibleWidget {
  public:
    explicit CAccessibleButton(QAbstractButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    QAbstractButton* Button() const;
};

// A push button that switches a setting on and off, showing the setting by
// its picture rather than by being checkable: it is reported as a toggle (a
// check box), checked while the setting is on. Called again whenever the
// setting changes.
void SetAccessibleChecked(QAbstractButton* button, bool on);

// A push button that shows and hides `window`: it is reported as expandable,
// expanded while the window is shown.
void SetAccessibleExpands(QAbstractButton* button, QWidget* window);

} // namespace controls
