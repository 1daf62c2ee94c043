/*
 * Helpers shared by the template UI tests. A fixture reloads the global template list from the
 * default text before each test and counts beeps through a hook that it removes afterwards.
 * Default gives the expected name, ten field texts and stored line of each of the three default
 * templates, which tests compare against what dialogs and combo boxes show. The other functions
 * read field texts and combo items, and drive widgets with key presses as a user would.
 */
#include "TemplateTestSupport.h"

#include "controls/MessageBox.h"
#include "controls/Utf8.h"
#include "templates/ui/EditTemplate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tmpltest {

const DefaultTemplate& Default(int index)
{
    static const std::array<DefaultTemplate, 3> kDefaults = {{
        {"USDCHF: Lot 0.50",
         {"50.0", "2.0", "150", "200", "/1.2732", "0.00025", "-0.00025", "1", "10000", "1000"},
         "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|"},
        {"EURUSD: Leverage 100",
         {"100.0", "1.0", "100", "200", "1.0", "0.00025", "-0.00025", "0", "10000", "1000"},
         "EURUSD: Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|"},
        {"EURCHF: Leverage 150",
         {"150", "0.5", "200", "300", "/1.2432", "0.00025", "-0.00030", "1", "10000", "1000"},
         "EURCHF: Leverage 150|150|0.5|200|300|/1.2432|0.00025|-0.00030|1|10000|1000|"},
    }};
    // at() throws std::out_of_range for any index outside 0..2 instead of reading past the array.
    return kDefaults.at(static_cast<std::size_t>(index));
}

void TemplateUiTest::SetUp()
{
    // Each test starts from the three default templates, whatever an earlier test left in the
    // global list.
    ASSERT_TRUE(tmpl::ParseTemplateText(tmpl::kDefaultTemplates, tmpl::g_arrTemplates));
    ASSERT_EQ(tmpl::g_arrTemplates.size(), 3u);
    m_beeps = 0;
    // The hook captures this, so TearDown clears it before the fixture goes away.
    controls::SetBeepHook([this]() { ++m_beeps; });
}

void TemplateUiTest::TearDown()
{
    controls::SetBeepHook(nullptr);
    // No window of a test outlives it.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

std::array<std::string, 10> FigureTexts(const controls::CDialog& dialog)
{
    std::array<std::string, 10> texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = dialog.GetDlgItemText(tmpl::kTemplateFieldIds[k]);
    return texts;
}

QComboBox* NameCombo(const controls::CDialog& dialog)
{
    return dialog.Item<QComboBox>(tmplui::IDC_TEMPLATE_COMBO);
}

QLineEdit* ComboEdit(const controls::CDialog& dialog)
{
    return NameCombo(dialog)->lineEdit();
}

QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList NamesOf(const tmpl::TemplateList& list)
{
    QStringList names;
    for (const std::string& line : list)
        names << controls::Qs(tmpl::GetTemplateName(line));
    return names;
}

void ShowAndWait(QWidget* window)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void ChooseItem(QComboBox* combo, int index)
{
    // Open the list, move to the item and press Enter, as with the keyboard.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view]() { return view->isVisible(); }));
    view->setCurrentIndex(view->model()->index(index, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    // Enter both picks the item and closes the list, so a list that is still visible means the key
    // never reached the view.
    ASSERT_FALSE(view->isVisible());
}

void TypeOver(QWidget* target, QLineEdit* edit, const QString& text)
{
    // Selecting everything first lets the typed text, or one Backspace for empty text, replace the
    // whole field. The keys go to target, which may be the combo box rather than the edit itself.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        QTest::keyClicks(target, text);
}

} // namespace tmpltest
