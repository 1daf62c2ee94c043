// The single-line edit field of the program's dialogs.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace controls {

// A single-line edit field. Without horizontal scrolling it takes only as much
// typed or pasted text as fits its width (text set by the program is kept
// whole). Characters in `refused` are never taken from the keyboard, a paste
// (keys, context menu, middle button), a drop or an input method.
//
// The user's input is marked where it enters the field (keys, the context
// menu's Paste, the middle button, a drop, an input method), and one
// validator judges it against the text the field had before. Every other
// change is taken as it comes: text the program sets, the item a combo box
// puts in its edit field, and undo and redo, which only go back to texts the
// field already had. The validator alone could not tell these from the user's
// input: it sees every change after the text has changed. Nor may it refuse
// them: a set text or an undo stays even when refused, and the line edit then
// lets the next refused input through, as it only takes back a refused change
// when the text before it was accepted.
class CEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CEdit(QWidget* parent = nullptr);
    void SetAutoHScroll(bool on) { m_autoHScroll = on; }
    bool AutoHScroll() const { return m_autoHScroll; }
    void SetRefusedChars(const QString& chars) { m_refused = chars; }
    const QString& RefusedChars() const { return m_refused; }
    // True when `text` fits the visible width of the field in the field's
    // own font (not the smaller one a long text may be shown in).
    bool TextFits(const QString& text) const;
    // The font given to the field; font() is smaller while the text does not
    // fit the field in this one.
    QFont OwnFont() const { return m_shrunk ? m_ownFont : font(); }
    // What the field draws: its text, or, for a text that does not fit even
    // at the smallest readable size, a run of '#' across the field, which
    // nobody can read as a figure. text() stays the whole text either way: it
    // is what is selected, copied and read out, and it is the tooltip.
    QString ShownText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    class UserInputScope; // marks the user's input while it is applied
    class Validator;      // judges it against the text before it
    // The width the text takes in the field in `f`, and the room it has.
    int ShownWidth(const QString& text, const QFont& f) const;
    QRect TextRect() const;
    int TextRoom() const { return TextRect().width(); }
    // Shows a text too long for the field whole, in a smaller size of the
    // field's font down to the smallest readable one, and beyond that as the
    // run of '#'; with the text also as the tooltip (fields that scroll while
    // the user types keep their font).
    void FitShownText();
    QFont m_ownFont;
    bool m_ownFontSet = false; // the own font was given, not inherited
    bool m_shrunk = false;
    bool m_noFit = false;    // the run of '#' is drawn instead of the text
    bool m_tipShown = false; // the tooltip is the text, set by FitShownText
    bool m_fitting = false;
    bool m_autoHScroll = true;
    QString m_refused;
    int m_userInput = 0;  // the depth of user input being applied
    QString m_textBefore; // the text when the user's input began
};

} // namespace controls
