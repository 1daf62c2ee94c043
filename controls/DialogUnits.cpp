#include "DialogUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtMath>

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
    // its pixel size), down to 6 pixels at the least. The face is loaded at
    // that first size; the line heights at the sizes around it come from the
    // face's own metrics (as QFontMetrics::height() adds them up), without
    // loading the font at sizes it is never shown at.
    const int guess = std::max((cell * 15 + 8) / 17, 6);
    QFont probe(f);
    probe.setPixelSize(guess);
    QRawFont face = QRawFont::fromFont(probe);
    const auto fits = [&](int px) {
        if (!face.isValid()) {
            probe.setPixelSize(px);
            return QFontMetrics(probe).height() <= cell;
        }
        face.setPixelSize(px);
        return qRound(face.ascent()) + qRound(face.descent()) <= cell;
    };
    f.setPixelSize(LargestFitting(guess, 6, std::numeric_limits<int>::max(), fits));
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

int LineHeight(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return 0;
    }
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    return qCeil(line.height());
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

// A text wider than the room its control leaves it.
struct Tight {
    QWidget* widget;
    QString text;
    int room;
};

// Gives every tight text one slightly smaller size of the controls' font (the
// first one's), down to three quarters of it: the largest quarter point at
// which they all fit. `squeeze` is the narrowest room against its text's
// width, where the search starts.
void ShrinkToFit(const std::vector<Tight>& tight, qreal squeeze)
{
    if (tight.empty())
        return;
    const QFont controlFont = tight.front().widget->font();
    const qreal size = controlFont.pointSizeF();
    const qreal smallest = size * 0.75;
    const auto at = [&controlFont](qreal pointSize) {
        QFont f(controlFont);
        f.setPointSizeF(pointSize);
        return f;
    };
    const auto allFit = [&tight](const QFont& f) {
        const QFontMetricsF fm(f);
        return std::all_of(tight.begin(), tight.end(), [&fm](const Tight& t) {
            return fm.horizontalAdvance(t.text) <= t.room;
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
        t.widget->setFont(font);
}

// Adds `w` to the tight texts when `text` is wider than `room` in its font.
void NoteIfTight(std::vector<Tight>& tight, qreal& squeeze, QWidget* w, const QString& text,
                 int room)
{
    const qreal width = QFontMetricsF(w->font()).horizontalAdvance(text);
    if (width <= room || w->font().pointSizeF() <= 0)
        return;
    squeeze = std::min(squeeze, room / width);
    tight.push_back({w, text, room});
}
} // namespace

void FitButtonCaptions(const std::vector<QPushButton*>& buttons)
{
    std::vector<Tight> tight;
    qreal squeeze = 1;
    for (QPushButton* b : buttons) {
        QString caption = b->text();
        caption.remove(QLatin1Char('&'));
        NoteIfTight(tight, squeeze, b, caption, CaptionRoom(b));
    }
    ShrinkToFit(tight, squeeze);
}

void FitLabels(const std::vector<QLabel*>& labels, const std::vector<QWidget*>& controls, int gap)
{
    std::vector<Tight> tight;
    qreal squeeze = 1;
    for (QLabel* l : labels) {
        const QRect r = l->geometry();
        int right = l->parentWidget()->width();
        for (const QWidget* w : controls) {
            const QRect c = w->geometry();
            if (w != l && c.left() > r.left() && c.top() <= r.bottom() && c.bottom() >= r.top())
                right = std::min(right, c.left() - gap);
        }
        const int room = std::max(right - r.left(), 0);
        const int textWidth = qCeil(QFontMetricsF(l->font()).horizontalAdvance(l->text()));
        l->resize(std::min(room, std::max(r.width(), textWidth)), r.height());
        NoteIfTight(tight, squeeze, l, l->text(), room);
    }
    ShrinkToFit(tight, squeeze);
    // A label is as tall as its line: a script the dialog font has no letters
    // for is drawn in another face, whose line may be taller than the dialog
    // font's (Japanese beside Latin letters), and must not lose its foot.
    for (QLabel* l : labels)
        l->resize(l->width(), std::max(l->height(), LineHeight(l->text(), l->font())));
}

} // namespace controls
