#include "PushLike.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <utility>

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

// The luminance at which black and white stand out equally: (0.05) * (L + 0.05) = 1.05 * 0.05.
const double kMidLuminance = std::sqrt(1.05 * 0.05) - 0.05;

// The part of a button's face the checked colour fills: inside the bevel's edge.
QRect FillArea(const QRect& button)
{
    return button.adjusted(2, 2, -2, -2);
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

FaceColours DrawnFace(const QPushButton& button)
{
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_On |
                   QStyle::State_Sunken);
    opt.state |= QStyle::State_Raised;
    QImage img(button.size(), QImage::Format_RGB32);
    img.fill(opt.palette.color(QPalette::Window));
    {
        QPainter p(&img);
        button.style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, &button);
    }
    // Clear of the corners, which a style may round off.
    const QRect area = FillArea(img.rect()).adjusted(1, 1, -1, -1);
    const QColor plain = opt.palette.color(QPalette::Button);
    if (area.isEmpty())
        return {plain, plain};
    FaceColours face{img.pixelColor(area.topLeft()), img.pixelColor(area.topLeft())};
    double darkest = Luminance(face.darkest);
    double lightest = darkest;
    // A face is mostly runs of one colour: each run is weighed once.
    QRgb last = img.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (px == last)
                continue;
            last = px;
            const QColor c = QColor::fromRgb(px);
            const double l = Luminance(c);
            if (l < darkest) {
                darkest = l;
                face.darkest = c;
            }
            if (l > lightest) {
                lightest = l;
                face.lightest = c;
            }
        }
    return face;
}

bool IsDarkFace(const FaceColours& face)
{
    return Luminance(face.darkest) + Luminance(face.lightest) < 2 * kMidLuminance;
}

namespace {
class LookFollower : public QObject {
  public:
    LookFollower(QWidget* widget, std::function<void()> follow)
        : QObject(widget), m_follow(std::move(follow))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent once the widget holds its new palette or style.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            m_follow();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_follow;
};
} // namespace

void FollowLook(QWidget* widget, std::function<void()> follow)
{
    new LookFollower(widget, std::move(follow));
}

CheckedLook CheckedLookOf(const QPalette& palette, const FaceColours& face)
{
    CheckedLook look{palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    // Away from the unchecked face: darker on a light face, lighter on a dark one.
    const bool darker = !IsDarkFace(face);
    const auto step = [&] { look.fill = darker ? look.fill.darker(108) : look.fill.lighter(108); };
    const auto standsOut = [&] {
        return std::min(ContrastRatio(look.fill, face.darkest),
                        ContrastRatio(look.fill, face.lightest)) >= 3.0;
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
    // A caption on the near side (light text on a fill made lighter than a
    // dark face) is replaced: one of black and white always reads.
    if (ContrastRatio(look.fill, look.text) < 4.5) {
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        look.text =
            ContrastRatio(look.fill, black) >= ContrastRatio(look.fill, white) ? black : white;
    }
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
    // edge filled in the checked colour and the caption in its colour. The
    // colours are worked out against the unchecked face as it is drawn now,
    // so they follow a change of palette or style at once.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const CheckedLook look = CheckedLookOf(opt.palette, DrawnFace(*this));
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    p.fillRect(FillArea(opt.rect), look.fill);
    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    label.palette.setColor(QPalette::ButtonText, look.text);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
}

} // namespace controls
