#include "Edit.h"

#include "DialogUnits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace controls {

// Marks the user's own input (typing, pasting, dropping) while it is applied,
// so that the validator judges it against the text the field had before. Text
// the program sets is never refused: it passes the validator outside a scope.
class CEdit::UserInputScope {
  public:
    explicit UserInputScope(CEdit* edit) : m_edit(edit)
    {
        if (m_edit->m_userInput++ == 0)
            m_edit->m_textBefore = m_edit->text();
    }
    ~UserInputScope() { --m_edit->m_userInput; }
    UserInputScope(const UserInputScope&) = delete;
    UserInputScope& operator=(const UserInputScope&) = delete;

  private:
    CEdit* m_edit;
};

class CEdit::Validator : public QValidator {
  public:
    explicit Validator(CEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& input, int&) const override
    {
        if (m_edit->m_userInput == 0)
            return Acceptable;
        const QString& before = m_edit->m_textBefore;
        // A refused character never comes in (deleting one that the program
        // put there is still possible).
        for (QChar c : m_edit->RefusedChars()) {
            if (input.count(c) > before.count(c))
                return Invalid;
        }
        // A field without horizontal scrolling takes no more than fits; text
        // the program put there may still be shortened.
        if (!m_edit->AutoHScroll() && !m_edit->TextFits(input)) {
            const QFontMetrics fm(m_edit->OwnFont());
            if (fm.horizontalAdvance(input) > fm.horizontalAdvance(before))
                return Invalid;
        }
        return Acceptable;
    }

  private:
    CEdit* m_edit;
};

CEdit::CEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new Validator(this));
    connect(this, &QLineEdit::textChanged, this, &CEdit::FitShownText);
}

QRect CEdit::TextRect() const
{
    // Where the line edit draws its text: the style's contents rectangle less
    // the text margins and the line edit's own horizontal margin of 2.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 0, -2, 0);
}

bool CEdit::TextFits(const QString& text) const
{
    return QFontMetrics(OwnFont()).horizontalAdvance(text) <= TextRoom();
}

int CEdit::ShownWidth(const QString& text, const QFont& f) const
{
    // The line edit shows a text from its start only when the text, the
    // cursor and the glyphs' overhang on either side fit.
    const QFontMetrics fm(f);
    return qRound(QFontMetricsF(f).horizontalAdvance(text)) + 1 +
           std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
}

void CEdit::FitShownText()
{
    if (m_fitting)
        return;
    const QString t = text();
    const QFont own = OwnFont();
    const int room = TextRoom();
    QFont shown = own;
    bool noFit = false;
    const int ownPx = QFontInfo(own).pixelSize();
    const int width = t.isEmpty() ? 0 : ShownWidth(t, own);
    // A field that scrolls shows what the trader types by scrolling; the
    // others, and any read-only one, show the whole text at once.
    const bool mayShrink = !m_autoHScroll || isReadOnly();
    if (mayShrink && width > room && room > 0) {
        const int smallest = std::min(SmallestReadablePixelSize(own), ownPx);
        const auto fits = [&](int px) {
            QFont f(own);
            f.setPixelSize(px);
            return ShownWidth(t, f) <= room;
        };
        // Searched from the size the width scales to.
        if (smallest < ownPx)
            shown.setPixelSize(LargestFitting(ownPx * room / width, smallest, ownPx - 1, fits));
        noFit = ShownWidth(t, shown) > room;
    }
    const bool shrink = shown != own;
    const bool tip = shrink || noFit;
    if (tip)
        setToolTip(t);
    else if (m_tipShown)
        setToolTip(QString());
    m_tipShown = tip;
    if (noFit != m_noFit) {
        m_noFit = noFit;
        update();
    }
    if (shrink == m_shrunk && (!shrink || shown == font()))
        return;
    m_fitting = true;
    if (shrink) {
        if (!m_shrunk) {
            m_ownFont = own;
            m_ownFontSet = testAttribute(Qt::WA_SetFont);
        }
        setFont(shown);
    } else {
        // A font never given is inherited again.
        setFont(m_ownFontSet ? m_ownFont : QFont());
    }
    m_shrunk = shrink;
    m_fitting = false;
}

QString CEdit::ShownText() const
{
    if (!m_noFit)
        return text();
    const int hash = QFontMetrics(font()).horizontalAdvance(QLatin1Char('#'));
    return QString(std::max(1, TextRoom() / std::max(hash, 1)), QLatin1Char('#'));
}

void CEdit::paintEvent(QPaintEvent* event)
{
    if (!m_noFit) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as the line edit draws it, then the mark where its text goes,
    // on the selection's colours while any of the text is selected.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QString mark = ShownText();
    const QFontMetrics fm(font());
    const QRect r = TextRect();
    const QRect markRect(r.x(), r.y() + (r.height() - fm.height() + 1) / 2,
                         fm.horizontalAdvance(mark), fm.height());
    if (hasSelectedText()) {
        p.fillRect(markRect, panel.palette.brush(group, QPalette::Highlight));
        p.setPen(panel.palette.color(group, QPalette::HighlightedText));
    } else {
        p.setPen(panel.palette.color(group, QPalette::Text));
    }
    p.setFont(font());
    p.drawText(markRect, Qt::AlignLeft | Qt::AlignVCenter, mark);
}

void CEdit::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    // A read-only field is drawn on the window's colour, as read-only edits
    // are on the desktop, so it does not look like one that takes typing.
    // A disabled one is set off from both: the window's colour moved away
    // from the editable fields' colour.
    QPalette& pal = option->palette;
    if (!isEnabled()) {
        const QColor window = pal.color(QPalette::Disabled, QPalette::Window);
        const bool lightFields = pal.color(QPalette::Active, QPalette::Base).lightness() >=
                                 pal.color(QPalette::Active, QPalette::Window).lightness();
        pal.setColor(QPalette::Disabled, QPalette::Base,
                     lightFields ? window.darker(110) : window.lighter(125));
    } else if (isReadOnly()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            pal.setBrush(group, QPalette::Base, pal.brush(group, QPalette::Window));
    }
}

void CEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (m_fitting)
        return;
    if (event->type() == QEvent::FontChange) {
        // A font given from outside is the field's own from now on.
        m_shrunk = false;
        FitShownText();
    } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::ReadOnlyChange) {
        FitShownText();
    }
}

void CEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitShownText();
}

void CEdit::keyPressEvent(QKeyEvent* event)
{
    // Undo and redo only go back to texts the field already had.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    UserInputScope scope(this);
    QLineEdit::keyPressEvent(event);
}

void CEdit::inputMethodEvent(QInputMethodEvent* event)
{
    UserInputScope scope(this);
    QLineEdit::inputMethodEvent(event);
}

void CEdit::dropEvent(QDropEvent* event)
{
    UserInputScope scope(this);
    QLineEdit::dropEvent(event);
}

void CEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection.
    UserInputScope scope(this);
    QLineEdit::mouseReleaseEvent(event);
}

void CEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the user's input like Ctrl+V. Qt gives the menu's
    // actions no name and wires them by signature strings, so Paste is known
    // by the text Qt gives it: the line edit's own translation of "&Paste",
    // then a tab and the shortcut. It is named here for what it is.
    // (Qt's own text, from Qt's catalogue: not one of the program's.)
    static constexpr const char* kQtPaste = "&Paste";
    const QString pasteText = QCoreApplication::translate("QLineEdit", kQtPaste);
    for (QAction* a : menu->actions()) {
        if (a->text() == pasteText || a->text().startsWith(pasteText + QLatin1Char('\t'))) {
            a->setObjectName(QStringLiteral("edit-paste"));
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this, [this]() {
                UserInputScope scope(this);
                paste();
            });
        }
    }
    menu->popup(event->globalPos());
}

} // namespace controls
