// CLink turns a static text of a dialog into a web or mail link: the text is
// shown in the link colour, and while the mouse is over it the text and the
// background change colour, the cursor becomes the pointing hand and the
// link's tooltip shows; a click with the left button hands the target to the
// desktop's URL opener.
//
// The link is bound to a label the dialog already has (SubclassDlgItem, from
// the dialog's initialisation); it never creates a widget of its own. Binding
// takes the label's text as both the tooltip source and the target, so the
// dialog sets its own tooltip text and target afterwards.
//
// Hover has no leave notification: a mouse move over the label starts (or
// restarts) a 100 ms timer, and each tick checks whether the cursor is still
// over the label; the first tick that finds it outside ends the hover.
//
// Texts are UTF-8 and always plain text.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace controls {

class CLink : public QObject {
    Q_OBJECT
  public:
    CLink();
    ~CLink() override;

    // Binds the link to `label` (once; binding the same label again does nothing).
    void SubclassDlgItem(QLabel* label);
    QLabel* Label() const { return m_pLabel; }

    // Uses `text` as the tooltip from now on and turns the tooltip on.
    // A null pointer is an empty text.
    void SetTooltipText(const char* text);
    // The target a click opens; a null pointer stores an empty target.
    // The tooltip is not changed.
    void SetLink(const char* target);
    // Hands `target` to the desktop's URL opener (or to the hook below).
    // False when it could not be handed over; nothing is shown to the user.
    static bool OpenLink(const std::string& target);

    // Tooltip text of a link text: "http://" + rest gives "Go to " + rest,
    // "mailto:" + rest gives "E-mail " + rest, any other text "Go to " + text
    // (the prefixes compared exactly, case included). With the tooltip off
    // the text itself.
    void BuildTooltipText(const std::string& text);
    // Turns the tooltip on or off (on at construction). While off, hovering
    // shows no tooltip.
    void EnableTooltip(bool enable);

    const std::string& TooltipText() const { return m_strTooltip; }
    bool TooltipEnabled() const { return m_bTooltip; }
    const std::string& Target() const { return m_strLink; }
    bool IsHover() const { return m_bHover; }
    bool HasHandCursor() const { return m_hHandCursor.has_value(); }

    // Tests replace the URL opener so that no browser is started. An empty
    // hook restores the desktop's opener.
    using OpenHook = std::function<bool(const std::string& target)>;
    static void SetOpenHook(OpenHook hook);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    void OnMouseMove();
    void OnTimer();
    void OnClicked();
    void LoadHandCursor();
    void ApplyColours();
    void ApplyTooltip();
    void ShowTooltip(const QPoint& globalPos);

    std::unique_ptr<QFont> m_pNormalFont;
    std::unique_ptr<QFont> m_pHoverFont;
    std::string m_strTooltip;
    bool m_bTooltip = true;
    std::optional<QCursor> m_hHandCursor;
    bool m_bHover = false;
    bool m_bHoverUnderline = false;
    bool m_bUnderline = false;
    std::string m_strLink;
    QColor m_crText{50, 50, 200};
    QColor m_crHoverText{50, 50, 50};
    QColor m_crBack;
    QColor m_crHoverBack{180, 190, 220};

    QPointer<QLabel> m_pLabel;
    // The label as the object its events come from, matched without reading
    // m_pLabel: while the label is being destroyed it is no longer a QLabel.
    const QObject* m_pWatched = nullptr;
    QBasicTimer m_timer; // the hover timer
};

} // namespace controls
