// The template combo box: filling, and the popup menu of a right click on the
// calculator's combo box 1023 and on the Edit Template dialog's 1047.
#include "templates/ui/TemplateCombo.h"
#include "GuiTestSupport.h"
#include "RowTag.h"
#include "TemplateTestSupport.h"
#include "calc/CalcIds.h"
#include "templates/ui/EditTemplate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace tmpltest;

namespace {

const QStringList kMenuTexts = {QStringLiteral("Edit..."), QStringLiteral("New"),
                                QStringLiteral("Dublicate"), QStringLiteral("Delete")};

QStringList ActionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

// What a popup menu looked like while it was open.
struct SeenMenu {
    bool seen = false;
    QStringList texts;
    QPoint pos;
    bool wasOurs = false;
};

// Runs `open` (which opens a popup menu and may wait inside it); meanwhile the
// open popup is looked at and closed by choosing action `choose`, or by
// Escape when `choose` is negative.
SeenMenu WhileMenuOpen(const tmplui::CTemplateCombo* owner, const std::function<void()>& open,
                       int choose, const std::function<void()>& whenSeen = {})
{
    SeenMenu seen;
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&seen, timer, owner, choose, &whenSeen]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        timer->stop();
        seen.seen = true;
        seen.texts = ActionTexts(menu);
        seen.pos = menu->pos();
        seen.wasOurs = owner->OpenMenu() == menu;
        if (whenSeen)
            whenSeen();
        if (choose >= 0) {
            QAction* a = menu->actions().at(choose);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    timer->start();
    open();
    // A menu that opens without a modal loop of its own closes here.
    if (!seen.seen)
        (void)QTest::qWaitFor([&seen]() { return seen.seen; }, 500);
    timer->stop();
    delete timer;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return seen;
}

// A drop-down list that counts the right-button presses its own handling saw.
class ProbeCombo : public QComboBox {
  public:
    explicit ProbeCombo(QWidget* parent) : QComboBox(parent) {}
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton)
            ++presses;
        QComboBox::mousePressEvent(e);
    }
};

TEST(FillTemplateCombo, ListsTheNamesInOrderAndReplacesOldItems)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("old 1"), QStringLiteral("old 2")});
    const tmpl::TemplateList list = {Default(2).line, "", "No separator", "Empty|||||||||||",
                                     Default(0).line};
    tmplui::FillTemplateCombo(list, &combo);
    EXPECT_EQ(ComboItems(&combo),
              (QStringList{QStringLiteral("EURCHF: Leverage 150"), QString(),
                           QStringLiteral("No separator"), QStringLiteral("Empty"),
                           QStringLiteral("USDCHF: Lot 0.50")}));
    tmplui::FillTemplateCombo({}, &combo);
    EXPECT_EQ(combo.count(), 0);
}

// What the combo boxes themselves do to their items, on a list filled from
// templates: every step is checked against the items it must leave.
struct ItemStep {
    const char* tag;
    std::function<void(QComboBox&)> act;
    QStringList items;
};

// The two ways of filling: names copied, or read from the list when asked for.
struct FillCase {
    const char* tag;
    void (*fill)(const tmpl::TemplateList&, QComboBox*);
};

class FillKinds : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillKinds, KeepItemsTheComboBoxAddsChangesAndRemoves)
{
    const auto fill = GetParam().fill;
    const QString eur = QStringLiteral("EUR"), usd = QStringLiteral("USD");
    // Names typed outside ASCII are kept as their UTF-8 bytes.
    const QString uber = QString::fromUtf8("\u00dcber");
    const QString gold = QString::fromUtf8("Gold \u20ac");
    const QString edit = QStringLiteral("Edit template...");
    const QString first = QStringLiteral("First"), chf = QStringLiteral("CHF");
    const tmpl::TemplateList list = {"EUR|1|", "\u00dcber|2|", "USD"};
    QComboBox combo;
    combo.setEditable(true);
    fill(list, &combo);
    const ItemStep steps[] = {
        {"filled_with_the_names", [](QComboBox&) {}, {eur, uber, usd}},
        {"item_added_at_the_end", [&](QComboBox& c) { c.addItem(edit); }, {eur, uber, usd, edit}},
        {"typed_name_entered",
         [&](QComboBox& c) {
             c.lineEdit()->setText(gold);
             QTest::keyClick(c.lineEdit(), Qt::Key_Return);
         },
         {eur, uber, usd, edit, gold}},
        {"item_inserted_first",
         [&](QComboBox& c) { c.insertItem(0, first); },
         {first, eur, uber, usd, edit, gold}},
        {"item_renamed",
         [&](QComboBox& c) { c.setItemText(2, chf); },
         {first, eur, chf, usd, edit, gold}},
        {"items_removed",
         [](QComboBox& c) {
             c.removeItem(0);
             c.removeItem(4);
         },
         {eur, chf, usd, edit}},
        {"filled_again", [&list, fill](QComboBox& c) { fill(list, &c); }, {eur, uber, usd}},
    };
    for (const ItemStep& step : steps) {
        step.act(combo);
        EXPECT_EQ(ComboItems(&combo), step.items) << step.tag;
    }
    // Only the two text roles hold anything; other roles and rows have nothing.
    const QAbstractItemModel* model = combo.model();
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->index(3, 0).isValid());
    EXPECT_EQ(model->data(model->index(2, 0), Qt::EditRole).toString(), usd);
}

INSTANTIATE_TEST_SUITE_P(Fill, FillKinds,
                         ::testing::Values(FillCase{"copied", &tmplui::FillTemplateCombo},
                                           FillCase{"read_from_the_list",
                                                    &tmplui::ShowTemplateNames}),
                         qvtest::RowTag());

// Names read from the list follow it until the next fill; a row the list no
// longer holds shows no name (the list only changes before a new fill).
TEST(ShowTemplateNames, ReadsTheNamesFromTheListWhenAskedFor)
{
    tmpl::TemplateList list = {"A|1|", "B|2|", "C|3|"};
    QComboBox combo;
    tmplui::ShowTemplateNames(list, &combo);
    combo.addItem(QStringLiteral("Edit template..."));
    list[1] = "Renamed|2|";
    list.pop_back();
    EXPECT_EQ(ComboItems(&combo), (QStringList{QStringLiteral("A"), QStringLiteral("Renamed"),
                                               QString(), QStringLiteral("Edit template...")}));
}

// The window of one of the two template lists: the Edit Template dialog (its
// combo box bound by the dialog), or the calculator window's list with its
// items, bound here as the calculator window binds it.
struct TemplateListWindow {
    std::unique_ptr<controls::CDialog> dialog;
    // Declared after the dialog, so it lets go of the combo box before the
    // dialog destroys it.
    std::unique_ptr<tmplui::CTemplateCombo> mainCombo;
    QComboBox* combo = nullptr;
    const tmplui::CTemplateCombo* owner = nullptr;
};

TemplateListWindow MakeTemplateListWindow(bool editDialog)
{
    TemplateListWindow w;
    if (editDialog) {
        auto edit = std::make_unique<tmplui::CEditTemplate>();
        edit->Create();
        w.owner = &edit->TemplateCombo();
        w.combo = NameCombo(*edit);
        w.dialog = std::move(edit);
        return w;
    }
    w.dialog = std::make_unique<controls::CDialog>(res::IDD_CALCULATOR);
    w.dialog->Create();
    w.combo = w.dialog->Item<QComboBox>(calc::IDC_TEMPLATE);
    w.mainCombo = std::make_unique<tmplui::CTemplateCombo>();
    w.mainCombo->Attach(w.combo);
    w.owner = w.mainCombo.get();
    tmplui::FillTemplateCombo(tmpl::g_arrTemplates, w.combo);
    w.combo->addItem(QStringLiteral("Edit template..."));
    w.combo->setCurrentIndex(tmpl::g_nTemplate);
    return w;
}

// --- Drop-down list ----------------------------------------------------------------------

struct DropDownCase {
    const char* tag;
    bool editDialog; // 1047 of the Edit Template dialog, else 1023 of the calculator
};

class DropDownTest : public TemplateUiTest, public ::testing::WithParamInterface<DropDownCase> {};

// The list opens below the box with rows of one height, so a long list opens
// without every item being measured. The calculator window does not build
// its list until it is opened (an editable combo box builds its own sooner).
TEST_P(DropDownTest, OpensBelowTheBoxWithRowsOfOneHeight)
{
    const TemplateListWindow window = MakeTemplateListWindow(GetParam().editDialog);
    QComboBox* combo = window.combo;
    ASSERT_NE(combo, nullptr);
    ShowAndWait(window.dialog.get());
    if (!GetParam().editDialog) {
        EXPECT_EQ(combo->findChild<QListView*>(), nullptr);
    }

    combo->showPopup();
    auto* list = qobject_cast<QListView*>(combo->view());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([list]() { return list->isVisible(); }));
    EXPECT_TRUE(list->uniformItemSizes());
    // Below the box (sharing at most its bottom edge), not over it.
    const int boxBottom = combo->mapToGlobal(QPoint(0, combo->height() - 1)).y();
    EXPECT_GE(list->window()->geometry().top(), boxBottom);
    EXPECT_EQ(combo->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, combo), 0);
    combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Lists, DropDownTest,
                         ::testing::Values(DropDownCase{"calculator_window", false},
                                           DropDownCase{"edit_template_dialog", true}),
                         qvtest::RowTag());

// --- Right click -------------------------------------------------------------------------

struct MenuCase {
    const char* tag;
    bool editDialog; // 1047 of the Edit Template dialog, else 1023 of the calculator
    int choose;      // the item chosen, -1: the menu is closed with Escape
    // The templates afterwards, by default template number: the calculator's
    // list only tells the item chosen (its window runs it); the Edit Template
    // dialog runs it as its buttons do (New and Clone open New Template,
    // answered with Cancel here).
    std::vector<int> templatesAfter;
    int chosenAfter;
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.tag;
}

class RightClickTest : public TemplateUiTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(RightClickTest, ShowsFourItemsAtTheClickPointAndRunsTheItemChosen)
{
    const MenuCase& c = GetParam();
    tmpl::g_nTemplate = 1;
    const TemplateListWindow window = MakeTemplateListWindow(c.editDialog);
    QComboBox* combo = window.combo;
    const tmplui::CTemplateCombo* owner = window.owner;
    ASSERT_NE(combo, nullptr);
    ShowAndWait(window.dialog.get());
    ASSERT_EQ(owner->Combo(), combo);
    std::vector<tmplui::CTemplateCombo::MenuCommand> told;
    QObject::connect(owner, &tmplui::CTemplateCombo::MenuCommandChosen,
                     [&told](tmplui::CTemplateCombo::MenuCommand m) { told.push_back(m); });
    QString newTemplateName;
    if (c.editDialog && (c.choose == 1 || c.choose == 2)) {
        guitest::AnswerNextModal([&newTemplateName](QWidget* dialog) {
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("1048")))
                newTemplateName = name->text();
            guitest::ClickButton(dialog, QStringLiteral("Cancel"));
        });
    }

    const QStringList itemsBefore = ComboItems(combo);
    // On 1047 the click must miss the edit field: the drop-down button.
    const QPoint point(combo->width() - 4, combo->height() / 2);
    if (combo->lineEdit()) {
        ASSERT_FALSE(combo->lineEdit()->geometry().contains(point));
    }

    const SeenMenu seen = WhileMenuOpen(
        owner, [&]() { QTest::mousePress(combo, Qt::RightButton, {}, point); }, c.choose);
    // The window system follows the press with a context menu request; the
    // click has had its menu, so no second one (the edit field's) comes up.
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, combo->mapToGlobal(point));
    QApplication::sendEvent(combo, &request);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::mouseRelease(combo, Qt::RightButton, {}, point);
    ASSERT_TRUE(seen.seen);
    EXPECT_TRUE(seen.wasOurs);
    EXPECT_EQ(seen.texts, kMenuTexts);
    EXPECT_EQ(seen.pos, combo->mapToGlobal(point));
    // The item runs once the menu has closed.
    (void)QTest::qWaitFor([&told] { return !told.empty(); }, c.choose < 0 ? 50 : 1000);
    EXPECT_EQ(owner->OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    std::vector<tmplui::CTemplateCombo::MenuCommand> expected;
    if (c.choose >= 0)
        expected.push_back(static_cast<tmplui::CTemplateCombo::MenuCommand>(c.choose));
    EXPECT_EQ(told, expected);

    tmpl::TemplateList after;
    for (int i : c.templatesAfter)
        after.push_back(Default(i).line);
    EXPECT_EQ(tmpl::g_arrTemplates, after);
    EXPECT_EQ(tmpl::g_nTemplate, c.chosenAfter);
    if (!c.editDialog) {
        EXPECT_EQ(ComboItems(combo), itemsBefore);
        EXPECT_EQ(combo->currentIndex(), 1);
    } else {
        EXPECT_EQ(combo->currentIndex(), c.chosenAfter);
        EXPECT_EQ(FigureTexts(*window.dialog), Default(c.templatesAfter[c.chosenAfter]).figures);
        if (c.choose == 1) {
            EXPECT_EQ(newTemplateName, QString());
        }
        if (c.choose == 2) {
            EXPECT_EQ(newTemplateName, QString::fromStdString(Default(1).name));
        }
        // "Edit..." gives the keyboard to the name of the template shown.
        if (c.choose == 0) {
            EXPECT_EQ(window.dialog->focusWidget(), combo);
            EXPECT_EQ(combo->lineEdit()->selectedText(), combo->currentText());
        }
    }
    EXPECT_TRUE(window.dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, RightClickTest,
    ::testing::Values(MenuCase{"main_edit", false, 0, {0, 1, 2}, 1},
                      MenuCase{"main_new", false, 1, {0, 1, 2}, 1},
                      MenuCase{"main_dublicate", false, 2, {0, 1, 2}, 1},
                      MenuCase{"main_delete", false, 3, {0, 1, 2}, 1},
                      MenuCase{"main_escape", false, -1, {0, 1, 2}, 1},
                      MenuCase{"dialog_edit", true, 0, {0, 1, 2}, 1},
                      MenuCase{"dialog_new_cancelled", true, 1, {0, 1, 2}, 1},
                      MenuCase{"dialog_dublicate_cancelled", true, 2, {0, 1, 2}, 1},
                      MenuCase{"dialog_delete", true, 3, {0, 2}, 0},
                      MenuCase{"dialog_escape", true, -1, {0, 1, 2}, 1}),
    qvtest::RowTag());

TEST_F(TemplateUiTest, RightClickGetsTheComboBoxHandlingBeforeTheMenu)
{
    QWidget window;
    auto* combo = new ProbeCombo(&window);
    combo->setGeometry(10, 10, 150, 24);
    tmplui::CTemplateCombo owner;
    owner.Attach(combo);
    ShowAndWait(&window);
    int pressesWhenMenuOpen = -1;
    const SeenMenu seen = WhileMenuOpen(
        &owner, [&]() { QTest::mousePress(combo, Qt::RightButton, {}, QPoint(20, 12)); }, -1,
        [&]() { pressesWhenMenuOpen = combo->presses; });
    EXPECT_TRUE(seen.wasOurs);
    EXPECT_EQ(pressesWhenMenuOpen, 1);
    EXPECT_EQ(combo->presses, 1);
}

TEST_F(TemplateUiTest, RightClickOnTheNameFieldReachesTheField)
{
    tmplui::CEditTemplate dlg;
    dlg.Create();
    ShowAndWait(&dlg);
    QLineEdit* edit = ComboEdit(dlg);
    const QPoint point(5, edit->height() / 2);
    // The press and the context menu request of a right click on the field.
    const SeenMenu seen = WhileMenuOpen(
        &dlg.TemplateCombo(),
        [&]() {
            QTest::mousePress(edit, Qt::RightButton, {}, point);
            QContextMenuEvent ce(QContextMenuEvent::Mouse, point, edit->mapToGlobal(point));
            QApplication::sendEvent(edit, &ce);
        },
        -1);
    QTest::mouseRelease(edit, Qt::RightButton, {}, point);
    // The field's own menu (cut, copy, paste ...) came up, not the template menu.
    ASSERT_TRUE(seen.seen);
    EXPECT_FALSE(seen.wasOurs);
    EXPECT_FALSE(seen.texts.contains(QStringLiteral("Dublicate")));
    EXPECT_EQ(ComboEdit(dlg)->text(), QStringLiteral("USDCHF: Lot 0.50"));
}

} // namespace
