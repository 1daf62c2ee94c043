#include "PushLike.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {
double Luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CheckedLook CheckedLookOf(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor edge = palette.color(QPalette::Light);
    CheckedLook look{palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    // Away from the unchecked face: darker on a light face, lighter on a dark one.
    const bool darker = Luminance(face) > 0.18;
    const auto step = [&] { look.fill = darker ? look.fill.darker(108) : look.fill.lighter(108); };
    const auto standsOut = [&] {
        return std::min(ContrastRatio(look.fill, face), ContrastRatio(look.fill, edge)) >= 3.0;
    };
    for (int i = 0; i < 60 && !standsOut(); ++i)
        step();
    const auto pickText = [&] {
        const QColor highlighted = palette.color(QPalette::HighlightedText);
        const QColor plain = palette.color(QPalette::ButtonText);
        look.text = ContrastRatio(look.fill, highlighted) >= ContrastRatio(look.fill, plain)
                        ? highlighted
                        : plain;
    };
    pickText();
    // Going on the same way helps a caption on the far side of the fill.
    const bool textOnFarSide = darker == (Luminance(look.text) > Luminance(look.fill));
    for (int i = 0; i < 60 && textOnFarSide && ContrastRatio(look.fill, look.text) < 4.5; ++i)
        step();
    pickText();
    return look;
}

CPushLikeButton::CPushLikeButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

void CPushLikeButton::paintEvent(QPaintEvent* event)
{
    if (!isChecked() || !isEnabled()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style's own bevel and caption, with the face inside the bevel's
    // edge filled in the checked colour and the caption in its colour.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const CheckedLook look = CheckedLookOf(opt.palette);
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    p.fillRect(opt.rect.adjusted(2, 2, -2, -2), look.fill);
    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    label.palette.setColor(QPalette::ButtonText, look.text);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
}

} // namespace controls
