// What assistive technology sees of a label bound to a CLink: a link, named
// by its text and described by its tooltip, whose action opens it as a click
// does (once the action's call has returned).
//
// OWN, all of it: not a mend of Qt but the program's own kind of control, a
// plain-text label that acts as a link, which Qt's label interface
// (QAccessibleDisplay: a label, no action) cannot tell (README.md beside this
// file).
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace controls {

class CAccessibleLink : public QAccessibleWidget {
  public:
    explicit CAccessibleLink(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    QLabel* Label() const;
};

// Makes `label` answer with the interface above from now on (CLink calls it
// when it binds the label).
void MarkAsLink(QLabel* label);

// The interface above for every such label (installed once, safe to call again).
void InstallAccessibleLinks();

} // namespace controls
