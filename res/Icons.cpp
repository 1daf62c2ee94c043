#include "Icons.h"

#include "DialogTemplates.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

// The pictures are drawn in res/icons/*.svg and embedded as their pixels at
// the sizes they are shown at (see res/CMakeLists.txt): nothing is drawn,
// parsed or decoded while the program runs.

namespace res {
namespace {

struct Pictures {
    const char* name; // resource ":/icons/<name>-<size>.argb"
    std::span<const int> sizes;
};

// The same sizes as the build makes, smallest first.
constexpr int kAppSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128};
const Pictures kCalculator{"calculator", kAppSizes};
const Pictures kPin{"pin", kSizes};
const Pictures kPinPinned{"pin-pinned", kSizes};
const Pictures kAbout{"about", kSizes};

// The sizes a window sends the display server as its icon (_NET_WM_ICON);
// larger pictures of the application come from the icon theme.
bool IsWindowIconSize(int size)
{
    return size <= 64 && size != 22;
}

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

// The picture for a square of `px` device pixels: the embedded one of that
// size, else the next larger one scaled down (the largest scaled up).
QImage Load(const Pictures& pictures, int px, QIcon::Mode mode)
{
    int source = pictures.sizes.back();
    for (const int size : pictures.sizes) {
        if (size >= px) {
            source = size;
            break;
        }
    }
    const QResource resource(
        QStringLiteral(":/icons/%1-%2.argb").arg(QLatin1String(pictures.name)).arg(source));
    const QByteArray pixels = resource.uncompressedData();
    if (pixels.size() != qsizetype{source} * source * 4)
        return {};
    // Stored uncompressed, the pixels are read where the program holds them.
    QImage img(reinterpret_cast<const uchar*>(pixels.constData()), source, source, source * 4,
               QImage::Format_ARGB32_Premultiplied);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        img = img.copy();
    if (source != px)
        img = img.scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mode == QIcon::Disabled ? Disabled(img) : img;
}

// Each picture is loaded once per process: Qt asks for every size of the
// window icon whenever a window gets its native window, twice per window.
QImage Picture(const Pictures& pictures, int px, QIcon::Mode mode)
{
    using Key = std::tuple<const Pictures*, int, int>;
    static std::map<Key, QImage> cache;
    px = std::max(1, px);
    const Key key{&pictures, px, static_cast<int>(mode)};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Load(pictures, px, mode)).first;
    return it->second;
}

class EmbeddedIconEngine final : public QIconEngine {
  public:
    explicit EmbeddedIconEngine(const Pictures& pictures) : m_pictures(pictures) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage img = Picture(m_pictures, static_cast<int>(std::lround(side * dpr)), mode);
        img.setDevicePixelRatio(dpr);
        painter->drawImage(QRect(rect.x() + (rect.width() - side) / 2,
                                 rect.y() + (rect.height() - side) / 2, side, side),
                           img);
    }

    // `size` in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return QPixmap::fromImage(Picture(m_pictures, std::min(size.width(), size.height()), mode));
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
        QList<QSize> sizes;
        for (const int size : m_pictures.sizes) {
            if (IsWindowIconSize(size))
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("QuorvaneEmbedded"); }
    QIconEngine* clone() const override { return new EmbeddedIconEngine(m_pictures); }
    bool isNull() override { return false; }

  private:
    const Pictures& m_pictures;
};

} // namespace

QIcon LoadIconResource(int id)
{
    switch (id) {
    case IDR_MAINFRAME: return QIcon(new EmbeddedIconEngine(kCalculator));
    case IDI_NOT_TOPMOST: return QIcon(new EmbeddedIconEngine(kPin));
    case IDI_TOPMOST: return QIcon(new EmbeddedIconEngine(kPinPinned));
    case IDI_ABOUT: return QIcon(new EmbeddedIconEngine(kAbout));
    default: return {};
    }
}

int FittingIconSize(const QIcon& icon, int room)
{
    int best = 0;
    int smallest = 0;
    for (const QSize& size : icon.availableSizes()) {
        const int side = std::min(size.width(), size.height());
        if (side <= room)
            best = std::max(best, side);
        smallest = smallest == 0 ? side : std::min(smallest, side);
    }
    return best > 0 ? best : smallest;
}

} // namespace res
