#include "PanelDock.h"

#include "calc/CalcIds.h"
#include "controls/Dialog.h"
#include "controls/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {
ScreenRect ToScreenRect(const QRect& r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
} // namespace

CPanelDock::CPanelDock(controls::CDialog& window) : m_window(window)
{
    window.installEventFilter(this);
}

void CPanelDock::SetPanel(controls::CDialog* panel)
{
    m_pPanel = panel;
    if (!panel || controls::CanPlaceWindows())
        return;
    // A child of the window from now on, hidden until it opens.
    m_bEmbedded = true;
    m_windowSize = m_window.size();
    panel->setParent(&m_window, Qt::Widget);
    panel->hide();
}

void CPanelDock::RecordCorner(QPoint corner)
{
    m_nWindowX = corner.x();
    m_nWindowY = corner.y();
}

// --- Where the window opens ------------------------------------------------------

WindowPlace CPanelDock::PlaceOnScreens(QPoint corner) const
{
    // The primary screen first, so it wins a tie.
    std::vector<ScreenRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back(ToScreenRect(primary->availableGeometry()));
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s != primary)
            areas.push_back(ToScreenRect(s->availableGeometry()));
    }
    // Before the window manager puts its frame around the window there is
    // none: the style's title bar height stands in for the window manager's.
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom()};
    margins.top = std::max(margins.top, m_window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return PlaceWindow(corner.x(), corner.y(), client.width(), client.height(), margins, areas);
}

void CPanelDock::OpenWindowAt(QPoint corner, bool stored)
{
    // Where windows cannot be placed the compositor chooses the place; the
    // stored corner is kept as it was, for a desktop that can place windows.
    if (!controls::CanPlaceWindows()) {
        if (stored)
            RecordCorner(corner);
        return;
    }
    const WindowPlace place = PlaceOnScreens(corner);
    if (stored)
        RecordCorner(place.asStored ? corner : QPoint(place.left, place.top));
    m_window.move(place.left, place.top);
}

void CPanelDock::KeepWindowOnScreens()
{
    if (!controls::CanPlaceWindows())
        return;
    const WindowPlace place = PlaceOnScreens(m_window.pos());
    if (place.asStored)
        return;
    RecordCorner(QPoint(place.left, place.top));
    // Qt takes a move of a shown window at once, but in device pixels it is
    // made by the window manager, a little later; Qt's window tells when.
    QWindow* handle = m_window.windowHandle();
    if (handle && m_window.isVisible() &&
        controls::HowWindowsArePlaced() == controls::WindowPlacing::DevicePixels) {
        m_bMoveAwaited = true;
        handle->installEventFilter(this);
    }
    m_window.move(place.left, place.top);
}

// --- The panel ---------------------------------------------------------------------

void CPanelDock::OnMoreSettings()
{
    if (m_bPanelHidden) {
        m_window.SetDlgItemText(calc::IDC_MORE, "<<");
        DockSettingPanel();
        m_bPanelHidden = false;
    } else {
        m_window.SetDlgItemText(calc::IDC_MORE, ">>");
        HidePanel();
        m_bPanelHidden = true;
    }
    m_window.SetItemFocus(calc::IDC_RESULT);
}

void CPanelDock::DockSettingPanel()
{
    if (!m_pPanel)
        return;
    if (m_bEmbedded) {
        ShowPanelInWindow();
        return;
    }
    m_rcWindow = ToScreenRect(m_window.frameGeometry());
    m_rcPanel = ToScreenRect(m_pPanel->frameGeometry());
    const QScreen* s = m_window.screen();
    const ScreenRect desktop = s ? ToScreenRect(s->geometry()) : m_rcWindow;
    ShowPanel(DockPanelRect(m_rcWindow, m_rcPanel, desktop), desktop);
}

void CPanelDock::ShowPanel(const ScreenRect& r, const ScreenRect& desktop)
{
    const bool devicePixels =
        controls::HowWindowsArePlaced() == controls::WindowPlacing::DevicePixels;
    // Placed once more in device pixels, the panel's size is left free, or
    // the window manager would hold it to the size in Qt's pixels.
    if (devicePixels) {
        m_pPanel->setMinimumSize(1, 1);
        m_pPanel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_pPanel->resize(r.Width(), r.Height());
    } else {
        m_pPanel->setFixedSize(r.Width(), r.Height());
    }
    m_pPanel->move(r.left, r.top);
    // The window manager minimises the panel with its owner; shown again
    // still marked minimised, it would take the owner back down with it.
    m_pPanel->setWindowState(m_pPanel->windowState() & ~Qt::WindowMinimized);
    m_pPanel->show();
    if (!devicePixels)
        return;
    if (PlaceInDevicePixels(r.Width(), desktop))
        m_nDockTriesLeft = 0;
    else
        DockAgainSoon();
}

void CPanelDock::DockAgainSoon()
{
    // Every 50 ms for up to 10 s: long enough for any drawing of a window
    // manager's, on a loaded machine too.
    constexpr int kIntervalMs = 50;
    constexpr int kTries = 200;
    if (m_bDockAgainWaiting)
        return;
    if (m_nDockTriesLeft <= 0)
        m_nDockTriesLeft = kTries;
    --m_nDockTriesLeft;
    if (m_nDockTriesLeft <= 0)
        return; // docked in Qt's pixels it stays
    m_bDockAgainWaiting = true;
    QTimer::singleShot(kIntervalMs, this, [this] {
        m_bDockAgainWaiting = false;
        if (!m_bPanelHidden && m_window.isVisible() && !m_window.isMinimized())
            DockSettingPanel();
    });
}

void CPanelDock::ShowPanelInWindow()
{
    const int panelWidth = m_pPanel->width();
    controls::SetDesignedSize(&m_window,
                              QSize(m_windowSize.width() + panelWidth, m_windowSize.height()));
    // As tall as the window; the panel lays its fields out to that height.
    m_pPanel->setFixedSize(panelWidth, m_windowSize.height());
    m_pPanel->move(m_windowSize.width(), 0);
    m_pPanel->show();
}

void CPanelDock::HidePanel()
{
    if (!m_pPanel)
        return;
    m_pPanel->hide();
    if (m_bEmbedded)
        controls::SetDesignedSize(&m_window, m_windowSize);
}

bool CPanelDock::PlaceInDevicePixels(int panelWidth, const ScreenRect& desktop)
{
    // Qt's pixels are device pixels divided by the scale factor, while the
    // window manager's frame is measured in device pixels: at 1.25x, 1.5x or
    // 2x the frame's edge can lie between two of Qt's pixels. The same rule
    // in device pixels puts the panel edge to edge with the frame.
    const std::optional<QRect> window = controls::NativeFrameGeometry(&m_window);
    if (!window)
        return false;
    const qreal dpr = m_window.devicePixelRatioF();
    const auto scaled = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    const ScreenRect nativeDesktop{scaled(desktop.left), scaled(desktop.top), scaled(desktop.right),
                                   scaled(desktop.bottom)};
    const ScreenRect panel{0, 0, scaled(panelWidth), 1};
    const ScreenRect n = DockPanelRect(ToScreenRect(*window), panel, nativeDesktop);
    return controls::SetNativeGeometry(m_pPanel, QRect(n.left, n.top, n.Width(), n.Height()));
}

void CPanelDock::OnWindowPosChanged()
{
    if (m_bEmbedded) {
        // Part of the window, the panel follows it without docking and the
        // window's place is unknown. A panel recorded as open opens with the
        // window, as a docked one does.
        if (!m_bPanelHidden && m_window.isVisible() && !m_pPanel->isVisible()) {
            m_bPanelHidden = true;
            OnMoreSettings();
        }
        return;
    }
    const QPoint p = m_window.pos();
    m_lastPos = p;
    // A shown panel is docked afresh at the window's new place (a minimised
    // window does not count).
    if (PanelFollowsCorner(p.x(), p.y()) && !m_bPanelHidden && m_window.isVisible() &&
        !m_window.isMinimized()) {
        m_bPanelHidden = true;
        OnMoreSettings();
    }
    // The bounds predate screens side by side, and are kept: a window on a
    // second screen right of x = 2000 is never recorded, so "pos.dat" keeps
    // the last corner left of it.
    if (IsRecordedCorner(p.x(), p.y()))
        RecordCorner(p);
}

void CPanelDock::OnWindowMoved()
{
    // The window manager put its frame around the window for the first time
    // (on X11 after the window is shown): the whole frame may not fit where
    // the window was opened without it.
    if (!m_bFramed && m_window.frameGeometry() != m_window.geometry()) {
        m_bFramed = true;
        const QPoint before = m_window.pos();
        KeepWindowOnScreens();
        if (m_window.pos() != before)
            return; // the move was handled as one of its own
    }
    if (m_window.pos() != m_lastPos)
        OnWindowPosChanged();
    // The window stayed where it was and only its frame changed (the window
    // manager put its title bar around it): the panel takes the new height
    // without the focus moving.
    else if (!m_bPanelHidden && m_window.isVisible() && !m_window.isMinimized())
        DockSettingPanel();
}

bool CPanelDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.windowHandle() && event->type() == QEvent::Move && m_bMoveAwaited) {
        // The window manager has made the move the program asked for: the
        // frame in device pixels is where the panel goes.
        m_bMoveAwaited = false;
        if (!m_bPanelHidden && m_window.isVisible() && !m_window.isMinimized())
            DockSettingPanel();
        return false;
    }
    // A panel that is part of the window hides, minimises and moves with it.
    if (watched != &m_window || m_bEmbedded)
        return false;
    switch (event->type()) {
    case QEvent::Move: OnWindowMoved(); break;
    case QEvent::Hide: HidePanel(); break;
    case QEvent::WindowStateChange:
        // Minimising hides the panel with the window; restoring docks it again.
        if (m_window.isMinimized())
            HidePanel();
        else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
            OnWindowPosChanged();
        break;
    default: break;
    }
    return false;
}

} // namespace app
