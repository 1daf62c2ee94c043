// The caption bar the program draws on its own windows where the desktop
// leaves the caption to the client (controls::DrawsOwnCaptions, Wayland).
#pragma once

#include <QWidget>

class QToolButton;

namespace controls {

// Across the top of a window, inside it and as wide as it: the window's
// title, whole wherever it fits, and the minimise and close buttons the
// window's flags offer. A fixed-size window is never offered a maximise
// button. Dragging the bar moves the window.
class CCaptionBar : public QWidget {
    Q_OBJECT
  public:
    // Made for `window` (a child of it, not yet placed) with its title, and
    // the buttons `offers` asks for (Qt::WindowMinimizeButtonHint,
    // Qt::WindowCloseButtonHint).
    CCaptionBar(QWidget* window, Qt::WindowFlags offers);

    // The bar's height for a window in `font`.
    static int Height(const QFont& font);

    // The room the title is drawn in, and the title as drawn there (elided
    // only when the whole title does not fit).
    QRect TitleRect() const;
    QString ShownTitle() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolButton* AddButton(const char* name, int standardIcon);
    QFont TitleFont() const;

    QToolButton* m_pMinimize = nullptr;
    QToolButton* m_pClose = nullptr;
};

} // namespace controls
