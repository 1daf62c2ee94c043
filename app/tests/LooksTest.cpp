// What the window shows tells the truth, in a light and a dark palette and in
// each style: read-only fields look read-only, the checked mode and direction
// stand out, the Top button's pin is seen in both of its states, and a figure
// too long for its field is shown whole in a readable size, or marked as not
// fitting. Measured on pictures of the real widgets.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "calc/CalcIds.h"
#include "controls/Edit.h"
#include "controls/Utf8.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

using namespace apptest;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The widget's pixels as the style draws them, one for each of its logical
// pixels: at a scale factor above 1 the nearest device pixel, never a blend.
QImage Picture(QWidget* w)
{
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (img.size() != w->size())
        img = img.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return img;
}

// --- The palettes and styles every look is checked in ------------------------------

// A dark palette as a dark desktop gives it: every role set, the 3D roles
// shades of the button colour. A flat colour scheme gives its light edges the
// button colour itself.
QPalette DarkPalette(bool flat)
{
    const QColor window(50, 50, 50);
    const QColor text(240, 240, 240);
    const QColor light = flat ? window : window.lighter(150);
    QPalette p(text, window, light, window.darker(150), window.darker(130), text,
               window.darker(140));
    p.setColor(QPalette::Midlight, flat ? window : window.darker(130).lighter(110));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Shadow, window.darker(150).darker(135));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, text);
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

enum class Shade { Light, Dark, FlatDark };

QPalette PaletteOf(Shade shade)
{
    switch (shade) {
    case Shade::Light: return QApplication::style()->standardPalette();
    case Shade::Dark: return DarkPalette(false);
    case Shade::FlatDark: return DarkPalette(true);
    }
    return {};
}

// Qt's two built-in styles; the one QApplication picks by itself is among
// them (checked below).
const char* const kStyles[] = {"fusion", "windows"};

struct LookCase {
    const char* tag;
    Shade shade;
    const char* style;
};

const LookCase kLooks[] = {
    {"light_fusion", Shade::Light, "fusion"},
    {"dark_fusion", Shade::Dark, "fusion"},
    {"flat_dark_fusion", Shade::FlatDark, "fusion"},
    {"light_windows", Shade::Light, "windows"},
    {"dark_windows", Shade::Dark, "windows"},
    {"flat_dark_windows", Shade::FlatDark, "windows"},
};

TEST(LookStyles, TheStyleQApplicationPicksIsAmongThoseChecked)
{
    const QString picked = QApplication::style()->name().toLower();
    EXPECT_TRUE(std::any_of(std::begin(kStyles), std::end(kStyles), [&](const char* s) {
        return picked == QLatin1String(s);
    })) << picked.toStdString();
}

class LooksTest : public CalcWindowTest, public ::testing::WithParamInterface<LookCase> {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        m_savedStyle = QApplication::style()->name();
        m_savedPalette = QApplication::palette();
        QApplication::setStyle(QString::fromLatin1(GetParam().style));
        QApplication::setPalette(PaletteOf(GetParam().shade));
    }
    void TearDown() override
    {
        CalcWindowTest::TearDown();
        QApplication::setStyle(m_savedStyle);
        QApplication::setPalette(m_savedPalette);
    }
    // The least contrasts measured.
    struct Figures {
        double checkedAgainstUnchecked = 21;
        double checkedCaption = 21;
        double uncheckedCaption = 21;
        double pinNotPinned = 21;
        double pinPinned = 21;
    };
    Figures ExpectButtonsReadable();
    void ExpectPinReadable(Figures& figures);
    // Checks every look of the window in the palette and style in force,
    // and prints the figures measured.
    void ExpectEveryStateReadable();

    QString m_savedStyle;
    QPalette m_savedPalette;
};

// The colour inside a field's frame, right of any text.
QRgb FieldFill(QWidget* field)
{
    const QImage img = Picture(field);
    return img.pixel(img.width() - 4, img.height() / 2);
}

// In Stop Loss mode the Stop Loss field is read-only, Take Profit and Profit
// are disabled, Open Pos is editable: three looks, none mistaken for another.
TEST_P(LooksTest, ReadOnlyFieldsShowTheWindowColourAndDisabledOnesDiffer)
{
    Start();
    Click(calc::IDC_MODE_STOPLOSS);
    ASSERT_TRUE(Edit(calc::IDC_STOPLOSS)->isReadOnly());
    ASSERT_FALSE(Edit(calc::IDC_TAKEPROFIT)->isEnabled());
    const QPalette& pal = Dlg().palette();
    const QRgb readOnly = FieldFill(Edit(calc::IDC_STOPLOSS));
    const QRgb editable = FieldFill(Edit(calc::IDC_OPENPOS));
    const QRgb disabled = FieldFill(Edit(calc::IDC_TAKEPROFIT));
    EXPECT_EQ(readOnly, pal.color(QPalette::Active, QPalette::Window).rgb());
    EXPECT_EQ(editable, pal.color(QPalette::Active, QPalette::Base).rgb());
    EXPECT_GE(Contrast(disabled, readOnly), 1.15);
    EXPECT_GE(Contrast(disabled, editable), 1.15);
    // The read-only outputs of the panel look the same way.
    EXPECT_EQ(FieldFill(Edit(calc::IDC_ONE_PIP)), readOnly);
    // Editable again in Universal Mode.
    Click(calc::IDC_MODE_UNIVERSAL);
    EXPECT_EQ(FieldFill(Edit(calc::IDC_STOPLOSS)), editable);
}

// --- Buttons: checked against unchecked, captions, the pin -------------------------
//
// Everything is measured on the pixels the style draws (a grab of the real
// button), each against the face beside it. A button's face may be a
// gradient from top to bottom (Fusion draws one), so the face beside a pixel
// is taken on the same row.

// The face of a button: the colours at its four inner corners and the middle
// of its left side, clear of the caption.
std::vector<QRgb> Face(const QImage& img)
{
    const int w = img.width();
    const int h = img.height();
    return {img.pixel(4, 4), img.pixel(w - 5, 4), img.pixel(4, h - 5), img.pixel(w - 5, h - 5),
            img.pixel(4, h / 2)};
}

double LeastContrast(const std::vector<QRgb>& a, const std::vector<QRgb>& b)
{
    double least = 21;
    for (QRgb x : a)
        for (QRgb y : b)
            least = std::min(least, Contrast(x, y));
    return least;
}

// A caption's contrast: its text colour against the face, which is what the
// pixels farthest from the face show (the rest is the text's smoothed edge).
// Looked for inside the button's edge, against the face just inside it.
double CaptionContrast(const QImage& img)
{
    double best = 1;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            best = std::max(best, Contrast(img.pixel(x, y), img.pixel(4, y)));
    return best;
}

// Where the Top button shows its pin: the icon's square, in the middle of the
// button. The pin leaves the square's edges clear, so they show the face
// (whatever the style draws around the icon, a focus frame among it, stays
// outside).
QRect PinSquare(QPushButton* top)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, top->iconSize(), top->rect());
}

// The pin as drawn: each pixel of its square and the face beside it (on the
// same row, at the square's left edge).
struct DrawnPin {
    std::vector<QRgb> pixels;
    std::vector<QRgb> faces;
};

DrawnPin PinPicture(QPushButton* top)
{
    const QImage img = Picture(top);
    const QRect square = PinSquare(top);
    DrawnPin pin;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
            pin.pixels.push_back(img.pixel(x, y));
            pin.faces.push_back(img.pixel(square.left(), y));
        }
    return pin;
}

// The pin's shape: the pixels of its square that differ from the face.
std::vector<bool> PinShape(const DrawnPin& pin)
{
    std::vector<bool> shape;
    for (size_t i = 0; i < pin.pixels.size(); ++i)
        shape.push_back(pin.pixels[i] != pin.faces[i]);
    return shape;
}

// How well the pin stands out from the button's face. A person sees the pin
// by its outline and body, which make up most of what it draws; a few
// highlight pixels that happen to stand out do not make the pin readable. So
// the measure is the median of the contrasts of the pin's pixels against the
// face beside them: half of the pin stands at least this far from its face.
double PinContrast(const DrawnPin& pin)
{
    std::vector<double> contrasts;
    for (size_t i = 0; i < pin.pixels.size(); ++i)
        if (pin.pixels[i] != pin.faces[i])
            contrasts.push_back(Contrast(pin.pixels[i], pin.faces[i]));
    if (contrasts.empty())
        return 1;
    std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
    return contrasts[contrasts.size() / 2];
}

// The share of the two pins' pixels that only one of them draws: 0 for the
// same shape, 1 for shapes that do not overlap.
double ShapeDifference(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int either = 0;
    int onlyOne = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        either += a[i] || b[i];
        onlyOne += a[i] != b[i];
    }
    return either ? double(onlyOne) / either : 0;
}

const int kPushLikeButtons[] = {calc::IDC_MODE_UNIVERSAL,
                                calc::IDC_MODE_PROFIT,
                                calc::IDC_MODE_LEVERAGE,
                                calc::IDC_MODE_OPENPOS,
                                calc::IDC_MODE_STOPLOSS,
                                calc::IDC_MODE_TAKEPROFIT,
                                calc::IDC_MODE_LOTS,
                                calc::IDC_MODE_LOSS,
                                calc::IDC_BUY,
                                calc::IDC_SELL};

// Each mode button and Buy and Sell, checked against unchecked: at least 3:1
// (the non-text contrast threshold) at every point of their faces, and the
// checked face one colour; every caption, checked or not, at least 4.5:1
// against its face. Returns the least of each of the three contrasts.
LooksTest::Figures LooksTest::ExpectButtonsReadable()
{
    Figures least;
    for (const int id : kPushLikeButtons) {
        QPushButton* b = Button(id);
        const bool wasChecked = b->isChecked();
        b->setChecked(false);
        const QImage off = Picture(b);
        b->setChecked(true);
        const QImage on = Picture(b);
        b->setChecked(wasChecked);
        const std::vector<QRgb> onFace = Face(on);
        const double apart = LeastContrast(onFace, Face(off));
        EXPECT_GE(apart, 3.0) << id;
        EXPECT_EQ(std::count(onFace.begin(), onFace.end(), onFace.front()), 5) << id;
        EXPECT_GE(CaptionContrast(on), 4.5) << id;
        EXPECT_GE(CaptionContrast(off), 4.5) << id;
        least.checkedAgainstUnchecked = std::min(least.checkedAgainstUnchecked, apart);
        least.checkedCaption = std::min(least.checkedCaption, CaptionContrast(on));
        least.uncheckedCaption = std::min(least.uncheckedCaption, CaptionContrast(off));
    }
    return least;
}

// The Top button's pin, not pinned and pinned: at least 3:1 against the face
// in both, and the two told apart by their shapes too (at least a third of
// what they draw is drawn by one of them only). The state in force is kept.
void LooksTest::ExpectPinReadable(Figures& figures)
{
    const bool wasTopMost = Dlg().TopMost();
    DrawnPin pin[2]; // not pinned, pinned
    for (int i = 0; i < 2; ++i) {
        if (Dlg().TopMost() != (i == 1))
            Click(calc::IDC_TOP);
        pin[i] = PinPicture(Button(calc::IDC_TOP));
        EXPECT_GE(PinContrast(pin[i]), 3.0) << (i ? "pinned" : "not pinned");
    }
    if (Dlg().TopMost() != wasTopMost)
        Click(calc::IDC_TOP);
    EXPECT_GE(ShapeDifference(PinShape(pin[0]), PinShape(pin[1])), 1.0 / 3);
    figures.pinNotPinned = PinContrast(pin[0]);
    figures.pinPinned = PinContrast(pin[1]);
}

void LooksTest::ExpectEveryStateReadable()
{
    Figures figures = ExpectButtonsReadable();
    ExpectPinReadable(figures);
    std::printf("%s: checked against unchecked %.2f; captions %.2f checked, %.2f unchecked; "
                "pin %.2f not pinned, %.2f pinned\n",
                GetParam().tag, figures.checkedAgainstUnchecked, figures.checkedCaption,
                figures.uncheckedCaption, figures.pinNotPinned, figures.pinPinned);
}

TEST_P(LooksTest, EveryButtonStateIsReadable)
{
    Start();
    ExpectEveryStateReadable();
}

// A palette change while the program runs (the desktop switched between light
// and dark) is followed at once.
TEST_P(LooksTest, ButtonLooksFollowAPaletteChange)
{
    QApplication::setPalette(
        PaletteOf(GetParam().shade == Shade::Light ? Shade::Dark : Shade::Light));
    Start();
    QApplication::setPalette(PaletteOf(GetParam().shade));
    QApplication::processEvents(); // delivers the change to every window
    ExpectEveryStateReadable();
}

INSTANTIATE_TEST_SUITE_P(Looks, LooksTest, ::testing::ValuesIn(kLooks), qvtest::RowTag());

// --- A figure too long for its field -----------------------------------------------

class LongFigureTest : public CalcWindowTest {};

// True when the field shows its text from the first character to the last:
// with the cursor at the end, nothing has scrolled out on the left.
bool ShowsWhole(QLineEdit* e)
{
    const auto cursorX = [e] {
        return qRound(e->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
    };
    e->setCursorPosition(0);
    const int start = cursorX();
    e->setCursorPosition(static_cast<int>(e->text().size()));
    const int end = cursorX();
    e->setCursorPosition(0);
    const int width = QFontMetrics(e->font()).horizontalAdvance(e->text());
    return std::abs(end - start - width) <= 1;
}

// How a figure is shown: in the field's own size, whole in a smaller but
// readable size, or, too long even for that, as a run of '#' across the field.
enum class Shown { OwnSize, Smaller, Mark };

struct FigureCase {
    const char* tag;
    int field;
    const char* text;
    Shown shown;
};

const FigureCase kFigures[] = {
    {"profit_of_twenty_thousand_lots", calc::IDC_PROFIT, "235037700.28", Shown::Smaller},
    {"short_profit", calc::IDC_PROFIT, "1000.00", Shown::OwnSize},
    {"long_stop_loss", calc::IDC_STOPLOSS, "1.23456789012", Shown::Smaller},
    {"twenty_six_characters", calc::IDC_LOSS, "12345678901234567890123.45", Shown::Mark},
    {"very_long_figure", calc::IDC_LOSS, "123456789012345678901234567890.00", Shown::Mark},
    {"long_panel_output", calc::IDC_PROFIT_PIPS, "1234567890.00", Shown::Smaller},
    {"too_long_panel_output", calc::IDC_PROFIT_PIPS, "12345678901234567.00", Shown::Mark},
};

class FigureTest : public CalcWindowTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureTest, LongFigureIsShownReadablyOrMarked)
{
    const FigureCase& c = GetParam();
    Start();
    Panel().show();
    auto* e = qobject_cast<controls::CEdit*>(Edit(c.field));
    ASSERT_NE(e, nullptr);
    const QFont own = e->font();
    const QString text = QString::fromLatin1(c.text);
    Dlg().SetFieldText(c.field, c.text);
    EXPECT_EQ(Text(c.field), c.text) << "the text stays whole";
    if (c.shown == Shown::OwnSize) {
        EXPECT_TRUE(ShowsWhole(e));
        EXPECT_EQ(e->font(), own);
        EXPECT_TRUE(e->toolTip().isEmpty());
    } else {
        const int px = QFontInfo(e->font()).pixelSize();
        EXPECT_LT(px, QFontInfo(own).pixelSize());
        EXPECT_TRUE(guitest::ReadableFigureFont(e->font())) << px << " px";
        EXPECT_EQ(QFontInfo(e->font()).family(), QFontInfo(own).family());
        EXPECT_EQ(e->toolTip(), text);
    }
    if (c.shown == Shown::Mark) {
        const QString mark = e->ShownText();
        EXPECT_FALSE(mark.isEmpty());
        EXPECT_EQ(mark, QString(mark.size(), QLatin1Char('#')));
    } else {
        EXPECT_EQ(e->ShownText(), text);
        EXPECT_TRUE(ShowsWhole(e));
    }
    // A figure that fits again takes the field's own size and no tooltip.
    Dlg().SetFieldText(c.field, "1.5");
    EXPECT_EQ(e->font(), own);
    EXPECT_TRUE(e->toolTip().isEmpty());
    EXPECT_EQ(e->ShownText(), QStringLiteral("1.5"));
}

INSTANTIATE_TEST_SUITE_P(Rows, FigureTest, ::testing::ValuesIn(kFigures), qvtest::RowTag());

// The case that was reported: Lots 20000, Open Pos 1.2, Take Profit 1.5 in
// Profit mode; the profit is shown whole, and it still reads the same.
TEST_F(LongFigureTest, ProfitOfALargePositionIsShownWhole)
{
    Start();
    Type(calc::IDC_LOTS, "20000");
    Type(calc::IDC_OPENPOS, "1.2");
    Type(calc::IDC_TAKEPROFIT, "1.5");
    Click(calc::IDC_MODE_PROFIT);
    Click(calc::IDC_RESULT);
    QLineEdit* profit = Edit(calc::IDC_PROFIT);
    const QString shown = profit->text();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(ShowsWhole(profit)) << shown.toStdString();
    EXPECT_EQ(profit->toolTip(), shown);
}

// What the trader types stays limited to what fits the field in its own font,
// also after the program showed a longer figure in it.
TEST_F(LongFigureTest, TypingStaysLimitedToWhatFits)
{
    Start();
    QLineEdit* e = Edit(calc::IDC_OPENPOS);
    const QString all = QStringLiteral("1234567890123456789012345678901234567890");
    e->clear();
    QTest::keyClicks(e, all);
    const QString typed = e->text();
    ASSERT_LT(typed.size(), all.size());
    EXPECT_EQ(e->font(), Edit(calc::IDC_LEVERAGE)->font()) << "typing never shrinks the field";
    Dlg().SetFieldText(calc::IDC_OPENPOS, controls::Ss(all));
    e->setFocus();
    e->setCursorPosition(static_cast<int>(all.size()));
    QTest::keyClick(e, Qt::Key_5);
    EXPECT_EQ(e->text(), all) << "a longer text is refused";
    // Shortening it from the end stays possible.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), all.left(all.size() - 1));
}

} // namespace
