// The calculator as a desktop program: what assistive technology can do with
// its buttons, the keyboard route between the window and its panel, the mouse
// wheel on the template list, the fixed-size windows and the save dialog's own
// settings. (Offscreen; the hints the window manager is given are checked as
// the X server holds them by test_desktop_x11 under Xvfb.)
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "app/Variant.h"
#include "calc/CalcIds.h"
#include "controls/AboutDlg.h"
#include "controls/WindowSystem.h"
#include "res/DialogTemplates.h"
#include "templates/TemplateGlobals.h"
#include "templates/TemplateLine.h"
#include "templates/ui/EditTemplate.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>

using namespace apptest;

namespace {

class DesktopTest : public CalcWindowTest {
  protected:
    // Runs an accessible action of a control, as a screen reader does.
    static void DoAction(QWidget* w, const QString& action)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(action))
            << w->objectName().toStdString() << " offers "
            << actions->actionNames().join(',').toStdString();
        actions->doAction(action);
        QCoreApplication::processEvents();
    }
    static QStringList ActionNames(QWidget* w)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface && iface->actionInterface() ? iface->actionInterface()->actionNames()
                                                 : QStringList();
    }
    void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(BecomesActive(window));
    }
    // The panel counts as active for QWidget while its owner is; this asks the
    // application which window has the keyboard.
    static bool BecomesActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    }
};

// --- Accessible actions run the click ----------------------------------------

struct ActionStep {
    int button;
    const char* action; // "Press" or "Toggle"
};

struct ActionCase {
    const char* tag;
    std::vector<ActionStep> steps;
    std::function<void(DesktopTest&, app::CCalculatorDlg&)> check;
};

class AccessibleActionTest : public DesktopTest,
                             public ::testing::WithParamInterface<ActionCase> {};

TEST_P(AccessibleActionTest, RunsWhatAClickRuns)
{
    Start();
    const ActionCase& c = GetParam();
    for (const ActionStep& step : c.steps)
        DoAction(Button(step.button), QString::fromLatin1(step.action));
    c.check(*this, Dlg());
}

std::vector<ActionCase> ActionCases()
{
    using D = app::CCalculatorDlg;
    const auto sellChosen = [](DesktopTest&, D& d) {
        EXPECT_FALSE(d.Core().IsBuy());
        EXPECT_TRUE(d.IsChecked(calc::IDC_SELL));
        EXPECT_FALSE(d.IsChecked(calc::IDC_BUY));
    };
    const auto modeIs = [](int mode, int button) {
        return [mode, button](DesktopTest&, D& d) {
            EXPECT_EQ(d.Core().Mode(), mode);
            EXPECT_TRUE(d.IsChecked(button));
            EXPECT_FALSE(d.IsChecked(calc::IDC_MODE_UNIVERSAL));
        };
    };
    return {
        {"sell_press", {{calc::IDC_SELL, "Press"}}, sellChosen},
        {"sell_toggle", {{calc::IDC_SELL, "Toggle"}}, sellChosen},
        {"buy_toggle_after_sell",
         {{calc::IDC_SELL, "Toggle"}, {calc::IDC_BUY, "Toggle"}},
         [](DesktopTest&, D& d) {
             EXPECT_TRUE(d.Core().IsBuy());
             EXPECT_TRUE(d.IsChecked(calc::IDC_BUY));
             EXPECT_FALSE(d.IsChecked(calc::IDC_SELL));
         }},
        {"stop_loss_mode_toggle",
         {{calc::IDC_MODE_STOPLOSS, "Toggle"}},
         modeIs(calc::MODE_STOP_LOSS, calc::IDC_MODE_STOPLOSS)},
        {"take_profit_mode_press",
         {{calc::IDC_MODE_TAKEPROFIT, "Press"}},
         modeIs(calc::MODE_TAKE_PROFIT, calc::IDC_MODE_TAKEPROFIT)},
        {"loss_mode_toggle",
         {{calc::IDC_MODE_LOSS, "Toggle"}},
         modeIs(calc::MODE_LOSS, calc::IDC_MODE_LOSS)},
        {"profit_mode_toggle",
         {{calc::IDC_MODE_PROFIT, "Toggle"}},
         modeIs(calc::MODE_PROFIT, calc::IDC_MODE_PROFIT)},
        {"universal_mode_after_loss_mode",
         {{calc::IDC_MODE_LOSS, "Toggle"}, {calc::IDC_MODE_UNIVERSAL, "Toggle"}},
         [](DesktopTest&, D& d) {
             EXPECT_EQ(d.Core().Mode(), calc::MODE_UNIVERSAL);
             EXPECT_TRUE(d.IsChecked(calc::IDC_MODE_UNIVERSAL));
         }},
        {"more_press_opens_the_panel",
         {{calc::IDC_MORE, "Press"}},
         [](DesktopTest&, D& d) {
             EXPECT_FALSE(d.PanelHidden());
             EXPECT_TRUE(d.SettingPanel()->isVisible());
             EXPECT_EQ(d.GetFieldText(calc::IDC_MORE), "<<");
         }},
        {"top_press_leaves_the_top_band",
         {{calc::IDC_TOP, "Press"}},
         [](DesktopTest&, D& d) { EXPECT_FALSE(d.TopMost()); }},
        // Stop Loss mode reads the empty Open Pos, which is marked.
        {"result_press_in_stop_loss_mode",
         {{calc::IDC_MODE_STOPLOSS, "Toggle"}, {calc::IDC_RESULT, "Press"}},
         [](DesktopTest&, D& d) { EXPECT_EQ(d.GetFieldText(calc::IDC_OPENPOS), "?"); }},
    };
}

INSTANTIATE_TEST_SUITE_P(Buttons, AccessibleActionTest, ::testing::ValuesIn(ActionCases()),
                         qvtest::RowTag());

TEST_F(DesktopTest, EveryButtonOffersPressAndCheckableOnesToggleToo)
{
    Start();
    for (QPushButton* b : Dlg().findChildren<QPushButton*>()) {
        const QStringList names = ActionNames(b);
        EXPECT_TRUE(names.contains(QAccessibleActionInterface::pressAction()))
            << b->objectName().toStdString();
        EXPECT_EQ(names.contains(QAccessibleActionInterface::toggleAction()), b->isCheckable())
            << b->objectName().toStdString();
    }
}

TEST_F(DesktopTest, AccessibleActionOnADisabledButtonDoesNothing)
{
    Start();
    QPushButton* sell = Button(calc::IDC_SELL);
    sell->setEnabled(false);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sell);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Dlg().Core().IsBuy());
    EXPECT_FALSE(sell->isChecked());
}

// The click of an accessible action follows from the event loop: the call
// returns first (a click that opens a box must not run the box's modal loop
// inside the request), and a button disabled by then takes no click.
TEST_F(DesktopTest, AccessibleActionClicksOnceTheCallHasReturned)
{
    struct Row {
        const char* tag;
        bool disabledMeanwhile;
        bool sellChosen;
    };
    Start();
    QPushButton* sell = Button(calc::IDC_SELL);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sell);
    ASSERT_NE(iface, nullptr);
    for (const Row& row : {Row{"disabled_meanwhile", true, false}, Row{"enabled", false, true}}) {
        SCOPED_TRACE(row.tag);
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(Dlg().Core().IsBuy()) << "clicked inside the call";
        EXPECT_FALSE(sell->isChecked());
        sell->setEnabled(!row.disabledMeanwhile);
        QCoreApplication::processEvents();
        sell->setEnabled(true);
        EXPECT_EQ(Dlg().Core().IsBuy(), !row.sellChosen);
        EXPECT_EQ(sell->isChecked(), row.sellChosen);
    }
}

// "Result" pressed over the accessibility bus while the panel is the active
// window: the marked field of the main window takes the keyboard.
TEST_F(DesktopTest, MarkedFieldGetsTheKeyboardWhicheverWindowWasActive)
{
    Start();
    Click(calc::IDC_MODE_STOPLOSS);
    Click(calc::IDC_MORE);
    FocusPanelField(Edit(calc::IDC_COMMISSION));
    ASSERT_TRUE(BecomesActive(&Panel()));
    ASSERT_EQ(QApplication::focusWidget(), Edit(calc::IDC_COMMISSION));

    DoAction(Button(calc::IDC_RESULT), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Text(calc::IDC_OPENPOS), "?");
    EXPECT_TRUE(BecomesActive(&Dlg()));
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_OPENPOS));
}

// --- F6 between the window and the panel ----------------------------------------

struct PaneKeyCase {
    const char* tag;
    Qt::KeyboardModifiers modifiers;
};

class PaneKeyTest : public DesktopTest, public ::testing::WithParamInterface<PaneKeyCase> {};

TEST_P(PaneKeyTest, MovesTheKeyboardToTheOtherWindowAndBack)
{
    Start();
    Activate(&Dlg());
    Edit(calc::IDC_LOTS)->setFocus();
    ASSERT_TRUE(Dlg().PanelHidden());

    // A hidden panel opens, and the keyboard goes to its first field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, GetParam().modifiers);
    EXPECT_FALSE(Dlg().PanelHidden());
    EXPECT_TRUE(BecomesActive(&Panel()));
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_COEFFICIENT))
        << QApplication::focusWidget()->objectName().toStdString();

    // Back to the control of the window that had it last (">>" after the
    // panel opened, as the button does).
    Edit(calc::IDC_SWAP)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, GetParam().modifiers);
    EXPECT_TRUE(BecomesActive(&Dlg()));
    EXPECT_EQ(QApplication::focusWidget(), Button(calc::IDC_RESULT));

    // And into the panel again, where it left off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, GetParam().modifiers);
    EXPECT_TRUE(BecomesActive(&Panel()));
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_SWAP));
}

INSTANTIATE_TEST_SUITE_P(Keys, PaneKeyTest,
                         ::testing::Values(PaneKeyCase{"F6", Qt::NoModifier},
                                           PaneKeyCase{"ShiftF6", Qt::ShiftModifier}),
                         qvtest::RowTag());

TEST_F(DesktopTest, TabStaysInsideEachWindow)
{
    Start();
    Click(calc::IDC_MORE);
    FocusPanelField(Edit(calc::IDC_SIZE_OF_LOT));
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->window(), &Panel()) << "after " << i + 1 << " Tabs";
    }
}

// --- The wheel on the template list -----------------------------------------------

// Where the keyboard focus is while the wheel turns over the list.
enum class FocusOn { List, Field, Panel };

struct WheelCase {
    const char* tag;
    FocusOn focus;
    int from;
    std::vector<int> steps; // +1 a notch down (next item), -1 a notch up
    int expected;
    bool typedKept; // the figures typed after choosing `from` are still there
};

class TemplateWheelTest : public DesktopTest, public ::testing::WithParamInterface<WheelCase> {};

// The wheel steps through the templates only while the list has the focus,
// and never onto "Edit template...". Turned over the list on the way to
// somewhere else, it leaves the template and the figures typed alone.
TEST_P(TemplateWheelTest, StepsOnlyWithTheFocusAndStopsAtTheLastTemplate)
{
    Start();
    Activate(&Dlg());
    const WheelCase& c = GetParam();
    QComboBox* list = TemplateList();
    ASSERT_EQ(list->count(), 4) << "three templates and \"Edit template...\"";
    list->setCurrentIndex(c.from);
    emit list->activated(c.from);
    ASSERT_EQ(tmpl::g_nTemplate, c.from);
    const std::map<int, QString> typed = {{calc::IDC_LEVERAGE, "77"},
                                          {calc::IDC_LOTS, "3.5"},
                                          {calc::IDC_LOSS, "123"},
                                          {calc::IDC_PROFIT, "456"}};
    for (const auto& [id, text] : typed)
        Type(id, text);
    switch (c.focus) {
    case FocusOn::List: list->setFocus(Qt::TabFocusReason); break;
    case FocusOn::Field: Edit(calc::IDC_OPENPOS)->setFocus(Qt::TabFocusReason); break;
    case FocusOn::Panel:
        Click(calc::IDC_MORE);
        FocusPanelField(Edit(calc::IDC_SWAP));
        ASSERT_TRUE(BecomesActive(&Panel()));
        break;
    }
    QCoreApplication::processEvents();
    UnexpectedModalGuard guard;
    const QPoint at = list->rect().center();
    for (const int step : c.steps) {
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120 * step), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &e);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(guard.Opened()) << "the wheel opened Edit Template";
    EXPECT_EQ(list->currentIndex(), c.expected);
    EXPECT_EQ(tmpl::g_nTemplate, c.expected);
    std::vector<std::string> figures;
    tmpl::SplitTemplateFigures(tmpl::g_arrTemplates[static_cast<std::size_t>(c.expected)], figures);
    for (const auto& [id, text] : typed) {
        const auto k = static_cast<std::size_t>(
            std::find(tmpl::kTemplateFieldIds.begin(), tmpl::kTemplateFieldIds.end(), id) -
            tmpl::kTemplateFieldIds.begin());
        ASSERT_LT(k, figures.size());
        EXPECT_EQ(Text(id), c.typedKept ? text.toStdString() : figures[k]) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, TemplateWheelTest,
    ::testing::Values(
        WheelCase{"three_down_from_the_first", FocusOn::List, 0, {1, 1, 1}, 2, false},
        WheelCase{"down_from_the_last_template", FocusOn::List, 2, {1}, 2, true},
        WheelCase{"down_then_up", FocusOn::List, 1, {1, 1, -1}, 1, false},
        WheelCase{"up_from_the_last_template", FocusOn::List, 2, {-1, -1}, 0, false},
        WheelCase{"up_from_the_first", FocusOn::List, 0, {-1}, 0, true},
        WheelCase{"down_with_the_focus_in_a_field", FocusOn::Field, 0, {1}, 0, true},
        WheelCase{"up_and_down_with_the_focus_in_a_field", FocusOn::Field, 1, {-1, 1, 1}, 1, true},
        WheelCase{"down_with_the_focus_on_the_panel", FocusOn::Panel, 0, {1, 1}, 0, true}),
    qvtest::RowTag());

// --- Fixed-size windows -------------------------------------------------------------

class FixedWindowTest : public DesktopTest,
                        public ::testing::WithParamInterface<FixedWindowCase> {};

TEST_P(FixedWindowTest, OffersNoMaximiseAndNoResizing)
{
    Start();
    const std::unique_ptr<controls::CDialog> dlg = MakeFixedDialog(GetParam().templateId, &Dlg());
    QWidget* w = &Dlg();
    if (dlg) {
        dlg->Create();
        w = dlg.get();
    }
    EXPECT_TRUE(controls::IsFixedSize(w));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindowTest, ::testing::ValuesIn(kFixedWindows),
                         qvtest::RowTag());

// --- The save dialog ------------------------------------------------------------------

TEST_F(DesktopTest, SaveDialogWritesOnlyTheReportAndTheDataFolder)
{
    QTemporaryDir config;
    QTemporaryDir reports;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Start();
    const QString report = reports.filePath(QStringLiteral("trades.txt"));
    bool native = true;
    guitest::AnswerNextModal([&](QWidget* box) {
        // The preview; then the file dialog.
        guitest::AnswerNextModal([&](QWidget* dialog) {
            auto* fd = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(fd, nullptr);
            native = fd->testOption(QFileDialog::DontUseNativeDialog);
            auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(report);
            static_cast<QDialog*>(fd)->accept();
        });
        guitest::ClickButton(box, QStringLiteral("OK"));
    });
    Click(calc::IDC_SAVE);
    QCoreApplication::processEvents();

    EXPECT_FALSE(native) << "the desktop's own dialog is not refused";
    EXPECT_TRUE(QFileInfo::exists(report));
    EXPECT_EQ(QDir(config.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              QStringList())
        << "written outside the data folder";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(DataPath("QtProject.conf"))));
}

} // namespace
