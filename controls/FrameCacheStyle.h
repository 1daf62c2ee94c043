// The application's style: the desktop's own, with the frames of edit fields
// and the bevels of buttons drawn once per look and reused. A window of the
// calculator shows a dozen fields of the same size and a row of buttons of one
// height; drawing each rounded outline anew is most of what painting a field
// or a button costs.
//
// It also draws the captions of buttons that carry kCaptionPointSize at that
// smaller size: laid out in the button's own font and drawn with the same
// face scaled down, so no further font has to be set up for them.
#pragma once

#include <QProxyStyle>
#include <QRawFont>
#include <QStyleOptionButton>

#include <utility>
#include <vector>

namespace controls {

// A push button's property: the point size its caption is drawn at, when
// smaller than its font.
inline constexpr char kCaptionPointSize[] = "qvCaptionPointSize";

// The pixel size a font of `pointSize` is drawn at on a device of `dpi`:
// Qt draws fonts given in points at whole pixel sizes.
qreal CaptionPixelSize(qreal pointSize, qreal dpi);

class CFrameCacheStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Wraps `base`, taking it over.
    explicit CFrameCacheStyle(QStyle* base);
    // Wraps a new instance of the style the application uses now (the
    // desktop's, or the one chosen with -style or QT_STYLE_OVERRIDE).
    static CFrameCacheStyle* ForApplication();

    // True when field frames and button bevels are drawn once and reused.
    bool Caches() const { return m_cacheable; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  private:
    bool DrawFieldFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                        qreal dpr) const;
    bool DrawButtonBevel(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                         qreal dpr) const;
    bool DrawSmallerCaption(const QStyleOptionButton& button, qreal pointSize,
                            QPainter* painter) const;
    QRawFont Scaled(const QRawFont& font, qreal pixelSize) const;

    bool m_cacheable = false;
    // The faces captions were drawn with, each with its copy at the smaller
    // size; kept so the glyphs drawn once are drawn from their cache after.
    mutable std::vector<std::pair<QRawFont, QRawFont>> m_scaledFonts;
};

} // namespace controls
