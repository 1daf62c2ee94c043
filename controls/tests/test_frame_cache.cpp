// The field frames drawn once and reused look exactly like the frames the
// desktop's style draws itself, in every state, size, place and pixel ratio,
// also when they come from the cache the second time.
#include "GuiTestSupport.h"
#include "controls/FrameCacheStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct FrameCase {
    const char* tag;
    QRect rect; // where the frame goes on a 120 x 60 canvas
    QStyle::State state;
    int lineWidth;
    qreal dpr;
    QPointF moved = {}; // the painter's translation
};

constexpr QStyle::State kOn = QStyle::State_Enabled;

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
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

QImage Draw(const QStyle& style, const FrameCase& c, const QTransform& transform = {})
{
    QImage img((QSizeF(120, 60) * c.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.dpr);
    img.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&img);
    p.setTransform(transform);
    QStyleOptionFrame opt;
    opt.rect = c.rect;
    opt.state = c.state;
    opt.lineWidth = c.lineWidth;
    opt.palette = QApplication::palette();
    opt.palette.setCurrentColorGroup((c.state & QStyle::State_Enabled) ? QPalette::Active
                                                                       : QPalette::Disabled);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p);
    return img;
}

TEST_P(FrameCacheTest, CachedFrameLooksLikeTheStylesOwn)
{
    const FrameCase& c = GetParam();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    controls::CFrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(cached.Caches());
    QPixmapCache::clear();
    const QTransform moved = QTransform::fromTranslate(c.moved.x(), c.moved.y());
    const QImage expected = Draw(*fusion, c, moved);
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "first drawing";
    EXPECT_EQ(Difference(Draw(cached, c, moved), expected), "") << "from the cache";
    // A scaled painter is drawn directly, not from a picture of another size.
    const QTransform scaled = QTransform::fromScale(1.25, 1.25);
    EXPECT_EQ(Difference(Draw(cached, c, scaled), Draw(*fusion, c, scaled)), "")
        << "scaled painter";
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameCacheTest, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& p) {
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

} // namespace
