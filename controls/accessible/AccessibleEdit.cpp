#include "AccessibleEdit.h"

#include "Accessibility.h"
#include "controls/Edit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace controls {

// AS QT: QAccessibleLineEdit, without its controlling signals.
CAccessibleEdit::CAccessibleEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit* CAccessibleEdit::Edit() const
{
    return static_cast<QLineEdit*>(object());
}

QString CAccessibleEdit::Shown() const
{
    const QLineEdit* e = Edit();
    return e->echoMode() == QLineEdit::Normal ? e->text() : e->displayText();
}

// AS QT
void* CAccessibleEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// AS QT: QAccessibleLineEdit::state, except that a read-only field is not
// also editable.
QAccessible::State CAccessibleEdit::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    const QLineEdit* e = Edit();
    if (e->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    st.passwordEdit = e->echoMode() != QLineEdit::Normal;
    st.selectableText = true;
    return st;
}

// AS QT: QAccessibleLineEdit::text, with the OWN name of a combo box's edit part.
QString CAccessibleEdit::text(QAccessible::Text t) const
{
    const QLineEdit* e = Edit();
    QString s;
    if (t == QAccessible::Value && e->echoMode() != QLineEdit::NoEcho) {
        s = Shown();
    } else if (t == QAccessible::Name && e->accessibleName().isEmpty()) {
        // OWN: the edit part of a combo box goes by the combo box's name.
        if (const auto* combo = qobject_cast<const QComboBox*>(e->parentWidget());
            combo && combo->lineEdit() == e)
            s = combo->accessibleName();
    }
    if (s.isEmpty())
        s = QAccessibleWidget::text(t);
    if (s.isEmpty() && t == QAccessible::Description)
        s = e->placeholderText();
    return s;
}

// MEND 6: a new value is typed input too (Qt's setText takes it past the
// field's rules).
void CAccessibleEdit::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

// --- Text ----------------------------------------------------------------------
// AS QT from here to textAtOffset: QAccessibleLineEdit's selection and caret
// (a selection asked for out of range is clamped to the text).

void CAccessibleEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QLineEdit* e = Edit();
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !e->hasSelectedText())
        return;
    *startOffset = e->selectionStart();
    *endOffset = e->selectionEnd();
}

int CAccessibleEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void CAccessibleEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void CAccessibleEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void CAccessibleEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int n = characterCount();
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset < 0 ? n : endOffset, 0, n);
    Edit()->setSelection(startOffset, endOffset - startOffset);
}

int CAccessibleEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void CAccessibleEdit::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

// AS QT, but read as shown for a password too (Qt gives nothing).
QString CAccessibleEdit::text(int startOffset, int endOffset) const
{
    const QString t = Shown();
    const int n = static_cast<int>(t.size());
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset < 0 ? n : endOffset, startOffset, n);
    return t.mid(startOffset, endOffset - startOffset);
}

// AS QT (the word, sentence or line at an offset), with the MEND 3 lines.
QString CAccessibleEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    const int n = characterCount();
    if (offset == -1)
        offset = n;
    if (n == 0 || offset < 0 || offset > n) {
        *startOffset = *endOffset = offset == 0 ? 0 : -1;
        return QString();
    }
    if (offset == n) {
        if (boundaryType == QAccessible::CharBoundary) {
            *startOffset = *endOffset = n;
            return QString();
        }
        // MEND 3: with the caret after the last character, the word, sentence
        // or line that ends there is the one read (Qt's walk to the end of the
        // word or sentence never ends there, and the program hangs).
        offset = n - 1;
    }
    // AS QT
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

// AS QT
int CAccessibleEdit::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// AS QT in what it answers, worked out through public API (Qt's asks the
// line edit's private line control).
QRect CAccessibleEdit::characterRect(int offset) const
{
    QLineEdit* e = Edit();
    const QString shown = e->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // The line edit lays its text out on one line in its font; the caret's
    // rectangle (the caret's x less 5, as the line edit reports it) ties that
    // layout to the widget. That 5 is Qt's own, not API: the margin Qt 6.4's
    // private line control (QWidgetLineControl::rectForPos) puts left of the
    // caret in Qt::ImCursorRectangle. Should a Qt release change it, every
    // character's rectangle here, and so offsetAtPoint, is off by the
    // difference: a magnifier that follows the text, or a screen reader
    // reading the character under the mouse, lands beside the character.
    // EditFieldTest.AccessibleCharacterRectsStartAtTheCaret (test_dialog)
    // checks these rectangles against the caret the field draws, and fails
    // when they are more than a pixel off.
    QTextLayout layout(shown, e->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal origin = caret.x() + 5 - line.cursorToX(e->cursorPosition());
    const qreal x0 = origin + line.cursorToX(offset);
    const qreal x1 = origin + line.cursorToX(offset + 1);
    const QRect r(QPoint(static_cast<int>(std::floor(std::min(x0, x1))), caret.top()),
                  QPoint(static_cast<int>(std::ceil(std::max(x0, x1))) - 1,
                         caret.top() + static_cast<int>(std::ceil(line.height())) - 1));
    return QRect(e->mapToGlobal(r.topLeft()), r.size());
}

// AS QT in what it answers (Qt's asks the private line control).
int CAccessibleEdit::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0, n = characterCount(); i < n; ++i) {
        if (characterRect(i).contains(point))
            return i;
    }
    return -1;
}

// AS QT
void CAccessibleEdit::scrollToSubstring(int startIndex, int endIndex)
{
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString CAccessibleEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int n = characterCount();
    if (offset == -1)
        offset = n;
    if (offset < 0 || offset > n) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // MEND 2: the field shows its text in one font and colour: one run, the
    // whole text (Qt's run is empty, from `offset` to `offset`).
    *startOffset = 0;
    *endOffset = n;
    const QLineEdit* e = Edit();
    const QFontInfo font(e->font());
    QString family = font.family();
    family.remove(QLatin1Char(';')).remove(QLatin1Char(':')).remove(QLatin1Char(','));
    const auto rgb = [](const QColor& c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const QPalette& pal = e->palette();
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;font-style:%4;"
                          "color:%5;background-color:%6;")
        .arg(family)
        .arg(qRound(font.pointSizeF()))
        .arg(font.bold() ? 700 : 400)
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(rgb(pal.color(e->foregroundRole())), rgb(pal.color(e->backgroundRole())));
}

// --- Editing -------------------------------------------------------------------
// MEND 6 to the end of the class: Qt's edits set the whole text anew with
// setText, past the field's read-only state and its checks.

void CAccessibleEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    QLineEdit* e = Edit();
    // A read-only field takes none (a line edit takes what an input method
    // commits even then).
    if (e->isReadOnly())
        return;
    const int n = static_cast<int>(e->text().size());
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset < 0 ? n : endOffset, startOffset, n);
    // Committed as an input method commits text: the field takes it as the
    // user's input (or refuses it by its checks).
    e->deselect();
    e->setCursorPosition(startOffset);
    QInputMethodEvent commit;
    commit.setCommitString(text, 0, endOffset - startOffset);
    QCoreApplication::sendEvent(e, &commit);
}

void CAccessibleEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void CAccessibleEdit::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

// --- Installation ------------------------------------------------------------------

void InstallAccessibleEdits()
{
    InstallFactoryOnce(&FactoryFor<CAccessibleEdit, CEdit>);
}

} // namespace controls
