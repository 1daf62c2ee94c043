// Keyboard and assistive-technology checks of every window of the program,
// run on the real windows (offscreen platform): the calculator, its panel,
// the Version box, the Edit and New Template dialogs and the About box.
#include "AccessibilityCheck.h"

#include "app/CalculatorDlg.h"
#include "app/Setting.h"
#include "app/Variant.h"
#include "controls/AboutDlg.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateGlobals.h"
#include "templates/ui/EditTemplate.h"

#include "GuiTestSupport.h"
#include "RowTag.h"
#include "calc/CalcIds.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Fixture shared by the window tests: each test gets an empty data home, its own template globals
// and a freshly created calculator.
class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Cleared first, so files left by an earlier test do not reach the new calculator.
        guitest::ClearDataHome();
        // The calculator reads the templates the template dialogs show.
        m_calc = std::make_unique<app::CCalculatorDlg>();
        m_calc->Create();
        // Lets the window finish building before the test uses it.
        QApplication::processEvents();
    }
    // The calculator is destroyed here, before the template globals scope member ends.
    void TearDown() override { m_calc.reset(); }

    // As a member it takes effect when the fixture is constructed, before SetUp creates the
    // calculator, and ends only after TearDown.
    tmpl::TemplateGlobalsScope m_templateGlobals;

    app::CCalculatorDlg& Calc() { return *m_calc; }
    app::CSetting& Panel()
    {
        // A hidden panel is shown first, so its widgets are visible for the focus and tree checks.
        if (m_calc->PanelHidden())
            m_calc->ShowHiddenPanel();
        QApplication::processEvents();
        return *m_calc->SettingPanel();
    }

    std::unique_ptr<app::CCalculatorDlg> m_calc;
};

// A window of the program built the way the program builds it (not shown).
struct WindowCase {
    const char* tag;
    // Chooses which window WithWindow builds; also the template the checks compare against.
    int templateId;
};

// Lets gtest print a parameter as its tag instead of its bytes.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.tag;
}

// One row per window; RowTag names each test by its tag, e.g.
// Windows/EveryWindow.TabVisitsEveryControlInTemplateOrder/About.
const WindowCase kWindows[] = {
    {"Calculator", res::IDD_CALCULATOR},    {"MoreSettingsPanel", res::IDD_SETTING},
    {"VersionCalculate", res::IDD_VARIANT}, {"EditTemplate", res::IDD_EDIT_TEMPLATE},
    {"NewTemplate", res::IDD_NEW_TEMPLATE}, {"About", res::IDD_ABOUTBOX},
};

class EveryWindow : public WindowsTest, public ::testing::WithParamInterface<WindowCase> {
  protected:
    // Runs `check` on the window of the case.
    void WithWindow(const std::function<void(QWidget*)>& check)
    {
        const int id = GetParam().templateId;
        // The calculator and its panel belong to the fixture; every other window is built here and
        // hidden after the check.
        if (id == res::IDD_CALCULATOR)
            return check(&Calc());
        if (id == res::IDD_SETTING)
            return check(&Panel());
        // Any id not tested below builds the About box.
        std::unique_ptr<controls::CDialog> dlg;
        if (id == res::IDD_VARIANT)
            dlg = std::make_unique<app::CVariant>(&Calc());
        else if (id == res::IDD_EDIT_TEMPLATE)
            dlg = std::make_unique<tmplui::CEditTemplate>(&Calc());
        else if (id == res::IDD_NEW_TEMPLATE)
            dlg = std::make_unique<tmplui::CNewTemplate>(&Calc());
        else
            dlg = std::make_unique<controls::CAboutDlg>(&Calc());
        // Create builds the widgets; each check shows the window itself.
        dlg->Create();
        check(dlg.get());
        dlg->hide();
    }
};

TEST_P(EveryWindow, TabVisitsEveryControlInTemplateOrder)
{
    const int id = GetParam().templateId;
    // The id is captured so the check compares with the matching template.
    WithWindow([id](QWidget* w) { a11y::CheckTabOrder(w, id); });
}

TEST_P(EveryWindow, AccessibleTreeNamesEveryControlWithItsRoleAndState)
{
    const int id = GetParam().templateId;
    WithWindow([id](QWidget* w) {
        // CheckAccessibleTree does not show the window itself, so the check shows it and lets the
        // show take place first.
        w->show();
        QApplication::processEvents();
        a11y::CheckAccessibleTree(w, id);
    });
}

// RowTag names each instantiated test after the row's tag.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows), qvtest::RowTag());

// Mode and direction buttons: after a click, the button pressed and the ones
// released say so to assistive technology.
struct CheckCase {
    const char* tag;
    // The button pressed; `checked` must then report checked and each id in `unchecked` must
    // report not checked.
    int clicked;
    int checked;
    std::vector<int> unchecked;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.tag;
}

// Each mode row lists the other seven mode buttons as released; each direction row lists the
// opposite direction.
const CheckCase kChecks[] = {
    {"StopLossMode",
     calc::IDC_MODE_STOPLOSS,
     calc::IDC_MODE_STOPLOSS,
     {calc::IDC_MODE_LOTS, calc::IDC_MODE_OPENPOS, calc::IDC_MODE_TAKEPROFIT, calc::IDC_MODE_LOSS,
      calc::IDC_MODE_PROFIT, calc::IDC_MODE_LEVERAGE, calc::IDC_MODE_UNIVERSAL}},
    {"TakeProfitMode",
     calc::IDC_MODE_TAKEPROFIT,
     calc::IDC_MODE_TAKEPROFIT,
     {calc::IDC_MODE_LOTS, calc::IDC_MODE_OPENPOS, calc::IDC_MODE_STOPLOSS, calc::IDC_MODE_LOSS,
      calc::IDC_MODE_PROFIT, calc::IDC_MODE_LEVERAGE, calc::IDC_MODE_UNIVERSAL}},
    {"LossMode",
     calc::IDC_MODE_LOSS,
     calc::IDC_MODE_LOSS,
     {calc::IDC_MODE_LOTS, calc::IDC_MODE_OPENPOS, calc::IDC_MODE_STOPLOSS,
      calc::IDC_MODE_TAKEPROFIT, calc::IDC_MODE_PROFIT, calc::IDC_MODE_LEVERAGE,
      calc::IDC_MODE_UNIVERSAL}},
    {"ProfitMode",
     calc::IDC_MODE_PROFIT,
     calc::IDC_MODE_PROFIT,
     {calc::IDC_MODE_LOTS, calc::IDC_MODE_OPENPOS, calc::IDC_MODE_STOPLOSS,
      calc::IDC_MODE_TAKEPROFIT, calc::IDC_MODE_LOSS, calc::IDC_MODE_LEVERAGE,
      calc::IDC_MODE_UNIVERSAL}},
    {"Sell", calc::IDC_SELL, calc::IDC_SELL, {calc::IDC_BUY}},
    {"Buy", calc::IDC_BUY, calc::IDC_BUY, {calc::IDC_SELL}},
};

class ButtonState : public WindowsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ButtonState, ReportedCheckedAfterClick)
{
    const CheckCase& c = GetParam();
    // The calculator is shown before its buttons are clicked.
    Calc().show();
    // Start from the other direction so that both directions change state.
    if (c.clicked == calc::IDC_BUY)
        Calc().Item<QAbstractButton>(calc::IDC_SELL)->click();
    Calc().Item<QAbstractButton>(c.clicked)->click();
    // Lets the state change reach the accessibility interfaces before they are read.
    QApplication::processEvents();
    EXPECT_TRUE(a11y::AccessibleChecked(Calc().GetDlgItem(c.checked)));
    // The id is streamed into the message so a failure names the button.
    for (int id : c.unchecked)
        EXPECT_FALSE(a11y::AccessibleChecked(Calc().GetDlgItem(id))) << id;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonState, ::testing::ValuesIn(kChecks), qvtest::RowTag());

// With no click, the calculator must start with the universal mode pressed and the other seven
// modes released.
TEST_F(WindowsTest, UniversalModeIsReportedCheckedAtStart)
{
    Calc().show();
    EXPECT_TRUE(a11y::AccessibleChecked(Calc().GetDlgItem(calc::IDC_MODE_UNIVERSAL)));
    for (int id : {calc::IDC_MODE_LOTS, calc::IDC_MODE_OPENPOS, calc::IDC_MODE_STOPLOSS,
                   calc::IDC_MODE_TAKEPROFIT, calc::IDC_MODE_LOSS, calc::IDC_MODE_PROFIT,
                   calc::IDC_MODE_LEVERAGE})
        EXPECT_FALSE(a11y::AccessibleChecked(Calc().GetDlgItem(id))) << id;
}

} // namespace
