// Start-up, the close box and Esc: what the calculator window shows at start
// and what it leaves in the data folder.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "TestFiles.h"
#include "calc/CalcIds.h"
#include "storage/DataFiles.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <array>
#include <functional>
#include <sys/stat.h>

using namespace apptest;

namespace {

const std::string kFirstRunState("0\r\n1\r\n1\r\n\0", 10);

class StartupTest : public CalcWindowTest {};

// The ten template figures on the window, in line order.
std::array<std::string, 10> TemplateFigures(app::CCalculatorDlg& dlg)
{
    std::array<std::string, 10> f;
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = dlg.GetFieldText(tmpl::kTemplateFieldIds[i]);
    return f;
}

TEST_F(StartupTest, FirstRunShowsTheDefaultTemplatesAndAppliesTheFirst)
{
    Start();
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_EQ(Dlg().windowTitle(), "Calculator");
    EXPECT_EQ(Dlg().pos(), QPoint(0, 0)) << "the top-left corner of the screen, not centred";

    QStringList items;
    for (int i = 0; i < TemplateList()->count(); ++i)
        items << TemplateList()->itemText(i);
    EXPECT_EQ(items, QStringList({"USDCHF: Lot 0.50", "EURUSD: Leverage 100",
                                  "EURCHF: Leverage 150", "Edit template..."}));
    EXPECT_EQ(TemplateList()->currentIndex(), 0);
    EXPECT_EQ(TemplateFigures(Dlg()),
              (std::array<std::string, 10>{"50.0", "2.0", "150", "200", "/1.2732", "0.00025",
                                           "-0.00025", "1", "10000", "1000"}));
    for (const int id : {calc::IDC_OPENPOS, calc::IDC_STOPLOSS, calc::IDC_TAKEPROFIT})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Text(calc::IDC_COMMENTS), "Comments...");

    // Universal mode, a buy, every field editable in the field font, the
    // focus on Open Pos, the panel hidden.
    EXPECT_TRUE(Button(calc::IDC_MODE_UNIVERSAL)->isChecked());
    EXPECT_TRUE(Button(calc::IDC_BUY)->isChecked());
    EXPECT_FALSE(Button(calc::IDC_SELL)->isChecked());
    for (const int id :
         {calc::IDC_LEVERAGE, calc::IDC_LOTS, calc::IDC_OPENPOS, calc::IDC_TAKEPROFIT,
          calc::IDC_STOPLOSS, calc::IDC_LOSS, calc::IDC_PROFIT}) {
        EXPECT_TRUE(Edit(id)->isEnabled() && !Edit(id)->isReadOnly()) << id;
        EXPECT_EQ(Widget(id)->property("figureFont").toString(), "field") << id;
    }
    for (const int id :
         {calc::IDC_COMMENTS, calc::IDC_COEFFICIENT, calc::IDC_COMMISSION, calc::IDC_SWAP,
          calc::IDC_DAYS, calc::IDC_PIPS_COEFF, calc::IDC_SIZE_OF_LOT, calc::IDC_ONE_PIP,
          calc::IDC_PROFIT_PIPS, calc::IDC_LOSS_PIPS, calc::IDC_PROFIT_LOSS})
        EXPECT_EQ(Widget(id)->property("figureFont").toString(), "field") << id;
    EXPECT_EQ(FocusIn(&Dlg()), Edit(calc::IDC_OPENPOS));
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), ">>");
}

TEST_F(StartupTest, FirstRunWritesTheThreeFilesAtTheCloseBox)
{
    Start();
    EXPECT_EQ(DataFolderEntries(), std::vector<std::string>{"template.dat"});

    CloseBox();
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(DataFolderEntries(),
              (std::vector<std::string>{"data.dat", "pos.dat", "template.dat"}));
    const auto templates = ReadBytes(DataPath("template.dat"));
    ASSERT_TRUE(templates);
    EXPECT_EQ(templates->size(), 226u);
    EXPECT_EQ(*templates, std::string(tmpl::kDefaultTemplates));
    EXPECT_EQ(ReadBytes(DataPath("data.dat")), kFirstRunState);
    // The window never left the corner, where no position is recorded.
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("0\r\n0\r\n"));
}

TEST_F(StartupTest, EscEndsTheWindowWithoutWritingAnything)
{
    // First run: only the default template file, as start-up wrote it.
    Start();
    QTest::keyClick(Edit(calc::IDC_OPENPOS), Qt::Key_Escape);
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(DataFolderEntries(), std::vector<std::string>{"template.dat"});
    EXPECT_EQ(ReadBytes(DataPath("template.dat")), std::string(tmpl::kDefaultTemplates));

    // A later run with changed state: the files stay as they were.
    const std::string pos = "40\r\n30\r\n";
    WriteBytes(DataPath("pos.dat"), pos);
    WriteBytes(DataPath("data.dat"), kFirstRunState);
    Restart();
    Click(calc::IDC_TOP);  // Top off
    Click(calc::IDC_MORE); // panel open
    Dlg().move(300, 200);
    QTest::keyClick(Edit(calc::IDC_LEVERAGE), Qt::Key_Escape);
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), pos);
    EXPECT_EQ(ReadBytes(DataPath("data.dat")), kFirstRunState);
    EXPECT_EQ(ReadBytes(DataPath("template.dat")), std::string(tmpl::kDefaultTemplates));
}

TEST_F(StartupTest, StateIsKeptFromOneRunToTheNext)
{
    Start();
    TemplateList()->setFocus();
    QTest::keyClick(TemplateList(), Qt::Key_Down); // the user picks the third template
    QTest::keyClick(TemplateList(), Qt::Key_Down);
    ASSERT_EQ(TemplateList()->currentIndex(), 2);
    Click(calc::IDC_TOP);  // Top off
    Click(calc::IDC_MORE); // panel open
    Dlg().move(312, 145);
    QCoreApplication::processEvents();
    CloseBox();
    EXPECT_EQ(ReadBytes(DataPath("data.dat")), std::string("2\r\n0\r\n0\r\n\0", 10));
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("312\r\n145\r\n"));

    const QSize designed = Dlg().size();
    Restart();
    EXPECT_EQ(Dlg().pos(), QPoint(312, 145));
    EXPECT_EQ(Dlg().size(), designed);
    EXPECT_EQ(TemplateList()->currentIndex(), 2);
    EXPECT_EQ(TemplateFigures(Dlg()),
              (std::array<std::string, 10>{"150", "0.5", "200", "300", "/1.2432", "0.00025",
                                           "-0.00030", "1", "10000", "1000"}));
    EXPECT_FALSE(Dlg().TopMost());
    EXPECT_FALSE(Dlg().windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_EQ(Panel().frameGeometry().left(), Dlg().frameGeometry().right() + 1);
}

// A stored index that names no template is brought into the list before it
// is used: start-up never opens the Edit Template dialog.
struct IndexCase {
    const char* tag;
    const char* record;
    int selected;
};

class StoredIndexTest : public CalcWindowTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(StoredIndexTest, SelectsATemplateOfTheList)
{
    WriteBytes(DataPath("data.dat"), std::string(GetParam().record, 10));
    UnexpectedModalGuard guard;
    Start();
    EXPECT_FALSE(guard.Opened()) << "start-up opened a dialog";
    EXPECT_EQ(TemplateList()->currentIndex(), GetParam().selected);
    EXPECT_EQ(tmpl::g_nTemplate, GetParam().selected);
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), std::string(GetParam().selected == 2 ? "150" : "50.0"));
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredIndexTest,
                         ::testing::Values(IndexCase{"index_equal_to_count", "3\r\n1\r\n1\r\n\0",
                                                     2},
                                           IndexCase{"index_far_past_end", "99\r\n1\r\n1\r\n", 2},
                                           IndexCase{"negative_index", "-1\r\n1\r\n1\r\n", 0}),
                         qvtest::RowTag());

TEST_F(StartupTest, TemplatesThatCannotBeSavedAreReportedAndTheWindowStillCloses)
{
    Start();
    tmpl::g_arrTemplates.push_back("New|1|2|3|4|5|6|7|8|9|10|"); // this run changed them
    // Something now stands in the file's way: a folder of the same name.
    const QString path = QString::fromStdString(DataPath("template.dat"));
    QFile::remove(path);
    QDir().mkpath(path + "/inside");

    QString text;
    guitest::AnswerNextBoxWithOk(text);
    CloseBox();
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_FALSE(Dlg().isVisible());
    // The state files were still written.
    EXPECT_EQ(ReadBytes(DataPath("data.dat")), kFirstRunState);
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("0\r\n0\r\n"));
}

// A first run that cannot create the template file says so when it happens,
// in a message box over the window, and runs on the default templates.
TEST_F(StartupTest, FirstRunThatCannotCreateTheTemplateFileSaysSoAtStart)
{
    const std::string folder = storage::GetDataFolder();
    QDir().mkpath(QString::fromStdString(folder));
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    {
        const qvtest::PermissionsApply permissions;
        QString text;
        guitest::AnswerNextBoxWithOk(text);
        Start();
        EXPECT_TRUE(guitest::LastAnswerRan());
        const QString path = QString::fromStdString(DataPath("template.dat"));
        EXPECT_TRUE(text.contains(path + " could not be created")) << text.toStdString();
        EXPECT_TRUE(text.contains("Permission denied")) << text.toStdString();
        EXPECT_EQ(TemplateList()->itemText(0), "USDCHF: Lot 0.50");
        QTest::keyClick(Edit(calc::IDC_OPENPOS), Qt::Key_Escape);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
}

// A template file that cannot be used is named once at start-up, the window
// runs on the default templates, and a close without changes leaves the file.
struct UnusableCase {
    const char* tag;
    std::function<void(const std::string& path)> make;
};

class UnusableFileTest : public CalcWindowTest,
                         public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFileTest, IsNamedOnceAtStartAndKept)
{
    const std::string path = DataPath("template.dat");
    WriteBytes(DataPath("data.dat"), std::string("0\r\n0\r\n0\r\n\0", 10));
    GetParam().make(path);
    const bool isFile = !QFileInfo(QString::fromStdString(path)).isDir();
    const auto before = isFile ? ReadBytes(path) : std::nullopt;

    QString text;
    guitest::AnswerNextBoxWithOk(text);
    Start();
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_TRUE(text.contains(QString::fromStdString(path))) << text.toStdString();
    EXPECT_TRUE(text.contains("kept unchanged")) << text.toStdString();
    EXPECT_TRUE(text.contains("default templates are in use")) << text.toStdString();
    EXPECT_EQ(TemplateList()->itemText(0), "USDCHF: Lot 0.50");

    UnexpectedModalGuard guard;
    CloseBox();
    EXPECT_FALSE(guard.Opened()) << "the close said something";
    if (isFile)
        EXPECT_EQ(ReadBytes(path), before);
    else
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnusableFileTest,
    ::testing::Values(
        UnusableCase{"no_line_end", [](const std::string& p) { WriteBytes(p, "A|1|2|3|"); }},
        UnusableCase{"empty_file", [](const std::string& p) { WriteBytes(p, ""); }},
        UnusableCase{"directory",
                     [](const std::string& p) { QDir().mkpath(QString::fromStdString(p)); }}),
    qvtest::RowTag());

TEST_F(StartupTest, TemplateFileWithLfLineEndsShowsItsTemplatesAndIsNotRewritten)
{
    const std::string path = DataPath("template.dat");
    const std::string file = "A|1|2|3|4|5|6|7|8|9|10|\nB|||||||||||\n";
    WriteBytes(path, file);
    UnexpectedModalGuard guard;
    Start();
    ASSERT_EQ(TemplateList()->count(), 3);
    EXPECT_EQ(TemplateList()->itemText(0), "A");
    EXPECT_EQ(TemplateList()->itemText(1), "B");
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), "1");
    CloseBox();
    EXPECT_FALSE(guard.Opened());
    EXPECT_EQ(ReadBytes(path), file);
}

// Another calculator on the same data folder (or an editor) writes the file
// while this one runs: a close without changes leaves that version alone; a
// close with changes keeps it beside the file and says which file holds which.
TEST_F(StartupTest, CloseWithoutChangesKeepsWhatAnotherWriterSaved)
{
    Start();
    const std::string other = "Other|1|2|3|4|5|6|7|8|9|10|\r\n";
    WriteBytes(DataPath("template.dat"), other);
    UnexpectedModalGuard guard;
    CloseBox();
    EXPECT_FALSE(guard.Opened());
    EXPECT_EQ(ReadBytes(DataPath("template.dat")), other);
    EXPECT_EQ(DataFolderEntries(),
              (std::vector<std::string>{"data.dat", "pos.dat", "template.dat"}));
}

TEST_F(StartupTest, CloseWithChangesKeepsTheOtherWritersVersionAndSaysWhere)
{
    Start();
    tmpl::g_arrTemplates.push_back("Mine|1|2|3|4|5|6|7|8|9|10|");
    const std::string other = "Other|1|2|3|4|5|6|7|8|9|10|\r\n";
    WriteBytes(DataPath("template.dat"), other);

    QString text;
    guitest::AnswerNextBoxWithOk(text);
    CloseBox();
    EXPECT_TRUE(guitest::LastAnswerRan());
    const QString path = QString::fromStdString(DataPath("template.dat"));
    EXPECT_TRUE(text.contains("kept as " + path + ".bak")) << text.toStdString();
    EXPECT_TRUE(text.contains(path + " now holds")) << text.toStdString();
    EXPECT_EQ(ReadBytes(DataPath("template.dat.bak")), other);
    EXPECT_EQ(ReadBytes(DataPath("template.dat")),
              std::string(tmpl::kDefaultTemplates) + "Mine|1|2|3|4|5|6|7|8|9|10|\r\n");
}

TEST_F(StartupTest, ClearEmptiesTheWorkCellsOnly)
{
    Start();
    Type(calc::IDC_OPENPOS, "1.2000");
    Type(calc::IDC_TAKEPROFIT, "1.2100");
    Type(calc::IDC_STOPLOSS, "1.1950");
    Type(calc::IDC_LOSS, "");
    Type(calc::IDC_PROFIT, "");
    Click(calc::IDC_RESULT);
    ASSERT_FALSE(Text(calc::IDC_LOSS).empty()); // the loss and the derived figures were computed
    ASSERT_FALSE(Text(calc::IDC_PROFIT).empty());
    ASSERT_FALSE(Text(calc::IDC_ONE_PIP).empty());
    Click(calc::IDC_CLEAR);
    for (const int id : {calc::IDC_OPENPOS, calc::IDC_TAKEPROFIT, calc::IDC_STOPLOSS,
                         calc::IDC_LOSS, calc::IDC_PROFIT, calc::IDC_ONE_PIP, calc::IDC_PROFIT_PIPS,
                         calc::IDC_LOSS_PIPS, calc::IDC_PROFIT_LOSS})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), "50.0");
    EXPECT_EQ(Text(calc::IDC_LOTS), "2.0");
    EXPECT_EQ(Text(calc::IDC_SWAP), "-0.00025");
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
}

} // namespace
