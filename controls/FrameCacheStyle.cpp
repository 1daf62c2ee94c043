#include "FrameCacheStyle.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>

namespace controls {

namespace {
// Only a style whose field frame depends on nothing but the option (its size,
// state and palette) can be drawn once and reused.
bool FramesDependOnOptionOnly(const QStyle* style)
{
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}
} // namespace

CFrameCacheStyle::CFrameCacheStyle(QStyle* base)
    : QProxyStyle(base), m_cacheable(FramesDependOnOptionOnly(baseStyle()))
{
}

CFrameCacheStyle* CFrameCacheStyle::ForApplication()
{
    return new CFrameCacheStyle(QStyleFactory::create(QApplication::style()->name()));
}

namespace {
// Columns kept from each end of a button bevel. Fusion rounds the corners with
// a radius of 2 and draws an outline and an inner line inside them; further in,
// every column of the bevel is the same, as its gradient runs top to bottom.
constexpr int kBevelCap = 6;

// The painter lands on whole device pixels exactly as a drawing would: an
// untransformed painter (or one moved by whole pixels) and a whole pixel ratio.
bool OnWholePixels(const QPainter* painter, qreal dpr)
{
    const QTransform& t = painter->worldTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy()) && dpr >= 1 && dpr == std::floor(dpr);
}

// A cache key: a tag and numbers, put together with to_chars. Keys are made
// for every field and button painted, so QString::arg's parsing of its
// pattern would cost as much as a good part of the painting.
class CacheKey {
  public:
    explicit CacheKey(std::string_view tag) { Append(tag); }
    CacheKey& operator<<(long long n)
    {
        Append("-");
        const auto r = std::to_chars(m_end, std::end(m_text), n);
        m_end = r.ec == std::errc() ? r.ptr : m_end;
        return *this;
    }
    QString Text() const { return QString::fromLatin1(m_text, m_end - m_text); }

  private:
    void Append(std::string_view s)
    {
        const auto n = std::min<std::ptrdiff_t>(s.size(), std::end(m_text) - m_end);
        m_end = std::copy_n(s.data(), n, m_end);
    }
    char m_text[256]; // room for the tag and a dozen numbers of any size
    char* m_end = m_text;
};

// What the look of a frame or bevel depends on besides its size. The pixel
// ratio is whole wherever a picture is reused.
CacheKey& operator<<(CacheKey& key, const QStyleOption& option)
{
    return key << static_cast<long long>(option.state) << option.palette.cacheKey()
               << static_cast<long long>(option.direction);
}
} // namespace

void CFrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 0;
    if (m_cacheable && OnWholePixels(painter, dpr)) {
        if (element == PE_PanelLineEdit && DrawFieldFrame(option, painter, widget, dpr))
            return;
        if (element == PE_PanelButtonCommand && DrawButtonBevel(option, painter, widget, dpr))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool CFrameCacheStyle::DrawFieldFrame(const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget, qreal dpr) const
{
    // A frame too small for its outline to stay inside it is drawn directly.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || option->rect.width() < 8 || option->rect.height() < 8)
        return false;
    CacheKey key("qv-field");
    key << option->rect.width() << option->rect.height() << static_cast<long long>(dpr) << *option
        << frame->lineWidth;
    const QString text = key.Text();
    QPixmap pm;
    if (!QPixmapCache::find(text, &pm)) {
        pm = QPixmap((QSizeF(option->rect.size()) * dpr).toSize());
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        QStyleOptionFrame local(*frame);
        local.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &local, &p, widget);
        p.end();
        QPixmapCache::insert(text, pm);
    }
    painter->drawPixmap(option->rect.topLeft(), pm);
    return true;
}

bool CFrameCacheStyle::DrawButtonBevel(const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget, qreal dpr) const
{
    // A flat button draws only when pressed or hovered; it is left to the style.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const int features = button ? static_cast<int>(button->features) : -1;
    if ((button && (button->features & QStyleOptionButton::Flat)) ||
        option->rect.width() < 2 * kBevelCap + 1 || option->rect.height() < 4)
        return false;
    const QSize size = option->rect.size();
    CacheKey wide("qv-bevel");
    CacheKey narrowest("qv-bevel-narrow");
    for (CacheKey* k : {&wide, &narrowest})
        *k << size.height() << static_cast<long long>(dpr) << *option << features;
    wide << size.width();
    const QString key = wide.Text();
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        // The bevel at its narrowest, drawn by the style once per height and
        // look; a wider one repeats its middle column.
        const QString narrowKey = narrowest.Text();
        QPixmap narrowPm;
        if (!QPixmapCache::find(narrowKey, &narrowPm)) {
            QImage img((QSizeF(2 * kBevelCap + 1, size.height()) * dpr).toSize(),
                       QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(Qt::transparent);
            QPainter p(&img);
            std::unique_ptr<QStyleOption> local(button ? new QStyleOptionButton(*button)
                                                       : new QStyleOption(*option));
            local->rect = QRect(0, 0, 2 * kBevelCap + 1, size.height());
            QProxyStyle::drawPrimitive(PE_PanelButtonCommand, local.get(), &p, widget);
            p.end();
            narrowPm = QPixmap::fromImage(std::move(img));
            QPixmapCache::insert(narrowKey, narrowPm);
        }
        const QImage narrow =
            narrowPm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int cap = kBevelCap * static_cast<int>(dpr);
        QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        for (int y = 0; y < img.height(); ++y) {
            const auto* from = reinterpret_cast<const quint32*>(narrow.constScanLine(y));
            auto* to = reinterpret_cast<quint32*>(img.scanLine(y));
            std::copy(from, from + cap, to);
            std::fill(to + cap, to + img.width() - cap, from[cap]);
            std::copy(from + narrow.width() - cap, from + narrow.width(), to + img.width() - cap);
        }
        pm = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(key, pm);
    }
    painter->drawPixmap(option->rect.topLeft(), pm);
    return true;
}

void CFrameCacheStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const auto* button = element == CE_PushButtonLabel
                             ? qstyleoption_cast<const QStyleOptionButton*>(option)
                             : nullptr;
    const QVariant smaller = button && widget ? widget->property(kCaptionPointSize) : QVariant();
    if (!smaller.isValid()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const qreal pointSize = smaller.toReal();
    if (DrawSmallerCaption(*button, pointSize, painter))
        return;
    // Any other style draws the caption itself, in the smaller font.
    painter->save();
    QFont font = painter->font();
    font.setPointSizeF(pointSize);
    painter->setFont(font);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

// Fusion draws a button's caption as a centred line of text in the button's
// colour, with the marked characters underlined where mnemonics show; it does
// not move it when the button is down. The caption is laid out here the same
// way in the button's font, and its glyphs drawn with the face at the smaller
// size at proportionally closer places: the caption as that font lays it
// out, only smaller.
bool CFrameCacheStyle::DrawSmallerCaption(const QStyleOptionButton& button, qreal pointSize,
                                          QPainter* painter) const
{
    const QFont font = painter->font();
    if (!m_cacheable || !button.icon.isNull() || button.text.isEmpty() || !painter->device())
        return false;
    const qreal pixelSize = CaptionPixelSize(pointSize, painter->device()->logicalDpiY());

    // "&x" marks x (underlined where the style shows mnemonics), "&&" is "&".
    const bool showMnemonics = styleHint(SH_UnderlineShortcut, &button, nullptr) != 0;
    QString text;
    QList<QTextLayout::FormatRange> underlines;
    for (qsizetype i = 0; i < button.text.size(); ++i) {
        if (button.text.at(i) == QLatin1Char('&')) {
            if (++i == button.text.size())
                break;
            if (button.text.at(i) != QLatin1Char('&') && showMnemonics) {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(text.size());
                range.length = 1;
                range.format.setFontUnderline(true);
                underlines.append(range);
            }
        }
        text += button.text.at(i);
    }

    QTextLayout layout(text, font, painter->device());
    QTextOption textOption;
    textOption.setTextDirection(painter->layoutDirection());
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(textOption);
    layout.setFormats(underlines);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(0x01000000); // one line, never broken
    layout.endLayout();

    QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || !(pixelSize > 0) || !(runs.front().rawFont().pixelSize() > pixelSize))
        return false;
    const qreal scale = pixelSize / runs.front().rawFont().pixelSize();
    // Centred as a line of the smaller size: its height that size's ascent
    // and descent, its width the line's advance scaled down.
    const QRawFont first = Scaled(runs.front().rawFont(), pixelSize);
    if (!first.isValid())
        return false;
    const qreal ascent = first.ascent();
    const QRect& r = button.rect;
    const qreal x = r.x() + (r.width() - line.horizontalAdvance() * scale) / 2;
    const qreal y = r.y() + (r.height() - (ascent + first.descent())) / 2;
    for (QGlyphRun& run : runs) {
        const QRawFont small = Scaled(run.rawFont(), run.rawFont().pixelSize() * scale);
        if (!small.isValid())
            return false;
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p = QPointF(p.x() * scale, ascent);
        run.setRawFont(small);
        run.setPositions(positions);
    }

    painter->save();
    painter->setPen(QPen(button.palette.brush(QPalette::ButtonText), painter->pen().widthF()));
    for (const QGlyphRun& run : std::as_const(runs))
        painter->drawGlyphRun(QPointF(x, y), run);
    painter->restore();
    return true;
}

qreal CaptionPixelSize(qreal pointSize, qreal dpi)
{
    return std::round(std::floor(pointSize * dpi / 72 * 100 + 0.5) / 100);
}

QRawFont CFrameCacheStyle::Scaled(const QRawFont& font, qreal pixelSize) const
{
    for (const auto& [base, scaled] : m_scaledFonts)
        if (base == font && scaled.pixelSize() == pixelSize)
            return scaled;
    QRawFont scaled = font;
    scaled.setPixelSize(pixelSize);
    m_scaledFonts.emplace_back(font, scaled);
    return scaled;
}

} // namespace controls
