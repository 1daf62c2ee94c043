// The window layer: dialog units, dialogs built from their templates, the
// edit field's refusals and byte-offset selections.
#include "controls/Dialog.h"
#include "GuiTestSupport.h"
#include "RowTag.h"
#include "calc/CalcIds.h"
#include "controls/DialogUnits.h"
#include "controls/Edit.h"
#include "controls/Utf8.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// --- Dialog units ----------------------------------------------------------------

struct UnitsCase {
    const char* tag;
    const char* family;
    int pixelSize;
    int bx, by;
    QRect field;  // dialog 135's leverage field (53, 19, 55, 14) in pixels
    QSize dialog; // dialog 135 (113 x 226) in pixels
};

class UnitsTest : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(UnitsTest, BaseUnitsComeFromTheFontAndScalePositions)
{
    const UnitsCase& c = GetParam();
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(c.pixelSize);
    ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << "font not installed";
    const controls::DialogUnits u = controls::DialogUnits::FromFont(font);
    EXPECT_EQ(u.bx, c.bx);
    EXPECT_EQ(u.by, c.by);
    EXPECT_EQ(u.Rect(53, 19, 55, 14), c.field);
    EXPECT_EQ(QSize(u.X(113), u.Y(226)), c.dialog);
}

// Liberation Sans has the metrics of the reference dialog face: 'A'-'Z' and
// 'a'-'z' are 333 pixels wide at 11 pixels (bx = (333 / 26 + 1) / 2 = 6) and
// 667 at 22 (bx 13); heights 12 and 25. Halves round away from zero.
INSTANTIATE_TEST_SUITE_P(Units, UnitsTest,
                         ::testing::Values(UnitsCase{"liberation_sans_11px", "Liberation Sans", 11,
                                                     6, 12, QRect(80, 29, 83, 21), QSize(170, 339)},
                                           UnitsCase{"liberation_sans_22px", "Liberation Sans", 22,
                                                     13, 25, QRect(172, 59, 179, 44),
                                                     QSize(367, 706)}),
                         qvtest::RowTag());

// The figure font: the largest size of the monospace face whose line fits a
// cell of 17 pixels at the reference vertical unit 13, scaled with the unit.
TEST_P(UnitsTest, FigureFontIsTheLargestThatFitsItsCell)
{
    const UnitsCase& c = GetParam();
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(c.pixelSize);
    const int cell = (17 * c.by + 6) / 13;
    QFont figure = controls::FigureFont(font);
    EXPECT_TRUE(QFontInfo(figure).fixedPitch());
    EXPECT_LE(QFontMetrics(figure).height(), cell);
    figure.setPixelSize(figure.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(figure).height(), cell);
}

// The same at every size of the dialog font from small print to very high
// DPI, where the line heights of neighbouring sizes round differently.
TEST(FigureFont, IsTheLargestThatFitsItsCellAtEverySize)
{
    for (int dialogPx = 7; dialogPx <= 48; ++dialogPx) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(dialogPx);
        const int cell = (17 * controls::DialogUnits::FromFont(font).by + 6) / 13;
        QFont figure = controls::FigureFont(font);
        const int px = figure.pixelSize();
        const int height = QFontMetrics(figure).height();
        figure.setPixelSize(px + 1);
        const int above = QFontMetrics(figure).height();
        EXPECT_TRUE(height <= cell || px == 6) << "dialog " << dialogPx << " px: figure " << px;
        EXPECT_GT(above, cell) << "dialog " << dialogPx << " px: figure " << px;
    }
}

// --- Dialogs from templates ----------------------------------------------------------

struct DialogCase {
    const char* tag;
    int id;
    const char* caption;
};

const DialogCase kTemplateDialogs[] = {
    {"edit_template", res::IDD_EDIT_TEMPLATE, "Edit Template"},
    {"new_template", res::IDD_NEW_TEMPLATE, "New Template"},
};

class BuiltDialogTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(BuiltDialogTest, EveryControlCarriesItsIdAndAName)
{
    const DialogCase& c = GetParam();
    controls::CDialog dlg(c.id);
    dlg.Create();
    EXPECT_EQ(dlg.windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(dlg.objectName(), QString::number(c.id));
    const res::DialogTemplate& t = res::GetDialogTemplate(c.id);
    EXPECT_EQ(dlg.size(), QSize(dlg.Units().X(t.cx), dlg.Units().Y(t.cy)));
    QStringList labels;
    for (const QLabel* l : dlg.findChildren<QLabel*>())
        labels << l->accessibleName();
    for (const res::ControlTemplate& ct : t.controls) {
        if (ct.id == res::IDC_STATIC) {
            if (ct.kind == res::Kind::Label) {
                EXPECT_TRUE(labels.contains(QString::fromLatin1(ct.text))) << ct.text;
            }
            continue;
        }
        QWidget* w = dlg.GetDlgItem(ct.id);
        ASSERT_NE(w, nullptr) << ct.id;
        EXPECT_EQ(w->objectName(), QString::number(ct.id));
        EXPECT_FALSE(w->accessibleName().isEmpty()) << ct.id;
        EXPECT_EQ(dlg.findChild<QWidget*>(QString::number(ct.id)), w);
    }
}

// The air drawn between a label's text and the control to its right on its
// rows, in device pixels, or -1 when there is no such control.
int AirRightOf(const QLabel* label, const QImage& picture)
{
    const QWidget* dlg = label->parentWidget();
    const QRect r = label->geometry();
    const QWidget* next = nullptr;
    for (const QWidget* w : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w != label && g.left() > r.left() && g.top() <= r.bottom() && g.bottom() >= r.top() &&
            (!next || g.left() < next->x()))
            next = w;
    }
    if (!next)
        return -1;
    const qreal dpr = picture.devicePixelRatio();
    const QRgb background = dlg->palette().color(QPalette::Window).rgb();
    const int end = qRound(next->x() * dpr);
    int ink = qRound(r.left() * dpr) - 1;
    for (int y = qRound(r.top() * dpr); y < qRound((r.bottom() + 1) * dpr); ++y)
        for (int x = ink + 1; x < end; ++x)
            if (picture.pixel(x, y) != background)
                ink = x;
    return end - ink - 1;
}

TEST_P(BuiltDialogTest, TabFollowsTemplateOrder)
{
    const DialogCase& c = GetParam();
    controls::CDialog dlg(c.id);
    dlg.Create();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QStringList expected;
    for (const res::ControlTemplate& ct : res::GetDialogTemplate(c.id).controls) {
        if (ct.style & res::TabStop)
            expected << QString::number(ct.id);
    }
    ASSERT_FALSE(expected.isEmpty());
    dlg.GetDlgItem(expected.front().toInt())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        visited << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
    // And round again to the first.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.front());
}

INSTANTIATE_TEST_SUITE_P(Built, BuiltDialogTest, ::testing::ValuesIn(kTemplateDialogs),
                         qvtest::RowTag());

// The dialogs with labels, in the desktop's font and in other faces a
// desktop may use, wider or narrower for their size.
struct LayoutCase {
    const char* tag;
    int id;
    const char* family; // null: the desktop's font
    qreal pointSize;
    bool bold;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, NothingIsCutOffOrCovered)
{
    const LayoutCase& c = GetParam();
    const QFont desktop = QApplication::font();
    QFont font(desktop);
    if (c.family) {
        font = QFont(QString::fromLatin1(c.family));
        font.setPointSizeF(c.pointSize);
        font.setBold(c.bold);
        ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << "font not installed";
    }
    QApplication::setFont(font);
    controls::CDialog dlg(c.id);
    QApplication::setFont(desktop);
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QImage picture = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every label shows its whole text, also in a font wider than the design's,
    // and leaves at least two dialog units of air before the field it names.
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    const int air = qRound(dlg.Units().X(2) * picture.devicePixelRatio());
    for (const QLabel* l : labels) {
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
        EXPECT_TRUE(dlg.rect().contains(l->geometry())) << l->text().toStdString();
        const int drawn = AirRightOf(l, picture);
        EXPECT_TRUE(drawn < 0 || drawn >= air)
            << l->text().toStdString() << ": " << drawn << " device pixels of air at "
            << picture.devicePixelRatio() << "x";
    }
    // No control covers another (a closed combo box included) or leaves the window.
    std::vector<QWidget*> controlsWithId;
    for (const res::ControlTemplate& ct : res::GetDialogTemplate(c.id).controls) {
        if (ct.id != res::IDC_STATIC)
            controlsWithId.push_back(dlg.GetDlgItem(ct.id));
    }
    for (std::size_t i = 0; i < controlsWithId.size(); ++i) {
        const QWidget* a = controlsWithId[i];
        EXPECT_TRUE(dlg.rect().contains(a->geometry())) << a->objectName().toStdString();
        for (std::size_t j = i + 1; j < controlsWithId.size(); ++j) {
            const QWidget* b = controlsWithId[j];
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " " << b->objectName().toStdString();
        }
    }
}

const LayoutCase kLayouts[] = {
    {"edit_template", res::IDD_EDIT_TEMPLATE, nullptr, 0, false},
    {"new_template", res::IDD_NEW_TEMPLATE, nullptr, 0, false},
    {"panel", res::IDD_SETTING, nullptr, 0, false},
    {"edit_template_bold", res::IDD_EDIT_TEMPLATE, "DejaVu Sans", 9, true},
    {"panel_bold", res::IDD_SETTING, "DejaVu Sans", 9, true},
    {"panel_large_serif", res::IDD_SETTING, "DejaVu Serif", 12, false},
    {"edit_template_liberation", res::IDD_EDIT_TEMPLATE, "Liberation Sans", 10, false},
    {"panel_liberation", res::IDD_SETTING, "Liberation Sans", 10, false},
};

INSTANTIATE_TEST_SUITE_P(Layout, LayoutTest, ::testing::ValuesIn(kLayouts), qvtest::RowTag());

// --- Button captions -------------------------------------------------------------------

struct CaptionCase {
    const char* tag;
    int id;
    int smallerAtLeast; // buttons drawn smaller in the test font (DejaVu Sans 9 pt)
};

const CaptionCase kCaptionDialogs[] = {
    {"calculator", res::IDD_CALCULATOR, 3}, // "Universal Mode", "Save", "Clear"
    {"edit_template", res::IDD_EDIT_TEMPLATE, 0},
    {"new_template", res::IDD_NEW_TEMPLATE, 0},
    {"variant", res::IDD_VARIANT, 0},
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// The room a button's contents leave its caption, two pixels of air on
// either side.
int CaptionRoom(QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 4;
}

// A caption wider than its button gets a smaller font rather than being cut
// off; the smaller captions of a window all share one size, down to three
// quarters, the largest quarter point at which they all fit.
TEST_P(CaptionTest, CaptionsFitTheirButtonsInOneSmallerSize)
{
    const CaptionCase& c = GetParam();
    controls::CDialog dlg(c.id);
    dlg.Create();
    const qreal size = dlg.font().pointSizeF();
    ASSERT_GT(size, 0);
    QList<qreal> smaller;
    QList<QPushButton*> shrunk;
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
        if (b->text().isEmpty())
            continue;
        QString caption = b->text();
        caption.remove(QLatin1Char('&'));
        const qreal pt = b->font().pointSizeF();
        EXPECT_EQ(b->font().family(), dlg.font().family()) << caption.toStdString();
        EXPECT_LE(QFontMetricsF(b->font()).horizontalAdvance(caption), CaptionRoom(b))
            << caption.toStdString() << " at " << pt << " pt";
        if (pt != size) {
            smaller << pt;
            shrunk << b;
        }
    }
    EXPECT_GE(smaller.size(), c.smallerAtLeast);
    for (qreal pt : smaller) {
        EXPECT_EQ(pt, smaller.front());
        EXPECT_LT(pt, size);
        EXPECT_GE(pt, size * 0.75);
    }
    // A quarter point more would cut one of them.
    if (!smaller.isEmpty() && smaller.front() + 0.25 < size) {
        QFont larger = shrunk.front()->font();
        larger.setPointSizeF(smaller.front() + 0.25);
        const QFontMetricsF fm(larger);
        const bool oneCut = std::any_of(shrunk.begin(), shrunk.end(), [&fm](QPushButton* b) {
            QString caption = b->text();
            caption.remove(QLatin1Char('&'));
            return fm.horizontalAdvance(caption) > CaptionRoom(b);
        });
        EXPECT_TRUE(oneCut) << "not the largest size that fits";
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, ::testing::ValuesIn(kCaptionDialogs),
                         qvtest::RowTag());

TEST(DialogClose, ClosingEveryWindowEndsEveryDialog)
{
    // As when the application quits: each window is asked to close, and
    // closing stops at the first that refuses. A dialog whose close box ends
    // it (Cancel) agrees.
    controls::CDialog first(res::IDD_EDIT_TEMPLATE);
    controls::CDialog second(res::IDD_NEW_TEMPLATE);
    for (controls::CDialog* d : {&first, &second}) {
        d->Create();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    }
    QApplication::closeAllWindows();
    for (controls::CDialog* d : {&first, &second}) {
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
        EXPECT_EQ(d->result(), QDialog::Rejected) << d->objectName().toStdString();
    }
}

// --- Push-like radio buttons ---------------------------------------------------------

// The mode buttons of the calculator (dialog 102) form one group.
struct RadioCase {
    const char* tag;
    std::vector<int> clicks; // buttons clicked with the mouse, in order
    int set;                 // then checked by the program (0: none)
    int checked;             // the one button checked afterwards
};

class RadioTest : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioTest, ExactlyOneModeButtonIsChecked)
{
    const RadioCase& c = GetParam();
    controls::CDialog dlg(res::IDD_CALCULATOR);
    dlg.Create();
    dlg.SetChecked(calc::IDC_MODE_UNIVERSAL, true);
    for (int id : c.clicks)
        QTest::mouseClick(dlg.GetDlgItem(id), Qt::LeftButton);
    if (c.set)
        dlg.SetChecked(c.set, true);
    for (int id : {calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_LEVERAGE, calc::IDC_MODE_LOTS,
                   calc::IDC_MODE_OPENPOS, calc::IDC_MODE_STOPLOSS, calc::IDC_MODE_TAKEPROFIT,
                   calc::IDC_MODE_LOSS, calc::IDC_MODE_PROFIT})
        EXPECT_EQ(dlg.IsChecked(id), id == c.checked) << "button " << id;
    // Buy and Sell are check boxes of their own, outside the group.
    EXPECT_FALSE(dlg.IsChecked(calc::IDC_SELL));
}

INSTANTIATE_TEST_SUITE_P(
    Radio, RadioTest,
    ::testing::Values(RadioCase{"start", {}, 0, calc::IDC_MODE_UNIVERSAL},
                      RadioCase{
                          "click_other", {calc::IDC_MODE_STOPLOSS}, 0, calc::IDC_MODE_STOPLOSS},
                      RadioCase{"click_checked_keeps_it",
                                {calc::IDC_MODE_STOPLOSS, calc::IDC_MODE_STOPLOSS},
                                0,
                                calc::IDC_MODE_STOPLOSS},
                      RadioCase{"click_two",
                                {calc::IDC_MODE_STOPLOSS, calc::IDC_MODE_PROFIT},
                                0,
                                calc::IDC_MODE_PROFIT},
                      RadioCase{"program_checks_one",
                                {calc::IDC_MODE_STOPLOSS},
                                calc::IDC_MODE_LEVERAGE,
                                calc::IDC_MODE_LEVERAGE}),
    qvtest::RowTag());

// --- Edit fields --------------------------------------------------------------------------

// Dialog 135 shown: 1016 does not scroll horizontally, 1019 does.
class EditFieldTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_dlg = std::make_unique<controls::CDialog>(res::IDD_EDIT_TEMPLATE);
        m_dlg->Create();
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    }
    controls::CEdit* Edit(int id) { return m_dlg->Item<controls::CEdit>(id); }
    std::unique_ptr<controls::CDialog> m_dlg;
};

// Opens the field's context menu and triggers the action `pick` finds in it.
void FromContextMenu(controls::CEdit* edit, const std::function<QAction*(QMenu*)>& pick)
{
    const QPoint p(4, 4);
    QContextMenuEvent ce(QContextMenuEvent::Mouse, p, edit->mapToGlobal(p));
    QApplication::sendEvent(edit, &ce);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* action = pick(menu);
    ASSERT_NE(action, nullptr);
    action->trigger();
    menu->close();
}

// Triggers the item of the field's context menu whose text starts with
// `caption` (Qt's own translation of it, then a tab and the shortcut).
void ChooseFromContextMenu(controls::CEdit* edit, const QString& caption)
{
    FromContextMenu(edit, [&caption](QMenu* menu) -> QAction* {
        for (QAction* a : menu->actions()) {
            if (a->text().startsWith(caption))
                return a;
        }
        return nullptr;
    });
}

enum class Input { Typed, PastedWithKeys, PastedFromMenu };

void Enter(controls::CEdit* edit, Input how, const QString& text)
{
    switch (how) {
    case Input::Typed: QTest::keyClicks(edit, text); break;
    case Input::PastedWithKeys:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        break;
    case Input::PastedFromMenu:
        QGuiApplication::clipboard()->setText(text);
        FromContextMenu(edit, [](QMenu* menu) {
            return menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        });
        break;
    }
}

struct RefuseCase {
    const char* tag;
    int id;
    const char* refused;
    Input how;
    const char* before; // set by the program
    const char* input;
    const char* after;
};

class RefuseTest : public EditFieldTest, public ::testing::WithParamInterface<RefuseCase> {};

TEST_P(RefuseTest, RefusedCharactersNeverComeIn)
{
    const RefuseCase& c = GetParam();
    controls::CEdit* e = Edit(c.id);
    e->SetRefusedChars(QString::fromLatin1(c.refused));
    m_dlg->SetDlgItemText(c.id, c.before);
    e->setCursorPosition(static_cast<int>(e->text().size()));
    Enter(e, c.how, QString::fromLatin1(c.input));
    EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.after);
}

const std::string kLong(40, '8');

INSTANTIATE_TEST_SUITE_P(
    Refuse, RefuseTest,
    ::testing::Values(
        RefuseCase{"typed_pipe_dropped", calc::IDC_LOSS, "|", Input::Typed, "", "1|2", "12"},
        RefuseCase{"pasted_pipe_refused", calc::IDC_LOSS, "|", Input::PastedWithKeys, "12", "3|4",
                   "12"},
        RefuseCase{"menu_pasted_pipe_refused", calc::IDC_LOSS, "|", Input::PastedFromMenu, "12",
                   "3|4", "12"},
        RefuseCase{"pasted_line_break_refused", calc::IDC_LOSS, "|\r\n", Input::PastedWithKeys,
                   "12", "3\r\n", "12"},
        RefuseCase{"clean_paste_taken", calc::IDC_LOSS, "|", Input::PastedWithKeys, "12", "34",
                   "1234"},
        RefuseCase{"clean_menu_paste_taken", calc::IDC_LOSS, "|", Input::PastedFromMenu, "12", "34",
                   "1234"},
        RefuseCase{"nothing_refused", calc::IDC_LOSS, "", Input::Typed, "", "1|2", "1|2"},
        RefuseCase{"typing_beside_program_pipe", calc::IDC_LOSS, "|", Input::Typed, "1|2", "3|",
                   "1|23"},
        // Program text wider than the field does not open the door.
        RefuseCase{"pipe_after_long_program_text", calc::IDC_LEVERAGE, "|", Input::Typed,
                   kLong.c_str(), "|", kLong.c_str()},
        RefuseCase{"pipe_pasted_after_long_program_text", calc::IDC_LEVERAGE, "|",
                   Input::PastedWithKeys, kLong.c_str(), "|", kLong.c_str()}),
    qvtest::RowTag());

struct WidthCase {
    const char* tag;
    int id;
    const char* before; // set by the program
    int backspaces;     // pressed before typing
    const char* typed;
    const char* after; // nullptr: the longest prefix of before + typed that fits
};

class WidthTest : public EditFieldTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthTest, NarrowFieldsTakeOnlyWhatFits)
{
    const WidthCase& c = GetParam();
    controls::CEdit* e = Edit(c.id);
    m_dlg->SetDlgItemText(c.id, c.before);
    EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.before); // program text is kept whole
    e->setCursorPosition(static_cast<int>(e->text().size()));
    for (int i = 0; i < c.backspaces; ++i)
        QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, QString::fromLatin1(c.typed));
    if (c.after) {
        EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.after);
    } else {
        const QString all = QString::fromLatin1(c.before) + QString::fromLatin1(c.typed);
        const QString t = e->text();
        EXPECT_TRUE(all.startsWith(t));
        EXPECT_LT(t.size(), all.size());
        EXPECT_TRUE(e->TextFits(t));
        EXPECT_FALSE(e->TextFits(all.left(t.size() + 1)));
        EXPECT_LT(QFontMetrics(e->font()).horizontalAdvance(t), e->width());
    }
}

const std::string kLongMinusOne(39, '8');

INSTANTIATE_TEST_SUITE_P(
    Width, WidthTest,
    ::testing::Values(
        WidthCase{"typing_stops_at_the_width", calc::IDC_LEVERAGE, "", 0, kLong.c_str(), nullptr},
        WidthCase{"scrolling_field_takes_all", calc::IDC_LOSS, "", 0, kLong.c_str(), kLong.c_str()},
        WidthCase{"long_program_text_takes_no_more", calc::IDC_LEVERAGE, kLong.c_str(), 0, "9",
                  kLong.c_str()},
        WidthCase{"long_program_text_can_be_shortened", calc::IDC_LEVERAGE, kLong.c_str(), 1, "",
                  kLongMinusOne.c_str()},
        WidthCase{"short_text_grows", calc::IDC_LEVERAGE, "1.", 0, "5", "1.5"}),
    qvtest::RowTag());

// Undo and redo go back to texts the field already had, also to a refused
// character or a width that only the program could put there; what the user
// types after them is judged as before.
enum class Via { Keys, Menu };

void UndoOrRedo(controls::CEdit* edit, Via via, bool redo)
{
    if (via == Via::Keys) {
        QTest::keySequence(edit, redo ? QKeySequence::Redo : QKeySequence::Undo);
        return;
    }
    ChooseFromContextMenu(edit, redo ? QLineEdit::tr("&Redo") : QLineEdit::tr("&Undo"));
}

struct UndoCase {
    const char* tag;
    int id;
    const char* before; // set by the program; the user then deletes its last character
    Via via;
    bool redo;          // redo after the undo
    const char* undone; // after the undo (and redo)
    const char* typed;
    const char* after;
};

class UndoTest : public EditFieldTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoTest, UndoAndRedoGoBackToTextsTheFieldHad)
{
    const UndoCase& c = GetParam();
    controls::CEdit* e = Edit(c.id);
    e->SetRefusedChars(QStringLiteral("|"));
    m_dlg->SetDlgItemText(c.id, c.before);
    e->setCursorPosition(static_cast<int>(e->text().size()));
    QTest::keyClick(e, Qt::Key_Backspace);
    UndoOrRedo(e, c.via, false);
    if (c.redo)
        UndoOrRedo(e, c.via, true);
    EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.undone);
    e->setCursorPosition(static_cast<int>(e->text().size()));
    QTest::keyClicks(e, QString::fromLatin1(c.typed));
    EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Undo, UndoTest,
    ::testing::Values(UndoCase{"keys_undo_brings_back_program_pipe", calc::IDC_LOSS, "1|",
                               Via::Keys, false, "1|", "|2", "1|2"},
                      UndoCase{"menu_undo_brings_back_program_pipe", calc::IDC_LOSS, "1|",
                               Via::Menu, false, "1|", "|2", "1|2"},
                      UndoCase{"undo_brings_back_long_program_text", calc::IDC_LEVERAGE,
                               kLong.c_str(), Via::Keys, false, kLong.c_str(), "9", kLong.c_str()},
                      UndoCase{"keys_redo_deletes_again", calc::IDC_LOSS, "1|", Via::Keys, true,
                               "1", "|2", "12"},
                      UndoCase{"menu_redo_deletes_again", calc::IDC_LOSS, "1|", Via::Menu, true,
                               "1", "|2", "12"}),
    qvtest::RowTag());

// The rectangle the accessible field gives a character on the screen (what a
// magnifier follows, and where a screen reader finds the character under the
// mouse) starts where the field draws its caret before that character.
TEST_F(EditFieldTest, AccessibleCharacterRectsStartAtTheCaret)
{
    controls::CEdit* e = Edit(calc::IDC_LOSS);
    m_dlg->SetDlgItemText(calc::IDC_LOSS, "1.08450");
    const int n = static_cast<int>(e->text().size());
    // The caret drawn steadily, not blinking, while the field has the focus.
    struct SteadyCaret {
        int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
        ~SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }
    } steady;
    // The field's middle third, where the caret crosses the text.
    const qreal dpr = e->devicePixelRatioF();
    const auto middle = [e, dpr]() {
        const QImage image = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.copy(0, static_cast<int>(e->height() / 3 * dpr), image.width(),
                          static_cast<int>(e->height() / 3 * dpr));
    };
    const QImage withoutCaret = middle();
    m_dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    e->setFocus();
    ASSERT_TRUE(e->hasFocus());
    const int inside = 3; // the frame, which the focus may colour
    std::vector<int> caretX;
    for (int i = 0; i < n; ++i) {
        e->setCursorPosition(i);
        const QImage withCaret = middle();
        int x = -1;
        for (int c = static_cast<int>(inside * dpr);
             c < withCaret.width() - static_cast<int>(inside * dpr) && x < 0; ++c) {
            for (int y = 0; y < withCaret.height() && x < 0; ++y) {
                if (withCaret.pixel(c, y) != withoutCaret.pixel(c, y))
                    x = static_cast<int>(c / dpr);
            }
        }
        ASSERT_GE(x, 0) << "no caret drawn before character " << i;
        caretX.push_back(x);
    }
    // The rectangles are asked for with the caret elsewhere, at the end.
    e->setCursorPosition(n);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    for (int i = 0; i < n; ++i) {
        const QRect r = text->characterRect(i);
        ASSERT_TRUE(r.isValid()) << "character " << i;
        const QPoint topLeft = e->mapFromGlobal(r.topLeft());
        EXPECT_NEAR(topLeft.x(), caretX[i], 1) << "character " << i;
        EXPECT_TRUE(e->rect().contains(QRect(topLeft, r.size()))) << "character " << i;
    }
}

// The item a combo box puts in its edit field from its list is taken whole,
// even wider than the field and with a refused character; what the user types
// after it is judged as before.
TEST_F(EditFieldTest, ListChoiceIsTakenWhole)
{
    auto* combo = m_dlg->Item<QComboBox>(1047); // the template name, does not scroll
    ASSERT_NE(combo, nullptr);
    auto* e = qobject_cast<controls::CEdit*>(combo->lineEdit());
    ASSERT_NE(e, nullptr);
    e->SetRefusedChars(QStringLiteral("|"));
    const QString wide = QStringLiteral("1|") + QString::fromStdString(kLong);
    combo->addItems({QStringLiteral("1"), wide});
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(controls::Ss(e->text()), controls::Ss(wide));
    e->setCursorPosition(static_cast<int>(wide.size()));
    QTest::keyClicks(combo, QStringLiteral("9|"));
    EXPECT_EQ(controls::Ss(e->text()), controls::Ss(wide));
}

// Text put in over the accessibility bus is the user's own input, as an input
// method's is: the field's checks apply, and a read-only field takes none.
struct BusEditCase {
    const char* tag;
    bool readOnly;
    const char* inserted; // at the start of "1.08450"
    const char* after;
};

void PrintTo(const BusEditCase& c, std::ostream* os)
{
    *os << c.tag;
}

class BusEditTest : public EditFieldTest, public ::testing::WithParamInterface<BusEditCase> {};

TEST_P(BusEditTest, TextFromTheBusIsTypedInput)
{
    const BusEditCase& c = GetParam();
    controls::CEdit* e = Edit(calc::IDC_LOSS); // scrolls: a longer figure fits
    ASSERT_NE(e, nullptr);
    m_dlg->SetDlgItemText(calc::IDC_LOSS, "1.08450");
    e->SetRefusedChars(QStringLiteral("|"));
    e->setReadOnly(c.readOnly);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    iface->editableTextInterface()->insertText(0, QString::fromLatin1(c.inserted));
    EXPECT_EQ(m_dlg->GetDlgItemText(calc::IDC_LOSS), c.after);
}

const BusEditCase kBusEdits[] = {
    {"figure_taken", false, "9", "91.08450"},
    {"refused_character_dropped", false, "|", "1.08450"},
    {"read_only_field_takes_nothing", true, "9", "1.08450"},
};
INSTANTIATE_TEST_SUITE_P(Rows, BusEditTest, ::testing::ValuesIn(kBusEdits), qvtest::RowTag());

// Program text wider than a field that does not scroll (or is read-only) is
// shown whole in a smaller size, with the text as the tooltip, but never below
// a readable size; a text that does not fit even then is drawn as a run of
// '#' across the field, and stays the field's text. A field that scrolls
// keeps its font and shows the text by scrolling.
enum class Shown { OwnSize, Smaller, Mark };

struct ShownCase {
    const char* tag;
    int id;
    bool readOnly;
    const char* text;
    Shown shown;
};

class ShownTest : public EditFieldTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTest, LongProgramTextIsShownReadablyOrMarked)
{
    const ShownCase& c = GetParam();
    controls::CEdit* e = Edit(c.id);
    e->setReadOnly(c.readOnly);
    const QFont own = e->font();
    const QString text = QString::fromLatin1(c.text);
    m_dlg->SetDlgItemText(c.id, c.text);
    EXPECT_EQ(m_dlg->GetDlgItemText(c.id), c.text);
    EXPECT_EQ(e->OwnFont(), own);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), text);
    const int px = QFontInfo(e->font()).pixelSize();
    switch (c.shown) {
    case Shown::OwnSize:
        EXPECT_EQ(e->font(), own);
        EXPECT_TRUE(e->toolTip().isEmpty());
        EXPECT_EQ(e->ShownText(), text);
        break;
    case Shown::Smaller:
        EXPECT_LT(px, QFontInfo(own).pixelSize());
        EXPECT_TRUE(guitest::ReadableFigureFont(e->font())) << px << " px";
        EXPECT_EQ(e->toolTip(), text);
        EXPECT_EQ(e->ShownText(), text);
        break;
    case Shown::Mark: {
        // Down to the smallest readable size, and no further.
        EXPECT_TRUE(guitest::ReadableFigureFont(e->font())) << px << " px";
        QFont below = e->font();
        below.setPixelSize(px - 1);
        EXPECT_FALSE(guitest::ReadableFigureFont(below)) << px << " px";
        EXPECT_EQ(e->toolTip(), text);
        const QString mark = e->ShownText();
        EXPECT_EQ(mark, QString(mark.size(), QLatin1Char('#')));
        const int markWidth = QFontMetrics(e->font()).horizontalAdvance(mark);
        EXPECT_LT(markWidth, e->width());
        EXPECT_GT(markWidth, e->width() * 3 / 4) << "the mark runs across the field";
        // Drawn as a field showing just the mark would be.
        controls::CEdit twin(m_dlg.get());
        twin.SetAutoHScroll(e->AutoHScroll());
        twin.setReadOnly(c.readOnly);
        twin.setFont(e->font());
        twin.setGeometry(QRect(QPoint(0, 0), e->size()));
        twin.setText(mark);
        twin.show();
        ASSERT_EQ(twin.ShownText(), mark);
        EXPECT_EQ(e->grab().toImage(), twin.grab().toImage());
        break;
    }
    }
    // A font given meanwhile is the field's own from then on.
    QFont larger = own;
    larger.setPixelSize(QFontInfo(own).pixelSize() + 2);
    e->setFont(larger);
    EXPECT_EQ(e->OwnFont(), larger);
    m_dlg->SetDlgItemText(c.id, "1");
    EXPECT_EQ(e->font(), larger);
    EXPECT_TRUE(e->toolTip().isEmpty());
    EXPECT_EQ(e->ShownText(), QStringLiteral("1"));
}

const char kTwelve[] = "123456789.12";
const char kTwentySix[] = "12345678901234567890123.45";

INSTANTIATE_TEST_SUITE_P(
    Shown, ShownTest,
    ::testing::Values(
        ShownCase{"short_text", calc::IDC_LEVERAGE, false, "1.5", Shown::OwnSize},
        ShownCase{"narrow_field", calc::IDC_LEVERAGE, false, kTwelve, Shown::Smaller},
        ShownCase{"narrow_read_only_field", calc::IDC_LEVERAGE, true, kTwelve, Shown::Smaller},
        ShownCase{"narrow_field_too_long", calc::IDC_LEVERAGE, false, kTwentySix, Shown::Mark},
        ShownCase{"narrow_read_only_field_too_long", calc::IDC_LEVERAGE, true, kTwentySix,
                  Shown::Mark},
        ShownCase{"scrolling_field", calc::IDC_LOSS, false, kTwentySix, Shown::OwnSize},
        ShownCase{"scrolling_read_only_field", calc::IDC_LOSS, true, kTwelve, Shown::Smaller},
        ShownCase{"scrolling_read_only_field_too_long", calc::IDC_LOSS, true, kTwentySix,
                  Shown::Mark}),
    qvtest::RowTag());

// A figure shown as the mark is still the field's text: selected whole and
// copied whole, with the keys and from the context menu, and the selection
// shows on the mark.
enum class CopyBy { Keys, Menu };

struct MarkCopyCase {
    const char* tag;
    bool readOnly;
    CopyBy by;
};

class MarkCopyTest : public EditFieldTest, public ::testing::WithParamInterface<MarkCopyCase> {};

TEST_P(MarkCopyTest, MarkedFigureIsSelectedAndCopiedWhole)
{
    const MarkCopyCase& c = GetParam();
    controls::CEdit* e = Edit(calc::IDC_LEVERAGE);
    e->setReadOnly(c.readOnly);
    m_dlg->SetDlgItemText(calc::IDC_LEVERAGE, kTwentySix);
    ASSERT_NE(e->ShownText(), QString::fromLatin1(kTwentySix));
    const QImage unselected = e->grab().toImage();
    QGuiApplication::clipboard()->clear();
    e->setFocus();
    if (c.by == CopyBy::Keys) {
        QTest::keySequence(e, QKeySequence::SelectAll);
        QTest::keySequence(e, QKeySequence::Copy);
    } else {
        ChooseFromContextMenu(e, QLineEdit::tr("Select All"));
        ChooseFromContextMenu(e, QLineEdit::tr("&Copy"));
    }
    EXPECT_EQ(e->selectedText(), QString::fromLatin1(kTwentySix));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(kTwentySix));
    const QImage selected = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = e->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    bool highlightShown = false;
    for (int y = 0; y < selected.height() && !highlightShown; ++y)
        for (int x = 0; x < selected.width() && !highlightShown; ++x)
            highlightShown = selected.pixel(x, y) == highlight;
    EXPECT_TRUE(highlightShown);
    EXPECT_NE(selected, unselected.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(MarkCopy, MarkCopyTest,
                         ::testing::Values(MarkCopyCase{"keys", false, CopyBy::Keys},
                                           MarkCopyCase{"read_only_keys", true, CopyBy::Keys},
                                           MarkCopyCase{"menu", false, CopyBy::Menu},
                                           MarkCopyCase{"read_only_menu", true, CopyBy::Menu}),
                         qvtest::RowTag());

// --- Selection by byte offsets ---------------------------------------------------------------

struct SelCase {
    const char* tag;
    const char* text; // UTF-8
    int start, end;   // byte offsets
    const char* selected;
};

class SetSelTest : public EditFieldTest, public ::testing::WithParamInterface<SelCase> {};

TEST_P(SetSelTest, ByteOffsetsSelectWholeCharacters)
{
    const SelCase& c = GetParam();
    m_dlg->SetDlgItemText(calc::IDC_LOSS, c.text);
    m_dlg->SetSel(calc::IDC_LOSS, c.start, c.end);
    EXPECT_EQ(controls::Ss(Edit(calc::IDC_LOSS)->selectedText()), c.selected);
    EXPECT_EQ(m_dlg->GetDlgItemText(calc::IDC_LOSS), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    SetSel, SetSelTest,
    ::testing::Values(SelCase{"ascii", "12a4", 2, 3, "a"},
                      SelCase{"inside_three_byte_char", "x\xE2\x82\xACy", 2, 3, "\xE2\x82\xAC"},
                      SelCase{"last_byte_of_three_byte_char", "x\xE2\x82\xACy", 3, 4,
                              "\xE2\x82\xAC"},
                      SelCase{"whole_three_byte_char", "x\xE2\x82\xACy", 1, 4, "\xE2\x82\xAC"},
                      SelCase{"after_multi_byte_char", "x\xE2\x82\xACy", 4, 5, "y"},
                      SelCase{"inside_two_byte_char",
                              "a\xC3\xA9"
                              "b",
                              2, 3, "\xC3\xA9"},
                      SelCase{"everything",
                              "a\xC3\xA9"
                              "b",
                              0, -1,
                              "a\xC3\xA9"
                              "b"}),
    qvtest::RowTag());

} // namespace
