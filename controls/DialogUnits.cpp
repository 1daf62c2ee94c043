#include "DialogUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls {

DialogUnits DialogUnits::FromFont(const QFont& font)
{
    const QFontMetrics fm(font);
    const int extent = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits u;
    u.bx = (extent / 26 + 1) / 2;
    u.by = fm.height();
    if (u.bx < 1)
        u.bx = 1;
    if (u.by < 1)
        u.by = 1;
    return u;
}

namespace {
// MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long r = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(r);
}
} // namespace

int DialogUnits::X(int du) const
{
    return MulDiv(du, bx, 4);
}
int DialogUnits::Y(int du) const
{
    return MulDiv(du, by, 8);
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogFont()
{
    return QApplication::font();
}

QFont FigureFont(const QFont& dialogFont)
{
    // At the reference dialog font (vertical base unit 13) the figure font has
    // a cell height of 17 pixels and characters 9 pixels wide.
    const DialogUnits u = DialogUnits::FromFont(dialogFont);
    const int cell = MulDiv(17, u.by, 13);
    // Only the families that are installed: a missing one first sends every
    // lookup of the font through the system's fallback search. One list of
    // the installed families answers all three (asking for each family on its
    // own has the system resolve it as an alias first).
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& name : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("Cousine")}) {
        if (installed.contains(name, Qt::CaseInsensitive))
            families.append(name);
    }
    if (families.isEmpty())
        families.append(QStringLiteral("Courier New"));
    QFont f(families.front());
    f.setFamilies(families);
    f.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    f.setFixedPitch(true);
    f.setWeight(QFont::Normal);
    // The largest pixel size whose line height fits the cell, searched from
    // where a "Courier New"-like face lands (a line height of about 17/15 of
    // its pixel size), down to 6 pixels at the least.
    const auto fits = [&f, cell](int px) {
        QFont probe(f);
        probe.setPixelSize(px);
        return QFontMetrics(probe).height() <= cell;
    };
    f.setPixelSize(LargestFitting((cell * 15 + 8) / 17, 6, std::numeric_limits<int>::max(), fits));
    return f;
}

int SmallestReadablePixelSize(const QFont& font)
{
    constexpr int kDigitRows = 7;
    const int uiFloor = (QFontInfo(DialogFont()).pixelSize() * 3 + 3) / 4;
    QFont probe(font);
    const auto digitsTall = [&probe](int px) {
        probe.setPixelSize(px);
        return QFontMetrics(probe).tightBoundingRect(QStringLiteral("0123456789")).height() >=
               kDigitRows;
    };
    // A face's digits are about two thirds of its size: a few steps at most.
    int px = std::max(uiFloor, 1);
    while (px < 4 * kDigitRows && !digitsTall(px))
        ++px;
    return px;
}

// --- Captions ----------------------------------------------------------------

namespace {
// The room a button leaves its caption: its contents less two pixels of air
// on either side, clear of the frame.
int CaptionRoom(QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = QRect(QPoint(0, 0), b->size());
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 4;
}
} // namespace

void FitButtonCaptions(const std::vector<QPushButton*>& buttons)
{
    struct Tight {
        QPushButton* button;
        QString caption;
        int room;
    };
    std::vector<Tight> tight;
    qreal squeeze = 1; // the narrowest room against its caption's width
    for (QPushButton* b : buttons) {
        QString caption = b->text();
        caption.remove(QLatin1Char('&'));
        const int room = CaptionRoom(b);
        const qreal width = QFontMetricsF(b->font()).horizontalAdvance(caption);
        if (width <= room || b->font().pointSizeF() <= 0)
            continue;
        squeeze = std::min(squeeze, room / width);
        tight.push_back({b, caption, room});
    }
    if (tight.empty())
        return;
    const QFont dialogFont = tight.front().button->font();
    const qreal size = dialogFont.pointSizeF();
    const qreal smallest = size * 0.75;
    const auto at = [&dialogFont](qreal pointSize) {
        QFont f(dialogFont);
        f.setPointSizeF(pointSize);
        return f;
    };
    const auto allFit = [&tight](const QFont& f) {
        const QFontMetricsF fm(f);
        return std::all_of(tight.begin(), tight.end(), [&fm](const Tight& t) {
            return fm.horizontalAdvance(t.caption) <= t.room;
        });
    };
    // Start from the size the widths scale to; the text's own rounding may
    // move the answer by a quarter point or two either way.
    qreal s = std::max(smallest, std::min(std::floor(size * squeeze * 4) / 4, size - 0.25));
    QFont font = at(s);
    if (allFit(font)) {
        while (s + 0.25 < size && allFit(at(s + 0.25)))
            font = at(s += 0.25);
    } else {
        while (s > smallest && !allFit(font))
            font = at(s = std::max(smallest, s - 0.25));
    }
    for (const Tight& t : tight)
        t.button->setFont(font);
}

} // namespace controls
