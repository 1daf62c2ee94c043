#include "Link.h"

#include "Utf8.h"
#include "accessible/AccessibleLink.h"
#include "i18n/Text.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimerEvent>
#include <QToolTip>
#include <QUrl>

#include <string_view>

namespace controls {
namespace {

constexpr int kHoverTimerMs = 100;

CLink::OpenHook& Hook()
{
    static CLink::OpenHook hook;
    return hook;
}

// A tooltip shows rich text when its text looks like markup; this one is
// always shown as the plain text it is.
QString PlainTooltip(const QString& text)
{
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

CLink::CLink() : m_crBack(QGuiApplication::palette().color(QPalette::Button)) {}

CLink::~CLink()
{
    m_timer.stop();
    if (m_pLabel)
        m_pLabel->removeEventFilter(this);
}

void CLink::SubclassDlgItem(QLabel* label)
{
    if (!label || label == m_pLabel)
        return;
    if (m_pLabel)
        m_pLabel->removeEventFilter(this);
    m_pLabel = label;
    // Clicks and moves over the label come here first.
    label->setMouseTracking(true);
    m_pWatched = label;
    label->installEventFilter(this);
    label->setTextFormat(Qt::PlainText);
    // Reachable from the keyboard too: Tab gives it the focus (shown by an
    // underline), Enter or Space opens it.
    label->setFocusPolicy(Qt::StrongFocus);
    // Told to assistive technology as a link that opens as a click does.
    MarkAsLink(label);

    // The normal and the hover font, both from the label's font.
    QFont font = label->font();
    font.setUnderline(m_bUnderline);
    m_pNormalFont = std::make_unique<QFont>(font);
    label->setFont(*m_pNormalFont);
    font.setUnderline(m_bHoverUnderline);
    m_pHoverFont = std::make_unique<QFont>(font);

    // Until the dialog says otherwise, the tooltip comes from the visible text
    // and so does the target.
    const std::string text = Ss(label->text());
    BuildTooltipText(text);
    ApplyTooltip();
    m_strLink = text;
    ApplyColours();
}

void CLink::BuildTooltipText(const std::string& text)
{
    m_strTooltip.clear();
    std::string_view rest = text;
    if (m_bTooltip) {
        const std::string_view head = rest.substr(0, 7);
        if (head == "http://") {
            m_strTooltip = i18n::Arg(QV_TR("CLink", "Go to %1"), {rest.substr(7)});
        } else if (head == "mailto:") {
            m_strTooltip = i18n::Arg(QV_TR("CLink", "E-mail %1"), {rest.substr(7)});
        } else {
            m_strTooltip = i18n::Arg(QV_TR("CLink", "Go to %1"), {rest});
        }
        return;
    }
    m_strTooltip += rest;
}

void CLink::EnableTooltip(bool enable)
{
    m_bTooltip = enable;
    ApplyTooltip();
}

void CLink::SetTooltipText(const char* text)
{
    m_bTooltip = true;
    m_strTooltip = text ? text : "";
    ApplyTooltip();
}

void CLink::SetLink(const char* target)
{
    m_strLink = target ? target : "";
}

bool CLink::OpenLink(const std::string& target)
{
    if (Hook())
        return Hook()(target);
    const QUrl url(Qs(target), QUrl::StrictMode);
    // Only an absolute address (with its scheme) is opened; anything else would
    // be taken for a file name.
    if (!url.isValid() || url.isRelative())
        return false;
    return QDesktopServices::openUrl(url);
}

void CLink::SetOpenHook(OpenHook hook)
{
    Hook() = std::move(hook);
}

// The label's tooltip property carries the text for accessibility; showing it
// is done here (ShowTooltip), as plain text.
void CLink::ApplyTooltip()
{
    if (m_pLabel)
        m_pLabel->setToolTip(m_bTooltip ? Qs(m_strTooltip) : QString());
}

void CLink::ShowTooltip(const QPoint& globalPos)
{
    if (m_bTooltip && !m_strTooltip.empty())
        QToolTip::showText(globalPos, PlainTooltip(Qs(m_strTooltip)), m_pLabel, m_pLabel->rect());
    else
        QToolTip::hideText();
}

// Text colour and background of the current state; the background is filled
// over the whole label.
void CLink::ApplyColours()
{
    if (!m_pLabel)
        return;
    QPalette pal = m_pLabel->palette();
    pal.setColor(QPalette::WindowText, m_bHover ? m_crHoverText : m_crText);
    pal.setColor(QPalette::Window, m_bHover ? m_crHoverBack : m_crBack);
    m_pLabel->setPalette(pal);
    m_pLabel->setBackgroundRole(QPalette::Window);
    m_pLabel->setAutoFillBackground(true);
    m_pLabel->update();
}

void CLink::OnMouseMove()
{
    m_bHover = true;
    m_pLabel->setFont(*m_pHoverFont);
    ApplyColours();
    m_timer.start(kHoverTimerMs, this);
    LoadHandCursor();
}

void CLink::OnTimer()
{
    if (!m_pLabel) {
        m_timer.stop();
        return;
    }
    const QPoint pos = m_pLabel->mapFromGlobal(QCursor::pos());
    if (!m_pLabel->rect().contains(pos)) {
        m_bHover = false;
        m_timer.stop();
        m_pLabel->setFont(*m_pNormalFont);
        ApplyColours();
    }
}

// Loaded on the first move over the link and kept from then on.
void CLink::LoadHandCursor()
{
    if (m_hHandCursor)
        return;
    m_hHandCursor = QCursor(Qt::PointingHandCursor);
    m_pLabel->setCursor(*m_hHandCursor);
}

void CLink::OnClicked()
{
    OpenLink(m_strLink);
}

bool CLink::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing to do for a label that is being destroyed (no longer a QLabel).
    if (watched != m_pWatched || !qobject_cast<QLabel*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: OnMouseMove(); break;
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && m_pLabel->rect().contains(me->position().toPoint()))
            OnClicked();
        break;
    }
    case QEvent::ToolTip: ShowTooltip(static_cast<QHelpEvent*>(event)->globalPos()); return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OnClicked();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        QFont f = m_pLabel->font();
        f.setUnderline(event->type() == QEvent::FocusIn ||
                       (m_bHover ? m_bHoverUnderline : m_bUnderline));
        m_pLabel->setFont(f);
        break;
    }
    default: break;
    }
    return false;
}

void CLink::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        OnTimer();
    else
        QObject::timerEvent(event);
}

} // namespace controls
