#include "FrameCacheStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <cmath>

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

void CFrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    // A picture is reused only where it lands on whole device pixels exactly
    // as the drawing would: an untransformed painter (or one moved by whole
    // pixels), a whole pixel ratio, and a frame large enough that its outline
    // stays inside it.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 0;
    const QTransform& t = painter->worldTransform();
    const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                             t.dy() == std::floor(t.dy()) && dpr >= 1 && dpr == std::floor(dpr);
    if (element != PE_PanelLineEdit || !m_cacheable || !frame || !wholePixels ||
        option->rect.width() < 8 || option->rect.height() < 8) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = QStringLiteral("qv-field-%1x%2-%3-%4-%5-%6-%7")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(dpr)
                            .arg(static_cast<uint>(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(frame->lineWidth)
                            .arg(static_cast<int>(option->direction));
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = QPixmap((QSizeF(option->rect.size()) * dpr).toSize());
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        QStyleOptionFrame local(*frame);
        local.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(element, &local, &p, widget);
        p.end();
        QPixmapCache::insert(key, pm);
    }
    painter->drawPixmap(option->rect.topLeft(), pm);
}

} // namespace controls
