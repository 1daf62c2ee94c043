// What the calculator window does for a trader who works it by keyboard and
// hears it through a screen reader: the template list's popup menu opened
// from the keyboard, each item doing what it says through the template
// dialogs; and what the window tells unasked after Result and ">>".
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "controls/MessageBox.h"
#include "templates/TemplateGlobals.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using apptest::CalcWindowTest;

enum class MenuKey { ShiftF10, Menu };

// What the dialog a command opens shows, and how it is answered.
struct MenuCase {
    const char* tag;
    MenuKey key;
    int item;                // 0 "Edit...", 1 "New", 2 "Dublicate", 3 "Delete"
    const char* dialogTitle; // null: no dialog opens
    const char* nameShown;   // the template name the dialog shows
    const char* nameTyped;   // typed over the name before the answer, or null
    const char* answer;      // "OK" or "Cancel"
    std::vector<std::string> names; // the templates afterwards, in order
    const char* chosen;      // the list's current item afterwards
    const char* leverage;    // the Leverage field afterwards
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.tag;
}

const std::string kUsdChf = "USDCHF: Lot 0.50", kEurUsd = "EURUSD: Leverage 100",
                  kEurChf = "EURCHF: Leverage 150";

class TemplateMenuTest : public CalcWindowTest, public ::testing::WithParamInterface<MenuCase> {
  protected:
    // Opens the menu with `key` on the focused list, moves to `item` with
    // Down and presses Enter; returns the menu's texts as it was open.
    QStringList Choose(MenuKey key, int item)
    {
        QComboBox* list = TemplateList();
        list->setFocus();
        if (key == MenuKey::ShiftF10) {
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // The platform turns the Menu key into this request.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                      list->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(list, &request);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << a->text();
        if (menu->activeAction() != menu->actions().value(0))
            return {QStringLiteral("no item active at the opening")};
        for (int i = 0; i < item; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        return texts;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const std::string& line : tmpl::g_arrTemplates)
            names.push_back(line.substr(0, line.find('|')));
        return names;
    }
};

TEST_P(TemplateMenuTest, KeyboardOpensTheMenuAndTheItemDoesWhatItSays)
{
    const MenuCase& c = GetParam();
    Start();
    int beeps = 0;
    controls::SetBeepHook([&beeps] { ++beeps; });
    QString title, nameShown;
    if (c.dialogTitle) {
        guitest::AnswerNextModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("1047")))
                nameShown = combo->currentText();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("1048"));
            if (name) {
                nameShown = name->text();
                if (c.nameTyped)
                    QTest::keyClicks(name, QString::fromUtf8(c.nameTyped));
            }
            guitest::ClickButton(dialog, QString::fromUtf8(c.answer));
        });
    }
    const QStringList texts = Choose(c.key, c.item);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Edit..."), QStringLiteral("New"),
                                  QStringLiteral("Dublicate"), QStringLiteral("Delete")}));
    // The command runs once the menu has closed.
    if (c.dialogTitle) {
        ASSERT_TRUE(QTest::qWaitFor([] { return guitest::LastAnswerRan(); }));
        EXPECT_EQ(title, QString::fromUtf8(c.dialogTitle));
        EXPECT_EQ(nameShown, QString::fromUtf8(c.nameShown));
    }
    QTest::qWait(20);
    controls::SetBeepHook(nullptr);

    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(TemplateList()->count(), static_cast<int>(c.names.size()) + 1);
    EXPECT_EQ(TemplateList()->itemText(TemplateList()->count() - 1), "Edit template...");
    EXPECT_EQ(TemplateList()->currentText().toStdString(), c.chosen);
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), c.leverage);
    EXPECT_EQ(Dlg().focusWidget(), TemplateList()) << "the keyboard is back on the list";

    // The close box writes the templates as the command left them.
    CloseBox();
    const std::optional<std::string> file = apptest::ReadBytes(apptest::DataPath("template.dat"));
    ASSERT_TRUE(file.has_value());
    std::vector<std::string> stored;
    for (std::size_t at = 0; at < file->size();) {
        const std::size_t end = file->find("\r\n", at);
        stored.push_back(file->substr(at, file->find('|', at) - at));
        at = end == std::string::npos ? file->size() : end + 2;
    }
    EXPECT_EQ(stored, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Items, TemplateMenuTest,
    ::testing::Values(
        MenuCase{"edit_opens_edit_template_on_the_chosen_template", MenuKey::Menu, 0,
                 "Edit Template", "USDCHF: Lot 0.50", nullptr, "Cancel",
                 {kUsdChf, kEurUsd, kEurChf}, "USDCHF: Lot 0.50", "50.0"},
        MenuCase{"edit_ok_keeps_the_templates", MenuKey::ShiftF10, 0, "Edit Template",
                 "USDCHF: Lot 0.50", nullptr, "OK", {kUsdChf, kEurUsd, kEurChf},
                 "USDCHF: Lot 0.50", "50.0"},
        MenuCase{"new_ok_adds_the_template_at_the_end", MenuKey::Menu, 1, "New Template", "",
                 "Mine", "OK", {kUsdChf, kEurUsd, kEurChf, "Mine"}, "USDCHF: Lot 0.50", "50.0"},
        MenuCase{"new_cancel_adds_nothing", MenuKey::ShiftF10, 1, "New Template", "", "Mine",
                 "Cancel", {kUsdChf, kEurUsd, kEurChf}, "USDCHF: Lot 0.50", "50.0"},
        MenuCase{"dublicate_opens_new_template_filled_with_the_chosen", MenuKey::ShiftF10, 2,
                 "New Template", "USDCHF: Lot 0.50", nullptr, "OK",
                 {kUsdChf, kEurUsd, kEurChf, kUsdChf}, "USDCHF: Lot 0.50", "50.0"},
        MenuCase{"delete_removes_the_chosen_and_applies_the_next", MenuKey::Menu, 3, nullptr,
                 nullptr, nullptr, nullptr, {kEurUsd, kEurChf}, "EURUSD: Leverage 100", "100.0"}),
    qvtest::RowTag());

TEST_F(CalcWindowTest, DeletingTheLastTemplateFromTheMenuOnlyBeeps)
{
    apptest::WriteBytes(apptest::DataPath("template.dat"), "Only|7|1|2|3|4|5|6|7|8|9|\r\n");
    Start();
    int beeps = 0;
    controls::SetBeepHook([&beeps] { ++beeps; });
    QComboBox* list = TemplateList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&beeps] { return beeps == 1; }, 1000));
    controls::SetBeepHook(nullptr);
    EXPECT_EQ(tmpl::g_arrTemplates, tmpl::TemplateList{"Only|7|1|2|3|4|5|6|7|8|9|"});
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), "7");
}

} // namespace

namespace {

// What screen readers are told unasked: the figures a press of Result
// filled, and whether >> opened or closed the panel.
struct AnnouncementCase {
    const char* tag;
    std::vector<std::pair<int, const char*>> typed; // fields set before the press
    int mode;          // the mode button pressed first, 0 for none (universal)
    const char* said;  // what the press tells, "" for nothing new
};

void PrintTo(const AnnouncementCase& c, std::ostream* os)
{
    *os << c.tag;
}

class AnnouncementTest : public CalcWindowTest,
                         public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(AnnouncementTest, ResultTellsTheFiguresItFilled)
{
    const AnnouncementCase& c = GetParam();
    Start();
    for (const auto& [id, text] : c.typed)
        Edit(id)->setText(QString::fromUtf8(text));
    if (c.mode != 0)
        Button(c.mode)->click();
    const QString before = Dlg().LastAnnouncement();
    Button(calc::IDC_RESULT)->click();
    const QString said = Dlg().LastAnnouncement();
    if (*c.said == '\0') {
        EXPECT_EQ(said, before);
    } else {
        EXPECT_EQ(said.toStdString(), c.said);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, AnnouncementTest,
    ::testing::Values(
        // The worked example of the first template: two figures here, four on the panel.
        AnnouncementCase{"universal_mode_fills_six_figures",
                         {{calc::IDC_OPENPOS, "1.08450"}},
                         0,
                         "Stop Loss 1.08334, Take Profit 1.08780, Profit pips 32.96, "
                         "Loss pips 11.60, Profit / Loss 1.333 : 1, One pip 6.07"},
        AnnouncementCase{"the_same_figures_again",
                         {{calc::IDC_OPENPOS, "1.08450"},
                          {calc::IDC_STOPLOSS, "1.08334"},
                          {calc::IDC_TAKEPROFIT, "1.08780"}},
                         0,
                         "No figure changed"},
        AnnouncementCase{"a_field_marked_tells_nothing_more",
                         {{calc::IDC_OPENPOS, ""}},
                         calc::IDC_MODE_STOPLOSS,
                         ""}),
    qvtest::RowTag());

TEST_F(CalcWindowTest, MoreSettingsTellsWhetherThePanelOpenedOrClosed)
{
    Start();
    Button(calc::IDC_MORE)->click();
    EXPECT_EQ(Dlg().LastAnnouncement(), "More settings open");
    Button(calc::IDC_MORE)->click();
    EXPECT_EQ(Dlg().LastAnnouncement(), "More settings closed");
}

} // namespace
