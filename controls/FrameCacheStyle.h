// The application's style: the desktop's own, with the frames of edit fields
// and the bevels of buttons drawn once per look and reused. A window of the
// calculator shows a dozen fields of the same size and a row of buttons of one
// height; drawing each rounded outline anew is most of what painting a field
// or a button costs.
#pragma once

#include <QProxyStyle>

namespace controls {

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

  private:
    bool DrawFieldFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                        qreal dpr) const;
    bool DrawButtonBevel(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                         qreal dpr) const;

    bool m_cacheable = false;
};

} // namespace controls
