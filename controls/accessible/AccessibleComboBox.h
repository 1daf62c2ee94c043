// What assistive technology sees of the program's combo boxes (CComboBox):
// what Qt's own interface shows (the list as the first child, the edit part
// of an editable one as the second, the current text as name and value, the
// actions that open and close the list), and besides:
//
// - the current item as a value (its row), so that a change of item made
//   with the arrow keys on the closed box is reported as a change of value,
//   which a screen reader speaks (it takes the name change and the selection
//   change Qt reports for a combo box as repeating what it already said);
// - an item of the list whose Toggle action selects it is chosen as a click
//   on it does: the box takes it and reports it activated, once the action's
//   call has returned.
//
// The rest restates Qt 6.4's QAccessibleComboBox, which Qt does not export
// (README.md beside this file: faults 4 and 5).
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace controls {

class CAccessibleComboBox : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit CAccessibleComboBox(QComboBox* combo);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // QAccessibleValueInterface: the row of the current item.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    QComboBox* Combo() const;
};

// The interface above for every CComboBox (installed once, safe to call again).
void InstallAccessibleComboBoxes();

} // namespace controls
