#include "Icons.h"

#include "DialogTemplates.h"

#include <QColor>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// Every icon is drawn for the exact number of device pixels asked for. The
// designs are laid out on a 32 x 32 grid, but sizes and positions are worked
// out in whole pixels for each size (a line is at least one pixel, rows keep
// an even pitch), so edges stay sharp at 16, 24, 32, 48, 64 pixels and beyond
// instead of being blurred by scaling one bitmap.

namespace res {
namespace {

// --- Colours (the classic 16-colour set, plus a few shades for the larger sizes)
const QColor kBlack(0, 0, 0);
const QColor kOutline(32, 32, 40);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kTitleLight(64, 128, 232);
const QColor kCyan(0, 255, 255);
const QColor kRed(224, 32, 32);
const QColor kDarkRed(128, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kDarkGrey(72, 72, 72);
const QColor kWhite(255, 255, 255);

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

// A rectangle of whole pixels given by its edges (right and bottom exclusive).
struct Box {
    int x0, y0, x1, y1;
    int W() const { return x1 - x0; }
    int H() const { return y1 - y0; }
    Box Inset(int d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
    QRect Rect() const { return QRect(x0, y0, W(), H()); }
};

void Fill(QPainter& p, const Box& b, const QColor& c)
{
    if (b.W() > 0 && b.H() > 0)
        p.fillRect(b.Rect(), c);
}

// A bevel of thickness t inside b: `tl` on the top and left edges, `br` on the
// bottom and right ones.
void Bevel(QPainter& p, const Box& b, int t, const QColor& tl, const QColor& br)
{
    Fill(p, {b.x0, b.y0, b.x1, b.y0 + t}, tl);
    Fill(p, {b.x0, b.y0, b.x0 + t, b.y1}, tl);
    Fill(p, {b.x0, b.y1 - t, b.x1, b.y1}, br);
    Fill(p, {b.x1 - t, b.y0 + t, b.x1, b.y1}, br);
}

// --- 128: the calculator window ---------------------------------------------------
// A narrow window: dark frame, blue title bar with a red close box, grey body
// with the display line and five rows of a label (the mode button) and a field.
void DrawCalculatorIn(QPainter& p, const Box& area)
{
    const int n = std::min(area.W(), area.H());
    const bool detailed = n >= 48;
    const int b = std::max(1, n / 32); // frame line
    const int m = n / 32;              // margin above and below the window
    const int w = n * 3 / 4;
    const int x0 = area.x0 + (area.W() - w) / 2;
    const int y0 = area.y0 + (area.H() - n) / 2;
    const Box win{x0, y0 + m, x0 + w, y0 + n - m};
    Fill(p, win, kOutline);
    const Box in = win.Inset(b);

    // Title bar.
    const int th = std::max(2, n * 5 / 32);
    const Box title{in.x0, in.y0, in.x1, in.y0 + th};
    QLinearGradient grad(title.x0, 0, title.x1, 0);
    grad.setColorAt(0, kNavy);
    grad.setColorAt(1, kTitleLight);
    p.fillRect(title.Rect(), grad);
    if (detailed) {
        // The caption text.
        const int ch = std::max(1, th / 4);
        const int cy = title.y0 + (th - ch) / 2;
        Fill(p, {title.x0 + th / 2, cy, title.x0 + title.W() / 2, cy + ch}, kWhite);
    }

    // Close box.
    const int cpad = std::max(1, th / 5);
    const int cb = std::max(2, th - 2 * cpad);
    const int cTop = title.y0 + (th - cb) / 2;
    const Box close{title.x1 - cpad - cb, cTop, title.x1 - cpad, cTop + cb};
    if (detailed) {
        const int t = std::max(1, cb / 6);
        Fill(p, close, kDarkRed);
        Fill(p, close.Inset(t), kRed);
        // The cross, drawn on whole pixels.
        const Box cross = close.Inset(t + std::max(1, cb / 5));
        for (int i = 0; i < cross.W(); ++i) {
            Fill(p, {cross.x0 + i, cross.y0 + i, cross.x0 + i + t, cross.y0 + i + t}, kWhite);
            Fill(p, {cross.x1 - 1 - i - (t - 1), cross.y0 + i, cross.x1 - i, cross.y0 + i + t},
                 kWhite);
        }
    } else {
        Fill(p, close, kRed);
    }

    // Body.
    const Box body{in.x0, title.y1, in.x1, in.y1};
    Fill(p, body, kSilver);
    const int pad = std::max(1, Round(n / 16.0));
    const int e = std::max(1, n / 48); // bevel and edge lines at the large sizes

    // Display line.
    const int dh = std::max(1, n * 3 / 32);
    const Box disp{body.x0 + pad, body.y0 + pad, body.x1 - pad, body.y0 + pad + dh};
    if (dh >= 3) {
        Fill(p, disp, kWhite);
        Bevel(p, disp, e, kGrey, kWhite);
        if (detailed) {
            // Figures, right-aligned.
            const Box inner = disp.Inset(e + std::max(1, dh / 5));
            Fill(p, {inner.x1 - inner.W() / 2, inner.y0, inner.x1, inner.y1}, kDarkGrey);
        }
    } else {
        Fill(p, disp, kWhite);
    }

    // Five rows of label and field (four when there is no room for five).
    const int top = disp.y1 + pad;
    const int bottom = body.y1 - pad / 2;
    const int avail = bottom - top;
    int rows = 5;
    int pitch = avail / 5;
    if (pitch < 2) {
        pitch = 2;
        rows = std::min(5, avail / 2);
    }
    const int gap = std::max(1, Round(pitch / 3.0));
    const int fh = pitch - gap;
    const int cx0 = body.x0 + pad;
    const int cx1 = body.x1 - pad;
    const int labelW = (cx1 - cx0) / 3;
    const int hgap = std::max(1, pad / 2);
    for (int r = 0; r < rows; ++r) {
        const int y = top + r * pitch;
        const Box label{cx0, y, cx0 + labelW, y + fh};
        const Box field{cx0 + labelW + hgap, y, cx1, y + fh};
        if (detailed) {
            Fill(p, label, kSilver);
            Bevel(p, label, e, kWhite, kGrey);
            const int tt = std::max(1, fh / 4);
            const int ty = y + (fh - tt) / 2;
            Fill(p, {label.x0 + 2 * e + e, ty, label.x1 - 2 * e - e, ty + tt}, kDarkGrey);
            Fill(p, field, kWhite);
            Bevel(p, field, e, kGrey, kWhite);
        } else {
            Fill(p, label, kDarkGrey);
            Fill(p, field, kWhite);
        }
    }
}

void DrawCalculator(QPainter& p, int n)
{
    DrawCalculatorIn(p, {0, 0, n, n});
}

// --- 133 / 134: the drawing pin ----------------------------------------------------
// The pin seen from the side along its axis, needle to the left: the needle, the
// flat plate, the body and the cap at its end. Lengths along the axis and
// heights across it are in units of the 32 grid; neighbouring parts share an
// outline column.
struct PinPart {
    double x0, x1; // along the axis
    double h;      // height across the axis
};
constexpr PinPart kPlate{13, 16, 11};
constexpr PinPart kBody{15, 21, 5};
constexpr PinPart kCap{20, 23, 7};
constexpr double kNeedleTip = 9;
constexpr double kPinnedNeedleTip = 10;
constexpr double kAxis = 15.5; // the axis on the 32 grid (the middle of pixel row 15)
const QColor kNeedle(56, 56, 64);

// Fills an outlined part: black outline, light-blue top, blue middle and
// dark-blue bottom; `ol` is the outline thickness, `shade` the height of the
// light and dark bands.
void PinPartFill(QPainter& p, const QRectF& r, double ol, double shade)
{
    p.fillRect(r, kBlack);
    const QRectF in = r.adjusted(ol, ol, -ol, -ol);
    if (in.width() <= 0 || in.height() <= 0)
        return;
    p.fillRect(in, kBlue);
    p.fillRect(QRectF(in.left(), in.top(), in.width(), shade), kCyan);
    p.fillRect(QRectF(in.left(), in.bottom() - shade, in.width(), shade), kNavy);
}

// The unpinned pin, lying on its side: every edge on whole pixels.
void DrawPinFlat(QPainter& p, int n)
{
    const double s = n / 32.0;
    const int ol = std::max(1, n / 32);
    const int needleH = std::max(1, Round(s));
    // Heights keep the needle's parity so that all parts share one axis.
    auto height = [&](double h) {
        int px = std::max(needleH + 2 * ol, Round(h * s));
        if ((px - needleH) % 2 != 0)
            --px;
        return px;
    };
    const int axisTop = Round(kAxis * s - needleH / 2.0); // top row of the needle
    auto box = [&](const PinPart& part) {
        const int hpx = height(part.h);
        const int top = axisTop - (hpx - needleH) / 2;
        const int x0 = Round(part.x0 * s);
        const int x1 = std::max(x0 + 2 * ol + 1, Round(part.x1 * s));
        return QRect(x0, top, x1 - x0, hpx);
    };
    const QRect plate = box(kPlate);
    const QRect body = box(kBody);
    const QRect cap = box(kCap);
    const int tip = Round(kNeedleTip * s);
    p.fillRect(QRect(tip, axisTop, plate.left() - tip, needleH), kNeedle);
    auto shade = [&](const QRect& r) { return std::max(1, (r.height() - 2 * ol) / 4); };
    PinPartFill(p, cap, ol, shade(cap));
    PinPartFill(p, body, ol, shade(body));
    PinPartFill(p, plate, ol, shade(plate));
}

// The pinned pin: the same pin turned 45 degrees, needle down to the left and
// mostly in the board; smooth drawing for the large sizes.
void DrawPinPinnedVector(QPainter& p, int n)
{
    const double s = n / 32.0;
    const double ol = std::max(1.0, n / 32.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(n / 2.0, n / 2.0);
    p.rotate(-45);
    p.scale(s, s);
    // Centre of the pin (from the needle tip to the end of the cap) at the origin.
    const double mid = (kPinnedNeedleTip + kCap.x1) / 2;
    p.translate(-mid, -kAxis - 0.5);
    auto rect = [](const PinPart& part) {
        return QRectF(part.x0, kAxis + 0.5 - part.h / 2, part.x1 - part.x0, part.h);
    };
    const double ou = ol / s; // outline in grid units
    p.fillRect(QRectF(kPinnedNeedleTip, kAxis, kPlate.x0 - kPinnedNeedleTip, 1), kNeedle);
    PinPartFill(p, rect(kCap), ou, 1.5);
    PinPartFill(p, rect(kBody), ou, 1.2);
    PinPartFill(p, rect(kPlate), ou, 2.5);
}

// Up to 32 pixels the pin is pixel art on the diagonal lattice: u = x - y runs
// along the pin's axis (towards the cap, up to the right) and v = x + y across
// it, so each part is a diamond-shaped set of pixels with a one-pixel diagonal
// outline, a light-blue line on its upper left side and a dark-blue one on its
// lower right side. Ranges are lattice units at 32 pixels.
struct DiagPart {
    int u0, u1, v0, v1;
};
constexpr DiagPart kDiagPlate{-6, -2, -8, 8};
constexpr DiagPart kDiagBody{-3, 6, -3, 3};
constexpr DiagPart kDiagCap{5, 9, -5, 5};
constexpr int kDiagNeedleTip = -11;

void DrawPinPinnedPixels(QPainter& p, int n)
{
    const double s = n / 32.0;
    auto scaled = [&](const DiagPart& d) {
        return DiagPart{Round(d.u0 * s), Round(d.u1 * s), Round(d.v0 * s), Round(d.v1 * s)};
    };
    const DiagPart parts[] = {scaled(kDiagPlate), scaled(kDiagBody), scaled(kDiagCap)};
    const int tip = Round(kDiagNeedleTip * s);
    auto inside = [](const DiagPart& d, int u, int v) {
        return u >= d.u0 && u <= d.u1 && v >= d.v0 && v <= d.v1;
    };
    const int c = n / 2;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int u = (x - c) - (y - c);
            const int v = (x - c) + (y - c);
            // The plate lies over the body and the body over the cap.
            const DiagPart* part = nullptr;
            for (const DiagPart& d : parts) {
                if (inside(d, u, v)) {
                    part = &d;
                    break;
                }
            }
            QColor col;
            if (part) {
                // Pixels with a side neighbour outside the part are its outline.
                const bool edge = !inside(*part, u - 1, v - 1) || !inside(*part, u + 1, v + 1) ||
                                  !inside(*part, u - 1, v + 1) || !inside(*part, u + 1, v - 1);
                if (edge)
                    col = kBlack;
                else if (v <= part->v0 + 1)
                    col = kCyan;
                else if (v >= part->v1 - 1)
                    col = kNavy;
                else
                    col = kBlue;
            } else if (v == 0 && u >= tip && u < parts[0].u0) {
                col = kNeedle;
            } else {
                continue;
            }
            p.fillRect(QRect(x, y, 1, 1), col);
        }
    }
}

void DrawPinPinned(QPainter& p, int n)
{
    if (n <= 32)
        DrawPinPinnedPixels(p, n);
    else
        DrawPinPinnedVector(p, n);
}

// --- 137: the About picture --------------------------------------------------------
// The calculator window with a gold coin in front of its lower right corner.
void DrawAbout(QPainter& p, int n)
{
    DrawCalculatorIn(p, {0, 0, n * 7 / 8, n * 7 / 8});
    p.setRenderHint(QPainter::Antialiasing, true);
    const double r = n * 0.25;
    const QPointF c(n - r - n / 32.0, n - r - n / 32.0);
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(255, 236, 140));
    g.setColorAt(1, QColor(214, 160, 24));
    p.setPen(QPen(QColor(120, 80, 0), std::max(1.0, n / 32.0)));
    p.setBrush(g);
    p.drawEllipse(c, r - 0.5, r - 0.5);
    // A rising price line on the coin.
    QPainterPath line;
    line.moveTo(c + QPointF(-r * 0.55, r * 0.35));
    line.lineTo(c + QPointF(-r * 0.15, -r * 0.05));
    line.lineTo(c + QPointF(r * 0.1, r * 0.15));
    line.lineTo(c + QPointF(r * 0.5, -r * 0.35));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 80, 0), std::max(1.0, n / 16.0), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(line);
}

// --- The engine ------------------------------------------------------------------------
using DrawFn = void (*)(QPainter&, int);

QImage Disabled(const QImage& src)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int g = 128 + qGray(c) / 3;
            line[x] = qRgba(g, g, g, qAlpha(c) * 2 / 3);
        }
    }
    return img;
}

// Draws the icon into a square of `px` device pixels.
QImage RenderNew(DrawFn draw, int px, QIcon::Mode mode);

// Each picture is drawn once per process: Qt asks for every size of the
// window icon whenever a window gets its native window, twice per window.
QImage Render(DrawFn draw, int px, QIcon::Mode mode)
{
    using Key = std::tuple<DrawFn, int, int>;
    static std::map<Key, QImage> cache;
    const Key key{draw, px, static_cast<int>(mode)};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, RenderNew(draw, px, mode)).first;
    return it->second;
}

QImage RenderNew(DrawFn draw, int px, QIcon::Mode mode)
{
    QImage img(std::max(1, px), std::max(1, px), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        draw(p, img.width());
    }
    return mode == QIcon::Disabled ? Disabled(img) : img;
}

class PaintedIconEngine final : public QIconEngine {
  public:
    explicit PaintedIconEngine(DrawFn draw) : m_draw(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage img = Render(m_draw, Round(side * dpr), mode);
        img.setDevicePixelRatio(dpr);
        painter->drawImage(QRect(rect.x() + (rect.width() - side) / 2,
                                 rect.y() + (rect.height() - side) / 2, side, side),
                           img);
    }

    // `size` in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return QPixmap::fromImage(Render(m_draw, std::min(size.width(), size.height()), mode));
    }

    // QIcon asks for high-resolution pixmaps with `size` already in device
    // pixels; `scale` is the device pixel ratio they are shown at.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pm = pixmap(size, mode, state);
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // The sizes of the window icon (_NET_WM_ICON) sent to the X server
        // for every window; larger pictures come from the icon theme.
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QString key() const override { return QStringLiteral("QuorvanePainted"); }
    QIconEngine* clone() const override { return new PaintedIconEngine(m_draw); }
    bool isNull() override { return false; }

  private:
    DrawFn m_draw;
};

} // namespace

QIcon LoadIconResource(int id)
{
    switch (id) {
    case IDR_MAINFRAME: return QIcon(new PaintedIconEngine(DrawCalculator));
    case IDI_NOT_TOPMOST: return QIcon(new PaintedIconEngine(DrawPinFlat));
    case IDI_TOPMOST: return QIcon(new PaintedIconEngine(DrawPinPinned));
    case IDI_ABOUT: return QIcon(new PaintedIconEngine(DrawAbout));
    default: return {};
    }
}

} // namespace res
