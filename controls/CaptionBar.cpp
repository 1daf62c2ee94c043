#include "CaptionBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace controls {

namespace {
// Space around the title and between the buttons, in pixels.
constexpr int kPadding = 4;

// The title's font: the window's, in bold.
QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}
} // namespace

CCaptionBar::CCaptionBar(QWidget* window, Qt::WindowFlags offers) : QWidget(window)
{
    setObjectName(QStringLiteral("caption"));
    setAccessibleName(window->windowTitle());
    if (offers & Qt::WindowMinimizeButtonHint) {
        m_pMinimize =
            AddButton(QT_TRANSLATE_NOOP("CCaptionBar", "Minimize"), QStyle::SP_TitleBarMinButton);
        connect(m_pMinimize, &QToolButton::clicked, window, &QWidget::showMinimized);
    }
    if (offers & Qt::WindowCloseButtonHint) {
        m_pClose =
            AddButton(QT_TRANSLATE_NOOP("CCaptionBar", "Close"), QStyle::SP_TitleBarCloseButton);
        connect(m_pClose, &QToolButton::clicked, window, &QWidget::close);
    }
    window->installEventFilter(this);
}

QToolButton* CCaptionBar::AddButton(const char* name, int standardIcon)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromUtf8(name));
    b->setAccessibleName(QCoreApplication::translate("CCaptionBar", name));
    b->setToolTip(QCoreApplication::translate("CCaptionBar", name));
    b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    b->setAutoRaise(true);
    // Like a window manager's buttons, out of the window's Tab order.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int CCaptionBar::Height(const QFont& font)
{
    return QFontMetrics(Bold(font)).height() + 2 * kPadding + 4;
}

QFont CCaptionBar::TitleFont() const
{
    return Bold(font());
}

void CCaptionBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons at the right end, square, the close button last.
    const int side = height() - 2 * kPadding;
    int x = width() - kPadding;
    for (QToolButton* b : {m_pClose, m_pMinimize}) {
        if (!b)
            continue;
        x -= side;
        b->setGeometry(x, kPadding, side, side);
        b->setIconSize(QSize(side - 6, side - 6));
        x -= kPadding;
    }
}

QRect CCaptionBar::TitleRect() const
{
    int right = width() - kPadding;
    for (const QToolButton* b : {m_pClose, m_pMinimize}) {
        if (b)
            right = std::min(right, b->x() - kPadding);
    }
    return QRect(QPoint(kPadding, 0), QPoint(right - 1, height() - 1));
}

QString CCaptionBar::ShownTitle() const
{
    return QFontMetrics(TitleFont())
        .elidedText(window()->windowTitle(), Qt::ElideRight, TitleRect().width());
}

void CCaptionBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    QColor background = palette().color(QPalette::Window);
    background = background.lightness() > 128 ? background.darker(112) : background.lighter(130);
    p.fillRect(rect(), background);
    p.setPen(palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(TitleFont());
    // Centred over the whole bar when it fits there, as window managers do;
    // otherwise in the room left of the buttons.
    const QString title = ShownTitle();
    QRect room = TitleRect();
    const int advance = QFontMetrics(TitleFont()).horizontalAdvance(title);
    const QRect centred((width() - advance) / 2, 0, advance, height());
    if (room.contains(centred))
        room = centred;
    p.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, title);
}

void CCaptionBar::mousePressEvent(QMouseEvent* event)
{
    // The compositor moves the window, as it does from its own title bars.
    if (event->button() == Qt::LeftButton && window()->windowHandle() &&
        window()->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool CCaptionBar::event(QEvent* event)
{
    // The title is greyed while the window is not the active one.
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::PaletteChange: update(); break;
    default: break;
    }
    return QWidget::event(event);
}

bool CCaptionBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowTitleChange) {
        setAccessibleName(window()->windowTitle());
        update();
    }
    // Across the whole window, whatever its width: grown by the panel, or
    // given a larger size by the compositor.
    if (watched == window() && event->type() == QEvent::Resize && width() != window()->width())
        setGeometry(0, 0, window()->width(), height());
    return QWidget::eventFilter(watched, event);
}

} // namespace controls
