// The Edit Template and New Template dialogs over the template list, on real
// widgets: what they show, what they store, and what Cancel undoes.
#include "templates/ui/EditTemplate.h"
#include "GuiTestSupport.h"
#include "RowTag.h"
#include "TemplateTestSupport.h"
#include "calc/CalcIds.h"
#include "controls/Edit.h"
#include "controls/Utf8.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using namespace tmpltest;
using tmplui::CEditTemplate;
using tmplui::CNewTemplate;

namespace {

using Figures = std::array<std::string, 10>;

// Builds a template line the way the dialogs store a full one: the name, then each of the ten
// figures, and every part is closed by "|". For example, name "A" with figures "1", "2" and eight
// empty ones gives "A|1|2|" followed by eight more "|", so the line always holds eleven bars.
std::string Line(const std::string& name, const Figures& figures)
{
    std::string line = name + "|";
    for (const std::string& f : figures)
        line += f + "|";
    return line;
}

// The lines of Default(0) to Default(2), in that order. Tests compare the stored list with it to
// check that Cancel put every line back, or that an action changed nothing.
tmpl::TemplateList Defaults()
{
    return {Default(0).line, Default(1).line, Default(2).line};
}

// The name field of the Edit Template dialog is the combo box's own edit field, so its id leads to
// ComboEdit. Every other id names a plain QLineEdit of the dialog.
QLineEdit* EditOf(const controls::CDialog& dialog, int id)
{
    if (id == tmplui::IDC_TEMPLATE_COMBO)
        return ComboEdit(dialog);
    return dialog.Item<QLineEdit>(id);
}

// Where keys for a field go: the combo box for its edit field, else the field.
QWidget* KeyTarget(const controls::CDialog& dialog, int id)
{
    if (id == tmplui::IDC_TEMPLATE_COMBO)
        return NameCombo(dialog);
    return dialog.GetDlgItem(id);
}

// The position of a field id in kTemplateFieldIds, which is the slot of that field's figure in a
// Figures array and in the line. The tests index Figures with it, for instance to find the
// leverage figure that the wheel test expects.
std::size_t FigureIndex(int id)
{
    const auto& ids = tmpl::kTemplateFieldIds;
    return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

// An Edit Template dialog made and shown as DoModal would show it, but
// without a modal loop, so that the test drives it directly.
class EditTemplateTest : public TemplateUiTest {
  protected:
    // g_nTemplate is set before Create because the dialog shows the template that it names;
    // OpenTest checks this, including how indexes out of range are clamped.
    void Open(int chosen)
    {
        tmpl::g_nTemplate = chosen;
        m_dlg = std::make_unique<CEditTemplate>();
        m_dlg->Create();
        ShowAndWait(m_dlg.get());
    }
    // QAbstractButton::click emits the button's signals at once, so the dialog has acted by the
    // time this returns.
    void Click(int id) { m_dlg->Item<QPushButton>(id)->click(); }
    // The keys go to KeyTarget, which is the combo box for the name, while the text that changes
    // is read from EditOf. TypeOver is given both so that it can replace the field's whole text.
    void Type(int id, const QString& text)
    {
        TypeOver(KeyTarget(*m_dlg, id), EditOf(*m_dlg, id), text);
    }
    // Checks the dialog shows template `index` of the default list under `name`.
    void ExpectShows(const std::string& name, const Figures& figures, int index)
    {
        EXPECT_EQ(controls::Ss(ComboEdit(*m_dlg)->text()), name);
        EXPECT_EQ(NameCombo(*m_dlg)->currentIndex(), index);
        EXPECT_EQ(FigureTexts(*m_dlg), figures);
        EXPECT_EQ(tmpl::g_nTemplate, index);
    }
    CEditTemplate& Dlg() { return *m_dlg; }
    std::unique_ptr<CEditTemplate> m_dlg;
};

// --- The wheel on the name list ---------------------------------------------------

struct WheelCase {
    const char* tag;
    bool nameFocused; // else the focus is in the Leverage field
    // The number of wheel events sent; each one carries an angle delta of -120, one standard notch
    // downward.
    int notchesDown;
    // The template index expected afterwards, both in the combo box and in g_nTemplate.
    int expected;
};

class WheelTest : public EditTemplateTest, public ::testing::WithParamInterface<WheelCase> {};

// The wheel steps through the templates only while the list has the focus;
// turned over it on the way to somewhere else, it leaves the template shown
// and the figure being typed alone.
TEST_P(WheelTest, StepsThroughTemplatesOnlyWithTheFocus)
{
    const WheelCase& c = GetParam();
    Open(0);
    // The case depends on which widget has the focus, and focus only takes effect in the active
    // window, so the test waits until the window is active.
    Dlg().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
    // A figure typed before the wheel turns shows whether the template changed: it is still "77"
    // if template 0 stays shown, and it becomes the new template's leverage otherwise.
    Type(calc::IDC_LEVERAGE, QStringLiteral("77"));
    QComboBox* list = NameCombo(Dlg());
    if (c.nameFocused)
        list->setFocus(Qt::TabFocusReason);
    else
        Dlg().GetDlgItem(calc::IDC_LEVERAGE)->setFocus(Qt::TabFocusReason);
    const QPoint at = list->rect().center();
    for (int i = 0; i < c.notchesDown; ++i) {
        // The arguments are the position in the list, the global position, no pixel delta, an
        // angle delta of one notch down, no buttons, no modifiers and no scroll phase, not
        // inverted.
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event is sent straight to the combo box, as it would arrive with the mouse over it,
        // so the case without focus checks that the list itself ignores it.
        QApplication::sendEvent(list, &e);
    }
    EXPECT_EQ(list->currentIndex(), c.expected);
    EXPECT_EQ(tmpl::g_nTemplate, c.expected);
    // For expected index 0 the typed "77" must survive; for any other index the field shows that
    // template's own leverage.
    EXPECT_EQ(Dlg().GetDlgItemText(calc::IDC_LEVERAGE),
              c.expected == 0 ? "77"
                              : Default(c.expected).figures[FigureIndex(calc::IDC_LEVERAGE)]);
}

// With focus, one notch moves to index 1 and two notches move to index 2; with the focus in the
// Leverage field, neither one nor two notches leaves index 0.
INSTANTIATE_TEST_SUITE_P(Wheel, WheelTest,
                         ::testing::Values(WheelCase{"name_focused", true, 1, 1},
                                           WheelCase{"name_focused_two_notches", true, 2, 2},
                                           WheelCase{"field_focused", false, 1, 0},
                                           WheelCase{"field_focused_two_notches", false, 2, 0}),
                         qvtest::RowTag());

// --- Opening ---------------------------------------------------------------------

struct OpenCase {
    const char* tag;
    // This may lie outside the list: 7 is past the three defaults and -3 is negative.
    int chosen;   // g_nTemplate before the dialog opens
    // An index past the end is clamped to the last template (7 becomes 2) and a negative one to
    // the first (-3 becomes 0).
    int expected; // the template shown and chosen
};

class OpenTest : public EditTemplateTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, ShowsTheChosenTemplateInTheFigureFont)
{
    const OpenCase& c = GetParam();
    tmpl::g_nTemplate = c.chosen;
    CEditTemplate dlg;
    // AnswerNextModal runs the lambda once DoModal has shown the dialog, so the checks see the
    // dialog while its modal loop runs.
    guitest::AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &dlg);
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Edit Template"));
        EXPECT_EQ(controls::Ss(ComboEdit(dlg)->text()), Default(c.expected).name);
        EXPECT_EQ(NameCombo(dlg)->currentIndex(), c.expected);
        EXPECT_EQ(ComboItems(NameCombo(dlg)), NamesOf(Defaults()));
        EXPECT_EQ(FigureTexts(dlg), Default(c.expected).figures);
        EXPECT_EQ(tmpl::g_nTemplate, c.expected);
        // When it opens, the dialog copies the list into g_arrTemplatesBackup; this copy is what
        // Cancel restores from.
        EXPECT_EQ(tmpl::g_arrTemplatesBackup, Defaults());
        // Every figure field must use a fixed-pitch font, with either of two family names
        // accepted.
        for (int id : tmpl::kTemplateFieldIds) {
            const QFontInfo fi(dlg.GetDlgItem(id)->font());
            EXPECT_TRUE(fi.family() == QStringLiteral("Courier New") ||
                        fi.family() == QStringLiteral("Liberation Mono"))
                << id << " " << fi.family().toStdString();
            EXPECT_TRUE(fi.fixedPitch()) << id;
        }
        // The name keeps the dialog font.
        EXPECT_EQ(ComboEdit(dlg)->font().family(), dlg.font().family());
        // Escape ends the modal loop as Cancel, so DoModal returns IDCANCEL.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), controls::IDCANCEL);
    // Without this check, a lambda that never ran would let every check inside it pass silently.
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
    EXPECT_EQ(tmpl::g_nTemplate, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Open, OpenTest,
                         ::testing::Values(OpenCase{"first", 0, 0}, OpenCase{"second", 1, 1},
                                           OpenCase{"template_2", 2, 2},
                                           OpenCase{"index_past_the_end", 7, 2},
                                           OpenCase{"negative_index", -3, 0}),
                         qvtest::RowTag());

TEST_F(EditTemplateTest, SecondRunStartsAfresh)
{
    // The main window keeps one dialog object and runs it again and again.
    tmpl::g_arrTemplates[1] = "Short|1|2|";
    CEditTemplate dlg;
    guitest::AnswerNextModal([&](QWidget* modal) {
        // The "5" typed here in the first run must not appear in the second run, which shows
        // template 1's own empty figures.
        TypeOver(dlg.GetDlgItem(calc::IDC_SIZE_OF_LOT), dlg.Item<QLineEdit>(calc::IDC_SIZE_OF_LOT),
                 QStringLiteral("5"));
        guitest::ClickButton(modal, QStringLiteral("Cancel"));
    });
    EXPECT_EQ(dlg.DoModal(), controls::IDCANCEL);
    // The second run picks template 1 through g_nTemplate, just as Open does.
    tmpl::g_nTemplate = 1;
    guitest::AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(controls::Ss(ComboEdit(dlg)->text()), "Short");
        EXPECT_EQ(FigureTexts(dlg), (Figures{"1", "2", "", "", "", "", "", "", "", ""}));
        TypeOver(dlg.GetDlgItem(calc::IDC_DAYS), dlg.Item<QLineEdit>(calc::IDC_DAYS),
                 QStringLiteral("7"));
        guitest::ClickButton(modal, QStringLiteral("OK"));
    });
    EXPECT_EQ(dlg.DoModal(), controls::IDOK);
    // The line gets the figure typed, and the empty ones before it; no more.
    EXPECT_EQ(tmpl::g_arrTemplates[1], "Short|1|2||||||7|");
}

// --- Storing -----------------------------------------------------------------------

struct ConfirmCase {
    const char* tag;
    // This is typed over the shown name; it may be empty or equal to another template's name.
    const char* name; // typed over the shown one
    int enterIn;      // 0: click OK; else Enter in this field
};

class ConfirmTest : public EditTemplateTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, RenamedTemplateIsStoredUnderTheNewName)
{
    Open(1);
    const ConfirmCase& c = GetParam();
    Type(tmplui::IDC_TEMPLATE_COMBO, QString::fromLatin1(c.name));
    Type(calc::IDC_COEFFICIENT, QStringLiteral("2.5"));
    // Return must accept the dialog from the name's combo box as well as from a figure field, just
    // as the OK button does.
    if (c.enterIn == 0)
        Click(controls::IDOK);
    else
        QTest::keyClick(KeyTarget(Dlg(), c.enterIn), Qt::Key_Return);
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(Dlg().result(), QDialog::Accepted);
    // Coefficient is figure slot 4, so only that slot differs from template 1's default figures.
    Figures f = Default(1).figures;
    f[4] = "2.5";
    EXPECT_EQ(tmpl::g_arrTemplates,
              (tmpl::TemplateList{Default(0).line, Line(c.name, f), Default(2).line}));
    EXPECT_EQ(tmpl::g_nTemplate, 1);
}

// A name equal to another template's is stored as typed and does not make
// the combo box jump to that template.
INSTANTIATE_TEST_SUITE_P(
    Confirm, ConfirmTest,
    ::testing::Values(ConfirmCase{"ok_button", "GBPUSD: Renamed", 0},
                      ConfirmCase{"enter_in_name", "GBPUSD: Renamed", tmplui::IDC_TEMPLATE_COMBO},
                      ConfirmCase{"enter_in_figure", "GBPUSD: Renamed", calc::IDC_LEVERAGE},
                      ConfirmCase{"duplicate_name_ok_button", "EURCHF: Leverage 150", 0},
                      ConfirmCase{"duplicate_name_enter_in_name", "EURCHF: Leverage 150",
                                  tmplui::IDC_TEMPLATE_COMBO},
                      ConfirmCase{"empty_name", "", tmplui::IDC_TEMPLATE_COMBO}),
    qvtest::RowTag());

TEST_F(EditTemplateTest, ChangedFigureSurvivesSwitchingAwayAndBack)
{
    Open(0);
    Type(calc::IDC_LEVERAGE, QStringLiteral("77"));
    // An empty text clears the profit figure, which is figure slot 3.
    Type(calc::IDC_PROFIT, QString());
    ChooseItem(NameCombo(Dlg()), 2);
    ExpectShows(Default(2).name, Default(2).figures, 2);
    Figures f = Default(0).figures;
    f[0] = "77";
    f[3] = "";
    EXPECT_EQ(tmpl::g_arrTemplates[0], Line(Default(0).name, f));

    // Coming back shows the stored edits: leverage "77" and an empty profit.
    ChooseItem(NameCombo(Dlg()), 0);
    ExpectShows(Default(0).name, f, 0);
    EXPECT_EQ(tmpl::g_arrTemplates[2], Default(2).line);
}

TEST_F(EditTemplateTest, RenamedTemplateChosenAgainShowsItsFormerName)
{
    Open(0);
    Type(tmplui::IDC_TEMPLATE_COMBO, QStringLiteral("Renamed A"));
    ChooseItem(NameCombo(Dlg()), 1);
    // The switch stored the typed name; the list part was not refilled.
    EXPECT_EQ(tmpl::g_arrTemplates[0], Line("Renamed A", Default(0).figures));
    EXPECT_EQ(ComboItems(NameCombo(Dlg())), NamesOf(Defaults()));
    ExpectShows(Default(1).name, Default(1).figures, 1);

    ChooseItem(NameCombo(Dlg()), 0);
    // Choosing item 0 again shows the item's text, the default name, and not the stored "Renamed
    // A".
    ExpectShows(Default(0).name, Default(0).figures, 0);
    EXPECT_EQ(tmpl::g_arrTemplates[1], Default(1).line);

    Click(controls::IDOK);
    // OK stores what is shown, so the renamed line returns to its default name and the list ends
    // up as the defaults.
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
}

// --- New and Clone -------------------------------------------------------------------

enum class Close { OkButton, Enter, CancelButton, Escape, CloseBox };

// Five ways to end a dialog. Enter goes to the widget that has the focus, the buttons are found by
// their text, and close() acts like the title bar's close box.
void CloseWith(QWidget* modal, Close how)
{
    switch (how) {
    case Close::OkButton: guitest::ClickButton(modal, QStringLiteral("OK")); break;
    case Close::Enter: QTest::keyClick(modal->focusWidget(), Qt::Key_Return); break;
    case Close::CancelButton: guitest::ClickButton(modal, QStringLiteral("Cancel")); break;
    case Close::Escape: QTest::keyClick(modal, Qt::Key_Escape); break;
    case Close::CloseBox: modal->close(); break;
    }
}

struct NewCase {
    const char* tag;
    Close how;
    // Whether the New Template dialog's way of closing adds its template to the list.
    bool appended;
};

class NewTest : public EditTemplateTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewTest, NewTemplateIsAddedLastAndCancelRemovesItAgain)
{
    const NewCase& c = GetParam();
    Open(1);
    const Figures typed = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    guitest::AnswerNextModal([&](QWidget* modal) {
        auto* nd = qobject_cast<controls::CDialog*>(modal);
        ASSERT_NE(nd, nullptr);
        EXPECT_EQ(nd->windowTitle(), QStringLiteral("New Template"));
        // The New Template dialog opens with its name field focused and empty and all ten figures
        // empty.
        EXPECT_EQ(nd->focusWidget(), nd->GetDlgItem(tmplui::IDC_TEMPLATE_NAME));
        EXPECT_EQ(nd->GetDlgItemText(tmplui::IDC_TEMPLATE_NAME), "");
        EXPECT_EQ(FigureTexts(*nd), Figures{});
        QTest::keyClicks(nd->GetDlgItem(tmplui::IDC_TEMPLATE_NAME), QStringLiteral("GBPJPY: New"));
        for (std::size_t k = 0; k < typed.size(); ++k)
            QTest::keyClicks(nd->GetDlgItem(tmpl::kTemplateFieldIds[k]), controls::Qs(typed[k]));
        CloseWith(modal, c.how);
    });
    // The click runs the nested New Template dialog modally, and AnswerNextModal answers it.
    Click(tmplui::IDC_NEW);
    EXPECT_TRUE(guitest::LastAnswerRan());
    // New leaves the clone flag unset; Clone sets it.
    EXPECT_FALSE(tmpl::g_bCloneTemplate);

    tmpl::TemplateList expected = Defaults();
    // An accepted new template is added last, after the three defaults.
    if (c.appended)
        expected.push_back(Line("GBPJPY: New", typed));
    EXPECT_EQ(tmpl::g_arrTemplates, expected);
    EXPECT_EQ(ComboItems(NameCombo(Dlg())), NamesOf(expected));
    // The Edit dialog still shows template 1 afterwards; the added template is listed but not
    // chosen.
    ExpectShows(Default(1).name, Default(1).figures, 1);

    // Cancel on the Edit dialog also removes a template added through New, and leaves index 1
    // chosen.
    Click(controls::IDCANCEL);
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
    EXPECT_EQ(tmpl::g_nTemplate, 1);
}

INSTANTIATE_TEST_SUITE_P(New, NewTest,
                         ::testing::Values(NewCase{"ok_button", Close::OkButton, true},
                                           NewCase{"enter", Close::Enter, true},
                                           NewCase{"cancel_button", Close::CancelButton, false},
                                           NewCase{"escape", Close::Escape, false},
                                           NewCase{"close_box", Close::CloseBox, false}),
                         qvtest::RowTag());

TEST_F(EditTemplateTest, CloneStartsFromTheStoredTemplateAndKeepsTheFieldEdits)
{
    Open(1);
    // These edits stay in the Edit dialog's fields and are not stored before Clone is clicked.
    Type(calc::IDC_LEVERAGE, QStringLiteral("999"));
    Type(tmplui::IDC_TEMPLATE_COMBO, QStringLiteral("Unsaved name"));
    guitest::AnswerNextModal([&](QWidget* modal) {
        auto* nd = qobject_cast<controls::CDialog*>(modal);
        ASSERT_NE(nd, nullptr);
        EXPECT_EQ(nd->GetDlgItemText(tmplui::IDC_TEMPLATE_NAME), "EURUSD: Leverage 100");
        EXPECT_EQ(FigureTexts(*nd), (Figures{"100.0", "1.0", "100", "200", "1.0", "0.00025",
                                             "-0.00025", "0", "10000", "1000"}));
        EXPECT_EQ(nd->focusWidget(), nd->GetDlgItem(tmplui::IDC_TEMPLATE_NAME));
        guitest::ClickButton(modal, QStringLiteral("OK"));
    });
    Click(tmplui::IDC_CLONE);
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_TRUE(tmpl::g_bCloneTemplate);

    tmpl::TemplateList expected = Defaults();
    expected.push_back(Default(1).line);
    EXPECT_EQ(tmpl::g_arrTemplates, expected);
    // The figure edits stay, the typed name gave way to the item's.
    Figures edited = Default(1).figures;
    edited[0] = "999";
    // The typed leverage is still shown, but the name shown is the item's own text again.
    ExpectShows(Default(1).name, edited, 1);

    Click(controls::IDOK);
    expected[1] = Line(Default(1).name, edited);
    EXPECT_EQ(tmpl::g_arrTemplates, expected);
}

TEST_F(EditTemplateTest, CancelAfterChoosingAnAddedTemplateChoosesOneOfTheList)
{
    Open(0);
    guitest::AnswerNextModal([&](QWidget* modal) {
        // The New Template dialog opens with the focus in its name field, so this types the name.
        QTest::keyClicks(modal->focusWidget(), QStringLiteral("Added"));
        guitest::ClickButton(modal, QStringLiteral("OK"));
    });
    Click(tmplui::IDC_NEW);
    // Index 3 is the added template, which has no figures.
    ChooseItem(NameCombo(Dlg()), 3);
    ExpectShows("Added", Figures{}, 3);
    Click(controls::IDCANCEL);
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
    // Cancel drops the added line, so index 3 no longer exists and the last of the restored three,
    // index 2, is chosen.
    EXPECT_EQ(tmpl::g_nTemplate, 2);
}

// --- Delete ------------------------------------------------------------------------

struct DeleteCase {
    const char* tag;
    int chosen;
    // The defaults left after the delete, listed by their Default index.
    std::vector<int> left; // default templates left, in order
    // The index chosen after the delete, inside `left`.
    int index;             // chosen afterwards
};

class DeleteTest : public EditTemplateTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeleteShowsTheNeighbourAndCancelBringsTheTemplateBack)
{
    const DeleteCase& c = GetParam();
    Open(c.chosen);
    Click(tmplui::IDC_DELETE);
    tmpl::TemplateList expected;
    for (int k : c.left)
        expected.push_back(Default(k).line);
    EXPECT_EQ(tmpl::g_arrTemplates, expected);
    EXPECT_EQ(ComboItems(NameCombo(Dlg())), NamesOf(expected));
    // For example, deleting template 2 leaves {0, 1}, and index 1 shows Default(1); deleting
    // template 1 leaves {0, 2}, and index 0 shows Default(0).
    const int shown = c.left[static_cast<std::size_t>(c.index)];
    ExpectShows(Default(shown).name, Default(shown).figures, c.index);
    // A delete that succeeds makes no beep; only deleting the last remaining template beeps.
    EXPECT_EQ(Beeps(), 0);

    Click(controls::IDCANCEL);
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
    // Cancel restores the lines but keeps the index chosen after the delete, not the one chosen
    // when the dialog opened.
    EXPECT_EQ(tmpl::g_nTemplate, c.index);
}

INSTANTIATE_TEST_SUITE_P(Delete, DeleteTest,
                         ::testing::Values(DeleteCase{"first_of_three", 0, {1, 2}, 0},
                                           DeleteCase{"second_of_three", 1, {0, 2}, 0},
                                           DeleteCase{"third_of_three", 2, {0, 1}, 1}),
                         qvtest::RowTag());

struct CancelCase {
    const char* tag;
    Close how;
};

class CancelTest : public EditTemplateTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, EveryWayOfCancellingRestoresTheList)
{
    // Every kind of change comes before cancelling: a rename stored by a switch, then a delete of
    // template 1, which leaves two lines and index 0 chosen.
    Open(2);
    Type(tmplui::IDC_TEMPLATE_COMBO, QStringLiteral("Renamed"));
    ChooseItem(NameCombo(Dlg()), 1);
    Click(tmplui::IDC_DELETE);
    ASSERT_EQ(tmpl::g_arrTemplates.size(), 2u);
    CloseWith(&Dlg(), GetParam().how);
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(Dlg().result(), QDialog::Rejected);
    EXPECT_EQ(tmpl::g_arrTemplates, Defaults());
    // All three lines come back, with the rename undone, and index 0 stays chosen.
    EXPECT_EQ(tmpl::g_nTemplate, 0);
}

INSTANTIATE_TEST_SUITE_P(Cancel, CancelTest,
                         ::testing::Values(CancelCase{"cancel_button", Close::CancelButton},
                                           CancelCase{"escape", Close::Escape},
                                           CancelCase{"close_box", Close::CloseBox}),
                         qvtest::RowTag());

TEST_F(EditTemplateTest, DeletingTheLastTemplateOnlyBeeps)
{
    // A list of a single template, so Delete has nothing it may remove.
    tmpl::g_arrTemplates = {Default(2).line};
    Open(0);
    Type(calc::IDC_LEVERAGE, QStringLiteral("55"));
    Click(tmplui::IDC_DELETE);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(tmpl::g_arrTemplates, tmpl::TemplateList{Default(2).line});
    EXPECT_EQ(ComboItems(NameCombo(Dlg())), QStringList{controls::Qs(Default(2).name)});
    Figures f = Default(2).figures;
    f[0] = "55";
    // The typed "55" is still shown after the refused delete.
    ExpectShows(Default(2).name, f, 0);
}

// --- Characters the line cannot hold ----------------------------------------------------

struct RefuseCase {
    const char* tag;
    int dialogId;
    int fieldId;
};

class RefuseTest : public EditTemplateTest, public ::testing::WithParamInterface<RefuseCase> {};

TEST_P(RefuseTest, SeparatorAndLineBreaksNeverEnterAField)
{
    const RefuseCase& c = GetParam();
    std::unique_ptr<controls::CDialog> dlg;
    std::string name;
    Figures figures;
    // The Edit dialog shows template 0, while the New dialog starts with an empty name and empty
    // figures.
    if (c.dialogId == res::IDD_EDIT_TEMPLATE) {
        Open(0);
        name = Default(0).name;
        figures = Default(0).figures;
    } else {
        dlg = std::make_unique<CNewTemplate>();
        dlg->Create();
        ShowAndWait(dlg.get());
    }
    controls::CDialog& d = dlg ? *dlg : Dlg();
    QWidget* target = KeyTarget(d, c.fieldId);
    QLineEdit* edit = EditOf(d, c.fieldId);
    // The typed "|" is dropped, while the digits on either side are kept.
    TypeOver(target, edit, QStringLiteral("1|2"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    // A paste that holds a bar, a CR or an LF is refused as a whole, not stripped, so the text
    // stays "12".
    for (const char* pasted : {"3|4", "5\r\n6", "7\n", "|"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keySequence(target, QKeySequence::Paste);
        EXPECT_EQ(edit->text(), QStringLiteral("12")) << pasted;
    }
    // A clean paste still works.
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    QTest::keySequence(target, QKeySequence::Paste);
    EXPECT_EQ(edit->text(), QStringLiteral("123"));

    // OK must store "123" in the field that was typed in.
    d.Item<QPushButton>(controls::IDOK)->click();
    if (c.fieldId == tmplui::IDC_TEMPLATE_COMBO || c.fieldId == tmplui::IDC_TEMPLATE_NAME)
        name = "123";
    else
        figures[FigureIndex(c.fieldId)] = "123";
    const std::string& stored = tmpl::g_arrTemplates[c.dialogId == res::IDD_EDIT_TEMPLATE ? 0 : 3];
    EXPECT_EQ(stored, Line(name, figures));
}

std::vector<RefuseCase> RefuseCases()
{
    // The tags are kept in a static vector because each RefuseCase holds only a c_str pointer,
    // which must stay valid after this function returns.
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> t;
        for (const char* d : {"edit_", "new_"}) {
            // The prefix's first letter tells the two dialogs apart: "edit_" uses the combo box's
            // id, and "new_" uses the name field's id.
            t.push_back(d + std::to_string(d[0] == 'e' ? tmplui::IDC_TEMPLATE_COMBO
                                                       : tmplui::IDC_TEMPLATE_NAME));
            for (int id : tmpl::kTemplateFieldIds)
                t.push_back(d + std::to_string(id));
        }
        return t;
    }();
    std::vector<RefuseCase> cases;
    std::size_t i = 0;
    for (int dialogId : {res::IDD_EDIT_TEMPLATE, res::IDD_NEW_TEMPLATE}) {
        // Cases take tags in the same order as the tags were built, so the two loops must stay in
        // step.
        cases.push_back({tags[i++].c_str(), dialogId,
                         dialogId == res::IDD_EDIT_TEMPLATE ? tmplui::IDC_TEMPLATE_COMBO
                                                            : tmplui::IDC_TEMPLATE_NAME});
        for (int id : tmpl::kTemplateFieldIds)
            cases.push_back({tags[i++].c_str(), dialogId, id});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Refuse, RefuseTest, ::testing::ValuesIn(RefuseCases()), qvtest::RowTag());

// Bytes the user did not change go back into the line exactly: a CR from a
// hand-edited file (no field takes one), a name or figure that is no UTF-8
// (the field shows a replacement character for it), a line without all ten
// figures or with text after them. What the user types is stored as UTF-8.
// A line of 20,005 bytes: a name, leverage `leverage`, nine more figures and
// then fields up to 10,000 in all.
std::string WideLine(const std::string& leverage)
{
    // For a one-byte leverage, the line is "W|1|" (4 bytes) plus 10,001 pairs "7|", which makes
    // 20,006 bytes. The resize below then cuts the last "|", so the line ends in an unclosed "7".
    std::string line = "W|" + leverage + "|";
    while (line.size() < 20005) {
        line += "7|";
    }
    line.resize(20005);
    return line;
}

struct KeepCase {
    const char* tag;
    std::string line;
    // The id of the field typed in, or 0 to type nothing before clicking OK.
    int typeIn; // 0: nothing typed
    const char* typed;
    std::string stored; // the line after OK
};

class KeepBytesTest : public EditTemplateTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepBytesTest, StoresUntouchedPartsByteForByte)
{
    const KeepCase& c = GetParam();
    tmpl::g_arrTemplates[1] = c.line;
    Open(1);
    if (c.typeIn != 0)
        Type(c.typeIn, QString::fromUtf8(c.typed));
    Click(controls::IDOK);
    EXPECT_EQ(tmpl::g_arrTemplates[1], c.stored);
    EXPECT_EQ(tmpl::g_arrTemplates[0], Default(0).line);
}

INSTANTIATE_TEST_SUITE_P(
    Keep, KeepBytesTest,
    ::testing::Values(KeepCase{"cr_in_name_untouched", "A\rB|1|2|3|4|5|6|7|8|9|10|", 0, "",
                               "A\rB|1|2|3|4|5|6|7|8|9|10|"},
                      KeepCase{"cr_in_name_figure_typed", "A\rB|1|2|3|4|5|6|7|8|9|10|",
                               calc::IDC_LEVERAGE, "9", "A\rB|9|2|3|4|5|6|7|8|9|10|"},
                      KeepCase{"latin1_name_untouched", "Caf\xE9 L1|1|2|3|4|5|6|7|8|9|10|", 0, "",
                               "Caf\xE9 L1|1|2|3|4|5|6|7|8|9|10|"},
                      KeepCase{"latin1_name_figure_typed", "Caf\xE9 L1|1|2|3|4|5|6|7|8|9|10|",
                               calc::IDC_PROFIT, "250", "Caf\xE9 L1|1|2|3|250|5|6|7|8|9|10|"},
                      KeepCase{"latin1_figure_name_typed", "X|1|2\xB0|3|4|5|6|7|8|9|10|",
                               tmplui::IDC_TEMPLATE_COMBO, "Tea", "Tea|1|2\xB0|3|4|5|6|7|8|9|10|"},
                      KeepCase{"latin1_name_typed_over", "Caf\xE9|1|2|3|4|5|6|7|8|9|10|",
                               tmplui::IDC_TEMPLATE_COMBO, "Tea", "Tea|1|2|3|4|5|6|7|8|9|10|"},
                      KeepCase{"four_figures_untouched", "Short|1|2|3|4|", 0, "", "Short|1|2|3|4|"},
                      KeepCase{"text_after_eleventh_bar_untouched", "N|1|2|3|4|5|6|7|8|9|10|note",
                               0, "", "N|1|2|3|4|5|6|7|8|9|10|note"},
                      // Fields after the tenth figure, and the line's end after
                      // its last "|", stay as read when a figure or the name is
                      // edited.
                      KeepCase{"text_after_eleventh_bar_figure_typed",
                               "N|1|2|3|4|5|6|7|8|9|10|note", calc::IDC_LEVERAGE, "9",
                               "N|9|2|3|4|5|6|7|8|9|10|note"},
                      KeepCase{"extra_fields_name_typed", "N|1|2|3|4|5|6|7|8|9|10|x||y|\r",
                               tmplui::IDC_TEMPLATE_COMBO, "M", "M|1|2|3|4|5|6|7|8|9|10|x||y|\r"},
                      KeepCase{"ten_thousand_fields_leverage_typed", WideLine("1"),
                               calc::IDC_LEVERAGE, "2", WideLine("2")}),
    qvtest::RowTag());

// A line with fewer than ten closed figures (a hand-edited or cut file),
// chosen after a full template was shown: the figures it lacks show empty,
// never the ones the other template left in the fields, and what is stored is
// the line's own bytes plus what the user typed (a figure typed where the line
// had none closes the ones before it empty; the text after the line's last
// "|" stays at its end).
struct ShortCase {
    const char* tag;
    std::string line;
    int typeIn; // 0: nothing typed
    const char* typed;
    std::string stored; // the line after OK
};

class ShortLineTest : public EditTemplateTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortLineTest, ShowsNoFigureOfAnotherTemplateAndStoresNone)
{
    const ShortCase& c = GetParam();
    tmpl::g_arrTemplates[1] = c.line;
    Open(0);
    ChooseItem(NameCombo(Dlg()), 1);
    std::vector<std::string> found;
    // The closed figures that SplitTemplateFigures finds in the line; every later slot is expected
    // empty.
    tmpl::SplitTemplateFigures(c.line, found);
    Figures shown{};
    std::copy(found.begin(), found.end(), shown.begin());
    EXPECT_EQ(FigureTexts(Dlg()), shown);
    if (c.typeIn != 0)
        Type(c.typeIn, QString::fromUtf8(c.typed));
    Click(controls::IDOK);
    EXPECT_EQ(tmpl::g_arrTemplates[1], c.stored);
    EXPECT_EQ(tmpl::g_arrTemplates[0], Default(0).line);
}

// For example, "X|7|7|7|7|7|7|7|7|7|7" has nine closed figures plus an unclosed "7". Size of lot,
// the tenth figure, typed as "100" gives "X|7|7|7|7|7|7|7|7|7|100|7": the new figure closes after
// the ninth, and the unclosed "7" stays at the end.
INSTANTIATE_TEST_SUITE_P(
    Short, ShortLineTest,
    ::testing::Values(
        ShortCase{"nine_figures_untouched", "X|7|7|7|7|7|7|7|7|7|7", 0, "",
                  "X|7|7|7|7|7|7|7|7|7|7"},
        ShortCase{"nine_figures_leverage_typed", "X|7|7|7|7|7|7|7|7|7|7", calc::IDC_LEVERAGE,
                  "123", "X|123|7|7|7|7|7|7|7|7|7"},
        ShortCase{"nine_figures_size_of_lot_typed", "X|7|7|7|7|7|7|7|7|7|7", calc::IDC_SIZE_OF_LOT,
                  "100", "X|7|7|7|7|7|7|7|7|7|100|7"},
        ShortCase{"three_figures_leverage_typed", "X|7|7|7|", calc::IDC_LEVERAGE, "123",
                  "X|123|7|7|"},
        ShortCase{"three_figures_days_typed", "X|7|7|7|", calc::IDC_DAYS, "5", "X|7|7|7|||||5|"},
        ShortCase{"three_figures_name_typed", "X|7|7|7|", tmplui::IDC_TEMPLATE_COMBO, "Y",
                  "Y|7|7|7|"},
        ShortCase{"no_bar_name_typed", "X", tmplui::IDC_TEMPLATE_COMBO, "Y", "Y"},
        ShortCase{"no_bar_leverage_typed", "X", calc::IDC_LEVERAGE, "1", "X|1|"},
        ShortCase{"name_bar_only_lots_typed", "X|", calc::IDC_LOTS, "2", "X||2|"}),
    qvtest::RowTag());

// --- Field lengths ---------------------------------------------------------------------

struct LengthCase {
    const char* tag;
    int dialogId;
    int fieldId;
    // If false, the field stops taking characters once its text fills its width.
    bool scrolls; // takes text longer than the field is wide
};

// This uses TemplateUiTest directly, because each case builds either dialog itself.
class LengthTest : public TemplateUiTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LengthTest, FieldsTakeAsMuchTextAsTheirStyleAllows)
{
    const LengthCase& c = GetParam();
    std::unique_ptr<controls::CDialog> dlg;
    if (c.dialogId == res::IDD_EDIT_TEMPLATE)
        dlg = std::make_unique<CEditTemplate>();
    else
        dlg = std::make_unique<CNewTemplate>();
    dlg->Create();
    ShowAndWait(dlg.get());
    QWidget* target = KeyTarget(*dlg, c.fieldId);
    QLineEdit* edit = EditOf(*dlg, c.fieldId);
    // Sixty digits, more than any of the fields is wide.
    const QString longText(60, QLatin1Char('8'));
    TypeOver(target, edit, longText);
    if (c.scrolls) {
        EXPECT_EQ(edit->text(), longText);
    } else {
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_LT(edit->text().size(), longText.size());
        EXPECT_TRUE(longText.startsWith(edit->text()));
        // It stopped at the last character that fits.
        auto* field = qobject_cast<controls::CEdit*>(edit);
        ASSERT_NE(field, nullptr);
        // The kept text fits, but one more "8" would not, so typing stopped at the last character
        // that fits.
        EXPECT_TRUE(field->TextFits(edit->text()));
        EXPECT_FALSE(field->TextFits(edit->text() + QLatin1Char('8')));
        EXPECT_LT(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), edit->width());
    }
}

// The name field does not scroll in the Edit dialog, but it does in the New dialog; loss and
// profit scroll in both dialogs.
INSTANTIATE_TEST_SUITE_P(
    Length, LengthTest,
    ::testing::Values(
        LengthCase{"edit_name", res::IDD_EDIT_TEMPLATE, tmplui::IDC_TEMPLATE_COMBO, false},
        LengthCase{"edit_leverage", res::IDD_EDIT_TEMPLATE, calc::IDC_LEVERAGE, false},
        LengthCase{"edit_size_of_lot", res::IDD_EDIT_TEMPLATE, calc::IDC_SIZE_OF_LOT, false},
        LengthCase{"edit_loss", res::IDD_EDIT_TEMPLATE, calc::IDC_LOSS, true},
        LengthCase{"edit_profit", res::IDD_EDIT_TEMPLATE, calc::IDC_PROFIT, true},
        LengthCase{"new_name", res::IDD_NEW_TEMPLATE, tmplui::IDC_TEMPLATE_NAME, true},
        LengthCase{"new_days", res::IDD_NEW_TEMPLATE, calc::IDC_DAYS, false},
        LengthCase{"new_loss", res::IDD_NEW_TEMPLATE, calc::IDC_LOSS, true},
        LengthCase{"new_profit", res::IDD_NEW_TEMPLATE, calc::IDC_PROFIT, true}),
    qvtest::RowTag());

} // namespace
