// What the window shows tells the truth: read-only fields look read-only,
// the checked mode and direction stand out, and a figure too long for its
// field is shown whole in a readable size, or marked as not fitting. Measured
// on pictures of the real widgets.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "calc/CalcIds.h"
#include "controls/Edit.h"
#include "controls/Utf8.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>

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

QImage Picture(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A dark palette like a desktop's dark theme.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

struct PaletteCase {
    const char* tag;
    bool dark;
};

const PaletteCase kPalettes[] = {{"default_palette", false}, {"dark_palette", true}};

class LooksTest : public CalcWindowTest, public ::testing::WithParamInterface<PaletteCase> {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        m_saved = QApplication::palette();
        if (GetParam().dark)
            QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        CalcWindowTest::TearDown();
        QApplication::setPalette(m_saved);
    }
    QPalette m_saved;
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

// The face of a button: the colours at its four inner corners and the middle
// of its left side, clear of the caption.
std::vector<QRgb> Face(QPushButton* b)
{
    const QImage img = Picture(b);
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

// Checked or not, each mode button and Buy and Sell: at least 3:1 between the
// two looks (the non-text contrast threshold), and the caption readable on
// the checked face.
TEST_P(LooksTest, CheckedModeAndDirectionStandOut)
{
    Start();
    const int ids[] = {calc::IDC_MODE_UNIVERSAL,
                       calc::IDC_MODE_PROFIT,
                       calc::IDC_MODE_LEVERAGE,
                       calc::IDC_MODE_OPENPOS,
                       calc::IDC_MODE_STOPLOSS,
                       calc::IDC_MODE_TAKEPROFIT,
                       calc::IDC_MODE_LOTS,
                       calc::IDC_MODE_LOSS,
                       calc::IDC_BUY,
                       calc::IDC_SELL};
    for (const int id : ids) {
        QPushButton* b = Button(id);
        b->setChecked(false);
        const std::vector<QRgb> off = Face(b);
        b->setChecked(true);
        const std::vector<QRgb> on = Face(b);
        EXPECT_GE(LeastContrast(on, off), 3.0) << id;
        // All of the checked face is one colour.
        EXPECT_EQ(std::count(on.begin(), on.end(), on.front()), 5) << id;
        // The darkest or lightest pixel on the checked face is its caption.
        const QImage img = Picture(b);
        double best = 1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 3; x < img.width() - 3; ++x)
                best = std::max(best, Contrast(img.pixel(x, y), on.front()));
        EXPECT_GE(best, 4.5) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, LooksTest, ::testing::ValuesIn(kPalettes), qvtest::RowTag());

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
