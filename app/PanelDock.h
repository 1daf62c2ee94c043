// The calculator window and its more-settings panel on the screen: where the
// window opens, which corner of it is recorded, and the panel docked beside
// it while the panel is open.
#pragma once

#include "ScreenGeometry.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <climits>

namespace controls {
class CDialog;
}

namespace app {

// Keeps the panel docked beside the window (DockPanelRect) while it is open,
// as the window moves, is minimised, restored or hidden: it watches the
// window's events itself. The panel's place is worked out in Qt's pixels,
// and where the window system places windows in device pixels (X11) once
// more in those, edge to edge with the window manager's frame.
//
// Where windows cannot be placed at all (Wayland), the panel cannot be kept
// beside the window: it becomes part of the window instead, right of the
// calculator's controls and as tall as the window, which grows by the
// panel's width while the panel is open and shrinks back when it is closed.
// The panel keeps its state, its caption on ">>" and its fields either way.
class CPanelDock : public QObject {
  public:
    // `window` is the calculator window: its ">>" button (IDC_MORE) and
    // "Result" (IDC_RESULT) take part in opening and closing the panel.
    explicit CPanelDock(controls::CDialog& window);

    // The panel, made hidden by the window. Where windows cannot be placed
    // (controls::CanPlaceWindows) it is made part of the window.
    void SetPanel(controls::CDialog* panel);
    // The panel is part of the window rather than a window of its own.
    bool PanelEmbedded() const { return m_bEmbedded; }

    bool PanelHidden() const { return m_bPanelHidden; }
    // As "data.dat" says; a panel to be open docks at the window's next move.
    void SetPanelHidden(bool hidden) { m_bPanelHidden = hidden; }

    // The window's corner as last recorded, saved in "pos.dat" at close.
    QPoint RecordedCorner() const { return {m_nWindowX, m_nWindowY}; }

    // Moves the window, before it is first shown, to where it opens (the
    // PlaceWindow rule): at `corner` when its title bar is then on a screen's
    // available area, otherwise on the nearest screen. A corner read from
    // "pos.dat" (`stored`) is recorded as the place the window opens at.
    void OpenWindowAt(QPoint corner, bool stored);
    // The same rule from where the window is, with its frame as far as it is
    // known now; a window that has to move is recorded at its new place. It
    // runs again by itself when the window manager first puts its frame
    // around the window.
    void KeepWindowOnScreens();

    // ">>" / "<<": opens the panel docked afresh, or closes it; either way
    // the keyboard goes to "Result".
    void OnMoreSettings();
    // Puts the panel beside the window, as tall as the window, and shows it.
    void DockSettingPanel();
    // The window's place is settled (a move, a restore, a change of band): a
    // shown panel docks afresh and the corner is recorded.
    void OnWindowPosChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RecordCorner(QPoint corner);
    // Where the window goes from `corner` by the PlaceWindow rule.
    WindowPlace PlaceOnScreens(QPoint corner) const;
    void OnWindowMoved();
    // `r` in Qt's pixels; `desktop` is the screen the window is on.
    void ShowPanel(const ScreenRect& r, const ScreenRect& desktop);
    // The panel part of the window: right of the calculator's controls, the
    // window wider by the panel's width.
    void ShowPanelInWindow();
    void HidePanel();
    // The same rule as in Qt's pixels, against the window's frame in device
    // pixels. False when the window system gave no such frame.
    bool PlaceInDevicePixels(int panelWidth, const ScreenRect& desktop);
    // The window manager gave no frame in device pixels just now (it may be
    // drawing the window's restore): the panel is docked again a little
    // later, a number of times, until it gives one.
    void DockAgainSoon();

    controls::CDialog& m_window;
    controls::CDialog* m_pPanel = nullptr;
    // The panel starts hidden, like its window and the ">>" caption;
    // "data.dat" then says whether it opens.
    bool m_bPanelHidden = true;
    int m_nWindowX = 0;
    int m_nWindowY = 0;
    // The window's and the panel's rectangles as last read for docking.
    ScreenRect m_rcWindow;
    ScreenRect m_rcPanel;
    // The window's place when it was last handled as a move.
    QPoint m_lastPos{INT_MIN, INT_MIN};
    // The window has been seen with a frame around it.
    bool m_bFramed = false;
    // The window was moved by the program, and the window manager is still
    // to make the move in device pixels.
    bool m_bMoveAwaited = false;
    // The panel is part of the window; the window's designed size without it.
    bool m_bEmbedded = false;
    QSize m_windowSize;
    // Tries left to dock the panel in device pixels (DockAgainSoon), and
    // whether one is waiting.
    int m_nDockTriesLeft = 0;
    bool m_bDockAgainWaiting = false;
};

} // namespace app
