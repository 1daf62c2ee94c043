// What assistive technology sees of the program's single-line edit fields
// (CEdit, also the edit part of an editable combo box): the field's text,
// caret and selection, read in any unit a screen reader asks for, and text
// attributes that cover the whole text as one run. (Qt's own interface for a
// line edit reports every attribute run as empty, and a screen reader that
// reads a figure run by run then speaks it cut short.)
//
// Text put in over the bus (insert, delete, replace, set) is the user's own
// input, as an input method's is: the field's checks apply, and a read-only
// field takes none.
//
// The rest restates Qt 6.4's QAccessibleLineEdit, which Qt does not export
// (README.md beside this file: faults 2, 3 and 6, and what is the program's own).
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace controls {

class CAccessibleEdit : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
  public:
    explicit CAccessibleEdit(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit* Edit() const;
    // The text as shown (stars for a password).
    QString Shown() const;
};

// The interface above for every CEdit (installed once, safe to call again).
void InstallAccessibleEdits();

} // namespace controls
