// The field frames and button bevels drawn once and reused look exactly like
// the ones the desktop's style draws itself, in every state, size, place and
// pixel ratio, also when they come from the cache the second time.
#include "GuiTestSupport.h"
#include "controls/FrameCacheStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Draws a line-edit frame with one rectangle, state, line width, ratio and painter translation.
struct FrameCase {
    const char* tag;
    QRect rect; // where the frame goes on a 120 x 60 canvas
    QStyle::State state;
    // 0 draws the field without a frame line.
    int lineWidth;
    // Device pixel ratio of the canvas.
    qreal dpr;
    QPointF moved = {}; // the painter's translation
};

// Enabled and nothing more; the rows add focus or read-only on top, and the disabled row uses
// State_None instead.
constexpr QStyle::State kOn = QStyle::State_Enabled;

// The same rectangle moved elsewhere checks that a cached frame is not tied to its place. The tiny
// 3 x 2 rectangle, half-pixel translations and the 1.5 ratio probe rounding.
const FrameCase kFrames[] = {
    {"plain", QRect(3, 4, 91, 26), kOn, 1, 1.0},
    {"plain_again_elsewhere", QRect(17, 21, 91, 26), kOn, 1, 1.0},
    {"focused", QRect(3, 4, 91, 26), kOn | QStyle::State_HasFocus, 1, 1.0},
    {"read_only", QRect(3, 4, 91, 23), kOn | QStyle::State_ReadOnly, 1, 1.0},
    {"disabled", QRect(3, 4, 91, 23), QStyle::State_None, 1, 1.0},
    {"no_frame", QRect(3, 4, 91, 23), kOn, 0, 1.0},
    {"tiny", QRect(0, 0, 3, 2), kOn, 1, 1.0},
    {"moved_painter", QRect(3, 4, 91, 26), kOn, 1, 1.0, {7, 3}},
    {"half_pixel_painter", QRect(3, 4, 91, 26), kOn, 1, 1.0, {0.5, 0.5}},
    {"double_ratio", QRect(5, 6, 91, 26), kOn | QStyle::State_HasFocus, 1, 2.0},
    {"fractional_ratio", QRect(5, 6, 91, 26), kOn, 1, 1.5},
};

class FrameCacheTest : public ::testing::TestWithParam<FrameCase> {};

// Empty when equal, else the first pixel that differs.
std::string Difference(const QImage& a, const QImage& b)
{
    // Sizes are compared first, so pixel() never reads outside b.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

// A canvas of the window's colour, `size` at pixel ratio `dpr`, with `element`
// drawn on it by `style` through a painter with `transform`. The option gets
// the application's palette in the colour group of its state.
QImage DrawOnCanvas(const QStyle& style, QStyle::PrimitiveElement element, QStyleOption& opt,
                    QSize size, qreal dpr, const QTransform& transform)
{
    // The physical size is the logical size times the ratio, rounded by toSize: 120 x 60 at 1.5
    // gives 180 x 90. The ratio is set on the image so the painter works in logical coordinates.
    QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // Both drawings get the same window-coloured ground, so translucent edges blend alike.
    img.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&img);
    p.setTransform(transform);
    // The colour group follows the Enabled flag, so disabled rows draw with Disabled colours in
    // both the reference and the cached drawing.
    opt.palette = QApplication::palette();
    opt.palette.setCurrentColorGroup((opt.state & QStyle::State_Enabled) ? QPalette::Active
                                                                         : QPalette::Disabled);
    style.drawPrimitive(element, &opt, &p);
    return img;
}

QImage Draw(const QStyle& style, const FrameCase& c, const QTransform& transform = {})
{
    QStyleOptionFrame opt;
    opt.rect = c.rect;
    opt.state = c.state;
    opt.lineWidth = c.lineWidth;
    return DrawOnCanvas(style, QStyle::PE_PanelLineEdit, opt, QSize(120, 60), c.dpr, transform);
}

TEST_P(FrameCacheTest, CachedFrameLooksLikeTheStylesOwn)
{
    const FrameCase& c = GetParam();
    // One plain Fusion style is the reference; the cached style is given a separate Fusion
    // instance of its own.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    controls::CFrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    // Caches() must be true for Fusion, or the comparisons below would not touch the cache at all.
    ASSERT_TRUE(cached.Caches());
    // Clearing makes the first drawing really draw and store, and keeps pictures from earlier rows
    // out of it.
    QPixmapCache::clear();
    const QTransform moved = QTransform::fromTranslate(c.moved.x(), c.moved.y());
    const QImage expected = Draw(*fusion, c, moved);
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "first drawing";
    // The same drawing again must come from the cache and still match pixel for pixel.
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "from the cache";
    // A scaled painter is drawn directly, not from a picture of another size.
    const QTransform scaled = QTransform::fromScale(1.25, 1.25);
    EXPECT_EQ(Difference(Draw(cached, c, scaled), Draw(*fusion, c, scaled)), "")
        << "scaled painter";
}

// Test names come from the tags, so each tag must be unique and usable in a name.
INSTANTIATE_TEST_SUITE_P(Frames, FrameCacheTest, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& p) {
                             return std::string(p.param.tag);
                         });

struct BevelCase {
    const char* tag;
    QRect rect; // where the bevel goes on a 240 x 60 canvas
    QStyle::State state;
    // Button features such as default or flat; they reach the style only through a
    // QStyleOptionButton.
    QStyleOptionButton::ButtonFeatures features;
    qreal dpr = 1.0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPointF moved = {};
    bool buttonOption = true; // false: a plain QStyleOption, as some controls pass
};

// Focus together with the keyboard-focus-change flag, as after moving focus from the keyboard.
constexpr QStyle::State kKeyFocus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
constexpr QStyleOptionButton::ButtonFeatures kNone = QStyleOptionButton::None;

// Widths 12, 13 and 14 sit around the narrowest stretched width named by the tags. The
// plain_option row passes a bare QStyleOption with a pressed state.
const BevelCase kBevels[] = {
    {"plain", QRect(3, 4, 75, 23), kOn, kNone},
    {"plain_again_elsewhere", QRect(40, 30, 75, 23), kOn, kNone},
    {"narrowest_stretched", QRect(3, 4, 13, 23), kOn, kNone},
    {"one_column_stretched", QRect(3, 4, 14, 23), kOn, kNone},
    {"too_narrow_to_stretch", QRect(3, 4, 12, 23), kOn, kNone},
    {"wide_and_low", QRect(3, 4, 230, 15), kOn, kNone},
    {"tall", QRect(3, 2, 60, 56), kOn, kNone},
    {"flat_and_low", QRect(3, 4, 75, 3), kOn, kNone},
    {"hovered", QRect(3, 4, 75, 23), kOn | QStyle::State_MouseOver, kNone},
    {"pressed", QRect(3, 4, 75, 23), kOn | QStyle::State_Sunken, kNone},
    {"checked", QRect(3, 4, 75, 23), kOn | QStyle::State_On, kNone},
    {"keyboard_focus", QRect(3, 4, 75, 23), kOn | kKeyFocus, kNone},
    {"default_button", QRect(3, 4, 75, 23), kOn, QStyleOptionButton::DefaultButton},
    {"disabled_default", QRect(3, 4, 75, 23), QStyle::State_None,
     QStyleOptionButton::DefaultButton},
    {"flat_hovered", QRect(3, 4, 75, 23), kOn | QStyle::State_MouseOver, QStyleOptionButton::Flat},
    {"right_to_left", QRect(3, 4, 75, 23), kOn | kKeyFocus, kNone, 1.0, Qt::RightToLeft},
    {"double_ratio", QRect(5, 6, 75, 23), kOn | kKeyFocus, QStyleOptionButton::DefaultButton, 2.0},
    {"fractional_ratio", QRect(5, 6, 75, 23), kOn, kNone, 1.5},
    {"moved_painter", QRect(3, 4, 75, 23), kOn, kNone, 1.0, Qt::LeftToRight, {7, 3}},
    {"half_pixel_painter", QRect(3, 4, 75, 23), kOn, kNone, 1.0, Qt::LeftToRight, {0.5, 0}},
    {"plain_option",
     QRect(3, 4, 75, 23),
     kOn | QStyle::State_Sunken,
     kNone,
     1.0,
     Qt::LeftToRight,
     {},
     false},
};

class BevelCacheTest : public ::testing::TestWithParam<BevelCase> {};

QImage Draw(const QStyle& style, const BevelCase& c, const QTransform& transform = {})
{
    QStyleOptionButton button;
    QStyleOption plain;
    // Both options exist, but only the chosen one is passed. The features written to the button
    // therefore reach the style only when buttonOption is true.
    QStyleOption& opt = c.buttonOption ? button : plain;
    button.features = c.features;
    opt.rect = c.rect;
    opt.state = c.state;
    opt.direction = c.direction;
    // A 240 x 60 canvas leaves room for the 230-wide and 56-high rows.
    return DrawOnCanvas(style, QStyle::PE_PanelButtonCommand, opt, QSize(240, 60), c.dpr,
                        transform);
}

TEST_P(BevelCacheTest, CachedBevelLooksLikeTheStylesOwn)
{
    const BevelCase& c = GetParam();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    controls::CFrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QPixmapCache::clear();
    const QTransform moved = QTransform::fromTranslate(c.moved.x(), c.moved.y());
    const QImage expected = Draw(*fusion, c, moved);
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "first drawing";
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "from the cache";
    // Another width of the same look, made from the narrow bevel now cached.
    BevelCase wider = c;
    // Widening by 9 pixels (75 becomes 84) after the narrow bevel is cached checks that stretching
    // the cached picture still matches Fusion's own drawing at that width.
    wider.rect.setWidth(c.rect.width() + 9);
    EXPECT_EQ(Difference(Draw(cached, wider, moved), Draw(*fusion, wider, moved)), "")
        << "wider from the cached narrow bevel";
    const QTransform scaled = QTransform::fromScale(1.25, 1.25);
    EXPECT_EQ(Difference(Draw(cached, c, scaled), Draw(*fusion, c, scaled)), "")
        << "scaled painter";
}

INSTANTIATE_TEST_SUITE_P(Bevels, BevelCacheTest, ::testing::ValuesIn(kBevels),
                         [](const ::testing::TestParamInfo<BevelCase>& p) {
                             return std::string(p.param.tag);
                         });

// A style whose frames may depend on more than the option is drawn as it is.
TEST(FrameCacheStyle, OnlyTheFusionStyleIsCached)
{
    const QStringList keys = QStyleFactory::keys();
    for (const QString& key : keys) {
        controls::CFrameCacheStyle style(QStyleFactory::create(key));
        EXPECT_EQ(style.Caches(), key.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) == 0)
            << key.toStdString();
    }
}

// --- Captions drawn smaller ----------------------------------------------------------

struct CaptionCase {
    const char* tag;
    const char* text;
    qreal pointSize; // the test font is 9 pt
    // Size of the button in logical pixels.
    QSize size;
    bool enabled = true;
    bool checked = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qreal dpr = 1.0;
    // Style key handed to QStyleFactory.
    const char* style = "Fusion";
};

const CaptionCase kCaptions[] = {
    {"universal_mode", "Universal Mode", 7.75, {89, 27}},
    {"save", "Save", 7.75, {33, 27}},
    {"mnemonic", "&Clear", 7.75, {33, 27}},
    {"literal_ampersand", "P&&L", 7.75, {33, 27}},
    {"smaller_still", "Universal Mode", 7.0, {89, 27}},
    {"disabled", "Save", 7.75, {33, 27}, false},
    {"checked", "Universal Mode", 7.75, {89, 27}, true, true},
    {"right_to_left", "Universal Mode", 7.75, {89, 27}, true, false, Qt::RightToLeft},
    {"double_ratio", "Save", 7.75, {33, 27}, true, false, Qt::LeftToRight, 2.0},
    {"other_style", "Save", 7.75, {33, 27}, true, false, Qt::LeftToRight, 1.0, "Windows"},
};

class SmallerCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// The button of the case, drawn by `style`: its caption made smaller by the
// property, or by giving the button the smaller font.
QImage DrawButton(QStyle* style, const CaptionCase& c, bool byProperty)
{
    QPushButton b(QString::fromUtf8(c.text));
    // The test-owned style is set on a button that lives only for this call.
    b.setStyle(style);
    b.resize(c.size);
    b.setEnabled(c.enabled);
    // Only the checked row makes the button checkable, so the other rows draw a plain push button.
    b.setCheckable(c.checked);
    b.setChecked(c.checked);
    b.setLayoutDirection(c.direction);
    if (byProperty) {
        // The kCaptionPointSize property must give the same pixels as really giving the button the
        // smaller font below.
        b.setProperty(controls::kCaptionPointSize, c.pointSize);
    } else {
        QFont f = b.font();
        f.setPointSizeF(c.pointSize);
        b.setFont(f);
    }
    // The image is sized at the ratio and filled white; render then paints the button into its
    // logical area.
    QImage img((QSizeF(c.size) * c.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.dpr);
    img.fill(Qt::white);
    b.render(&img);
    return img;
}

TEST_P(SmallerCaptionTest, LooksLikeTheCaptionInTheSmallerFont)
{
    const CaptionCase& c = GetParam();
    // One style instance draws both the expected and the property buttons, so only the caption
    // path differs.
    controls::CFrameCacheStyle style(QStyleFactory::create(QString::fromLatin1(c.style)));
    const QImage expected = DrawButton(&style, c, false);
    EXPECT_EQ(Difference(DrawButton(&style, c, true), expected), "") << "first drawing";
    // A second drawing must still match, so any state kept from the first does not change the
    // result.
    EXPECT_EQ(Difference(DrawButton(&style, c, true), expected), "") << "second drawing";
}

INSTANTIATE_TEST_SUITE_P(Captions, SmallerCaptionTest, ::testing::ValuesIn(kCaptions),
                         [](const ::testing::TestParamInfo<CaptionCase>& p) {
                             return std::string(p.param.tag);
                         });

TEST(SmallerCaption, PixelSizeIsTheWholePixelQtDrawsThePointSizeAt)
{
    EXPECT_EQ(controls::CaptionPixelSize(9, 96), 12);
    EXPECT_EQ(controls::CaptionPixelSize(7.75, 96), 10); // 10.33
    EXPECT_EQ(controls::CaptionPixelSize(8, 96), 11);    // 10.67
    EXPECT_EQ(controls::CaptionPixelSize(7.5, 120), 13); // 12.5
}

} // namespace
