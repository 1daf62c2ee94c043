// The edit field of the program's dialogs.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace controls {

// A single-line edit field. Without horizontal scrolling it takes only as much
// typed or pasted text as fits its width (text set by the program is kept
// whole). Characters in `refused` are never taken from the keyboard, a paste
// (keys, context menu, middle button), a drop or an input method.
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

    // While the user's own input is being applied: the text before it.
    bool InUserInput() const { return m_userInput > 0; }
    const QString& TextBeforeInput() const { return m_textBefore; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class UserInputScope;
    // The width the text takes in the field in `f`, and the room it has.
    int ShownWidth(const QString& text, const QFont& f) const;
    int TextRoom() const;
    // Shows a text too long for the field whole, in a smaller size of the
    // field's font, with the text also as the tooltip (fields that scroll
    // while the user types keep their font).
    void FitShownText();
    QFont m_ownFont;
    bool m_ownFontSet = false; // the own font was given, not inherited
    bool m_shrunk = false;
    bool m_fitting = false;
    bool m_autoHScroll = true;
    QString m_refused;
    int m_userInput = 0;
    QString m_textBefore;
};

} // namespace controls
