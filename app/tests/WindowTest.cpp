// Always on top, tooltips, the About entry, the report and the template list
// of the calculator window; the platform choice of the program.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "controls/WindowSystem.h"
#include "res/DialogTemplates.h"
#include "res/Icons.h"
#include "storage/Report.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <ctime>
#include <map>

using namespace apptest;

namespace {

class WindowTest : public CalcWindowTest {};

// The pin the "Top" button shows: the icon whose picture at the size shown it
// draws (res::IDI_TOPMOST or res::IDI_NOT_TOPMOST), 0 for any other picture.
int ShownPin(const QPushButton* top)
{
    // The icon is drawn at the button's own icon size and device pixel ratio, so the comparison is
    // with the pixels the button actually shows; each candidate resource is drawn the same way
    // before the images are compared.
    const QSize size = top->iconSize();
    const qreal dpr = top->devicePixelRatio();
    const QImage shown = top->icon().pixmap(size, dpr).toImage();
    for (const int id : {res::IDI_TOPMOST, res::IDI_NOT_TOPMOST}) {
        // A null image never counts as a match, so a button without an icon gives 0 rather than
        // matching an empty resource picture.
        if (!shown.isNull() && shown == res::LoadIconResource(id).pixmap(size, dpr).toImage())
            return id;
    }
    return 0;
}

// --- Always on top ---------------------------------------------------------

TEST_F(WindowTest, TopTogglesTheBandWithoutRecreatingTheWindow)
{
    // Nothing is written before Start(), so the run begins from the default that the first checks
    // expect.
    Start();
    // No "data.dat": top-most.
    QWindow* handle = Dlg().windowHandle();
    ASSERT_NE(handle, nullptr);
    // The QWindow pointer and native id are kept so that each round below can show the band
    // changed in place: a recreated native window would appear as a different handle or id.
    const WId id = Dlg().winId();
    EXPECT_TRUE(Dlg().TopMost());
    // Both the QWindow flags and the widget flags are checked, because each one can carry the
    // stay-on-top hint without the other.
    EXPECT_TRUE(handle->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Dlg().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ShownPin(Button(calc::IDC_TOP)), res::IDI_TOPMOST);
    Click(calc::IDC_MORE); // the panel is open while the band changes

    // Starting top-most, three clicks give off, on, off; each round checks the state, both flag
    // sets and the pin picture against that expected value.
    for (const bool topMost : {false, true, false}) {
        Click(calc::IDC_TOP);
        EXPECT_EQ(Dlg().windowHandle(), handle);
        EXPECT_EQ(Dlg().winId(), id);
        EXPECT_TRUE(Dlg().isVisible());
        EXPECT_EQ(Dlg().TopMost(), topMost);
        EXPECT_EQ(bool(handle->flags() & Qt::WindowStaysOnTopHint), topMost);
        EXPECT_EQ(bool(Dlg().windowFlags() & Qt::WindowStaysOnTopHint), topMost);
        EXPECT_EQ(ShownPin(Button(calc::IDC_TOP)),
                  topMost ? res::IDI_TOPMOST : res::IDI_NOT_TOPMOST);
        // The panel still belongs to the same window.
        EXPECT_TRUE(Panel().isVisible());
        // The panel's transient parent is still the same QWindow, so after each band change the
        // window manager still ties the panel to the calculator window.
        EXPECT_EQ(Panel().windowHandle()->transientParent(), handle);
    }
}

TEST_F(WindowTest, TopStateSurvivesARestart)
{
    // Each click flips the state, and CloseBox followed by Restart makes the next run read what
    // the close saved: one click from the default restarts not top-most, and a second click
    // restarts top-most again.
    Start();
    Click(calc::IDC_TOP);
    CloseBox();
    Restart();
    EXPECT_FALSE(Dlg().TopMost());
    EXPECT_FALSE(Dlg().windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ShownPin(Button(calc::IDC_TOP)), res::IDI_NOT_TOPMOST);

    Click(calc::IDC_TOP);
    CloseBox();
    Restart();
    EXPECT_TRUE(Dlg().TopMost());
    EXPECT_TRUE(Dlg().windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ShownPin(Button(calc::IDC_TOP)), res::IDI_TOPMOST);
}

// --- Tooltips ----------------------------------------------------------------

struct TipCase {
    // The row's name, given to the naming function used by the instantiation.
    const char* tag;
    // The control id looked up with Widget().
    int id;
    // The expected tooltip in UTF-8; an empty text means the control must have no tooltip at all.
    const char* text;
};

class ToolTipTest : public CalcWindowTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ToolTipTest, ControlCarriesItsText)
{
    Start();
    // The texts are compared exactly, with spelling and spacing as the rows give them.
    EXPECT_EQ(Widget(GetParam().id)->toolTip(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ToolTipTest,
    ::testing::Values(TipCase{"universal_mode", calc::IDC_MODE_UNIVERSAL, "Smart calculate mode"},
                      TipCase{"open_pos", calc::IDC_MODE_OPENPOS, "Open position"},
                      TipCase{"stop_loss", calc::IDC_MODE_STOPLOSS, "Stop Loss"},
                      TipCase{"take_profit", calc::IDC_MODE_TAKEPROFIT, "Take Profit"},
                      TipCase{"lots", calc::IDC_MODE_LOTS, "Quantity lots"},
                      TipCase{"leverage", calc::IDC_MODE_LEVERAGE, "Leverage"},
                      TipCase{"loss", calc::IDC_MODE_LOSS, "Loss"},
                      TipCase{"profit", calc::IDC_MODE_PROFIT, "Profit"},
                      TipCase{"save", calc::IDC_SAVE, "Save all info"},
                      TipCase{"top", calc::IDC_TOP, "Top / Non-top toggle"},
                      TipCase{"result", calc::IDC_RESULT, "Calculate (Enter)"},
                      TipCase{"clear", calc::IDC_CLEAR, "Clear work's cells"},
                      TipCase{"more", calc::IDC_MORE, "Show / Hide more setting"},
                      TipCase{"buy", calc::IDC_BUY, "Buy lots"},
                      TipCase{"sell", calc::IDC_SELL, "Sell lots"},
                      TipCase{"template_list", calc::IDC_TEMPLATE, "Tmplates"},
                      // No tooltip on the edit fields or anywhere on the panel.
                      TipCase{"edit_open_pos", calc::IDC_OPENPOS, ""},
                      TipCase{"edit_leverage", calc::IDC_LEVERAGE, ""},
                      TipCase{"edit_profit", calc::IDC_PROFIT, ""},
                      TipCase{"panel_swap", calc::IDC_SWAP, ""},
                      TipCase{"panel_comments", calc::IDC_COMMENTS, ""},
                      TipCase{"panel_one_pip", calc::IDC_ONE_PIP, ""}),
    qvtest::RowTag());

// Besides the panel rows above, every descendant widget of the panel is walked, so a tooltip on
// any panel control fails here, and the message names that widget by its objectName.
TEST_F(WindowTest, PanelHasNoToolTipAnywhere)
{
    Start();
    EXPECT_TRUE(Panel().toolTip().isEmpty());
    for (QWidget* w : Panel().findChildren<QWidget*>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
}

// --- About -------------------------------------------------------------------

struct SysCommandCase {
    // The row's name, given to the naming function.
    const char* tag;
    // The id passed straight to OnSysCommand.
    unsigned command;
};

class SysCommandTest : public CalcWindowTest,
                       public ::testing::WithParamInterface<SysCommandCase> {};

TEST_P(SysCommandTest, AboutCommandOpensTheAboutBox)
{
    // OnSysCommand is called directly rather than through a menu; the queued answer records the
    // box's title and closes the box so that the call can return.
    Start();
    QString title;
    guitest::AnswerNextModal([&](QWidget* box) {
        title = box->windowTitle();
        box->close();
    });
    Dlg().OnSysCommand(GetParam().command);
    // LastAnswerRan shows that a modal really opened; without this check, a missing box would only
    // show up as an empty title.
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(title, "About Quorvane");
}

// 16 with any of its low four bits set.
INSTANTIATE_TEST_SUITE_P(Ids, SysCommandTest,
                         ::testing::Values(SysCommandCase{"low_bits_clear", 16u},
                                           SysCommandCase{"lowest_bit_set", 17u},
                                           SysCommandCase{"bit_three_set", 24u},
                                           SysCommandCase{"all_low_bits_set", 31u}),
                         qvtest::RowTag());

TEST_F(WindowTest, OtherCommandsOpenNothing)
{
    Start();
    // The ids 0 and 15 are below 16, 32 and 48 are higher multiples of 16, and the last is a much
    // larger id; none of them may open any modal.
    for (const unsigned id : {0u, 15u, 32u, 48u, 0xF060u}) {
        // A new guard for each id, so a modal opened by one command is reported together with that
        // command.
        UnexpectedModalGuard guard;
        Dlg().OnSysCommand(id);
        EXPECT_FALSE(guard.Opened()) << id;
    }
}

TEST_F(WindowTest, ContextMenuOfTheBackgroundAndF1OpenTheAboutBox)
{
    Start();
    // The window is activated and its events are processed so that the F1 key press goes to the
    // active window's edit field.
    Dlg().activateWindow();
    QCoreApplication::processEvents();

    // F1.
    guitest::AnswerNextModal([](QWidget* box) { box->close(); });
    // F1 pressed while an edit field has focus must still open the About box; the queued answer
    // closes it so that keyClick returns.
    QTest::keyClick(Edit(calc::IDC_OPENPOS), Qt::Key_F1);
    EXPECT_TRUE(guitest::LastAnswerRan());

    // Right click on the background: one item, "&About Calculator...".
    QStringList items;
    bool menuSeen = false;
    // The test needs the menu to be open while sendEvent runs: a timer firing every 10 ms inside
    // the menu's event loop finds the popup, records the item texts and triggers the first item
    // with Return.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The timer is stopped at once, so the handler acts only the first time it finds a menu.
        poll.stop();
        menuSeen = true;
        for (QAction* a : menu->actions())
            items << a->text();
        // The About answer is queued before Return is pressed, so the box that the item opens is
        // closed and the menu's loop can end.
        guitest::AnswerNextModal([](QWidget* box) { box->close(); });
        menu->setActiveAction(menu->actions().constFirst());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    // The point (1,1) is checked to have no child widget, so the event reaches the window's own
    // background and not a control's menu.
    const QPoint background(1, 1);
    ASSERT_EQ(Dlg().childAt(background), nullptr);
    // The event is built by hand with local and global positions, as a mouse right click would
    // give them, so no real pointer is needed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, background, Dlg().mapToGlobal(background));
    QApplication::sendEvent(&Dlg(), &event);
    ASSERT_TRUE(menuSeen);
    EXPECT_EQ(items, QStringList{"&About Calculator..."});
    EXPECT_TRUE(guitest::LastAnswerRan()) << "the item opened the About box";
}

// --- Report --------------------------------------------------------------------

class SaveTest : public CalcWindowTest {
  protected:
    // The texts the first run shows, with a two-line comment.
    storage::ReportTexts FirstRunTexts()
    {
        // These values match what TypeComment types and the fields a first run holds; Return in
        // the comment field gives the "\r\n" between the two comment lines.
        storage::ReportTexts t;
        t.comment = "hedge\r\nclose Friday";
        t.left = {"50.0", "2.0", "", "", "", "150", "200"};
        t.right = {"/1.2732", "0.00025", "-0.00025", "1", "10000", "1000", "", "", "", ""};
        return t;
    }
    // The report as built at some second between `from` and `to`, or empty.
    std::string ReportBetween(const QString& shown, std::time_t from, std::time_t to)
    {
        // BuildReportText takes the time in whole seconds, so every second from before the click
        // to after it is tried; for example, from=1000 and to=1001 builds two candidates and
        // returns the one equal to the shown text.
        for (std::time_t t = from; t <= to; ++t) {
            const std::string r = storage::BuildReportText(t, FirstRunTexts());
            if (QString::fromStdString(r) == shown)
                return r;
        }
        // An empty result means that no second in the range builds the shown text; Save reports
        // this as a failure.
        return {};
    }
    // Presses "Save", answers the "Save info" box with `answer` and the save
    // dialog with `file` (when the box is answered with OK).
    QString Save(const QString& answer, const QString& file, std::string* report)
    {
        QString caption, shown;
        // This first answer handles the "Save info" box; only when the answer is OK does it queue,
        // before clicking, a second answer for the save dialog that OK opens.
        guitest::AnswerNextModal([&](QWidget* box) {
            caption = box->windowTitle();
            shown = guitest::MessageBoxText(box);
            if (answer == "OK") {
                guitest::AnswerNextModal([&](QWidget* dialog) { TypeFileName(dialog, file); });
            }
            guitest::ClickButton(box, answer);
        });
        // The clock is read right before and right after the click that builds the report, so the
        // build time lies between the two readings.
        const std::time_t from = std::time(nullptr);
        Click(calc::IDC_SAVE);
        const std::time_t to = std::time(nullptr);
        EXPECT_EQ(caption, "Save info");
        *report = ReportBetween(shown, from, to);
        EXPECT_FALSE(report->empty()) << "the box did not show the report as built:\n"
                                      << shown.toStdString();
        return shown;
    }
    // Types a path into the save dialog's name field and accepts it.
    static void TypeFileName(QWidget* dialog, const QString& path)
    {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        // The dialog must offer exactly these two filters in this order, and must add "txt" to a
        // name typed without a suffix.
        EXPECT_EQ(fd->nameFilters(), QStringList({"Text files (*.txt)", "All files (*.*)"}));
        EXPECT_EQ(fd->defaultSuffix(), "txt");
        // The field is found by the object name used inside Qt's own widget-based file dialog, so
        // a native dialog fails the ASSERT below.
        auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(fd)->accept();
        // A dialog that is still visible after accept means it refused the name typed.
        EXPECT_FALSE(fd->isVisible()) << "the save dialog did not take " << path.toStdString();
    }
    void TypeComment()
    {
        // The panel is opened to reach the comments field; Return between the two parts gives the
        // two-line comment that FirstRunTexts expects.
        Click(calc::IDC_MORE);
        FocusPanelField(Comments());
        QTest::keyClicks(Comments(), "hedge");
        QTest::keyClick(Comments(), Qt::Key_Return);
        QTest::keyClicks(Comments(), "close Friday");
    }
};

TEST_F(SaveTest, ReportIsShownThenAppendedTwiceToOneFile)
{
    Start();
    TypeComment();
    QTemporaryDir dir;
    // With the name typed without an extension, the dialog's default suffix turns it into the
    // journal.txt that is read back below.
    const QString chosen = dir.filePath("journal"); // no extension typed
    const std::string file = dir.filePath("journal.txt").toStdString();

    std::string first, second;
    Save("OK", chosen, &first);
    // After the report is written, focus is back on the Result button.
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
    EXPECT_EQ(ReadBytes(file), first);
    Save("OK", chosen, &second);
    // The second save appends to the file instead of replacing it, so the file holds both reports
    // in the order they were saved.
    EXPECT_EQ(ReadBytes(file), first + second);
    const auto bytes = ReadBytes(file);
    ASSERT_TRUE(bytes && !bytes->empty());
    // The last byte of the file is '-', so a report ends without a trailing line break and the
    // next one is appended directly after it.
    EXPECT_EQ(bytes->back(), '-') << "no line break after the last report";
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
}

// The "Save info" preview shows the report as columns: in the desktop's
// fixed-pitch font, every line whole, the box on the screen. Other boxes keep
// the desktop's UI font.
enum class Box { SaveInfo, Other };

struct BoxLookCase {
    const char* tag;
    Box box;
};

class BoxLookTest : public SaveTest, public ::testing::WithParamInterface<BoxLookCase> {};

TEST_P(BoxLookTest, ReportPreviewIsShownAsColumnsInFixedPitch)
{
    const bool columns = GetParam().box == Box::SaveInfo;
    Start();
    bool seen = false;
    // The answer runs when the box opens and finds the message label by the object name Qt gives a
    // QMessageBox's label.
    guitest::AnswerNextModal([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        seen = true;
        const QString text = label->text();
        const QFontInfo info(label->font());
        if (columns) {
            // The family must be the fixed font Qt reports for the desktop; the pixel checks that
            // follow matter because a family name alone may resolve to a proportional face.
            EXPECT_EQ(label->font().family(),
                      QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
            // What the eye takes for fixed pitch, whatever fontconfig calls
            // the face: every character of the report as wide as any other,
            // and the columns lined up, as a text editor shows the file: a
            // cell after a tab that starts at the same character column (tab
            // stops every eight characters) starts at the same place on
            // every line.
            const QFontMetricsF pitch(label->font());
            // The advance of 'x' is the pitch; every printed character of the report must have
            // exactly that advance.
            const qreal advance = pitch.horizontalAdvance(QLatin1Char('x'));
            for (const QChar ch : text) {
                if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
                    continue;
                EXPECT_EQ(pitch.horizontalAdvance(ch), advance)
                    << "'" << QString(ch).toStdString() << "' in " << info.family().toStdString();
            }
            const QFontMetrics lines(label->font());
            std::map<int, int> startOfColumn;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                // The column counts character cells from the start of the line, as a text editor
                // does.
                int column = 0;
                for (int i = 0; i < line.size(); ++i) {
                    if (line[i] != QLatin1Char('\t')) {
                        ++column;
                        continue;
                    }
                    // A tab moves to the next multiple of eight: column 5 becomes 8, column 8
                    // becomes 16, and column 13 becomes 16.
                    column = (column / 8 + 1) * 8;
                    // Where the next character starts, as the label draws it.
                    const QString upTo = line.left(i + 1) + QLatin1Char('x');
                    const int x = lines.boundingRect(QRect(0, 0, 100000, 1000), Qt::TextExpandTabs,
                                                     upTo).width() -
                                  lines.horizontalAdvance(QLatin1Char('x'));
                    // The first line to reach a column records its x; each later line that reaches
                    // the same column must start within 1 pixel of it.
                    const auto [first, inserted] = startOfColumn.emplace(column, x);
                    if (!inserted) {
                        EXPECT_NEAR(x, first->second, 1)
                            << "column " << column << " of \"" << line.toStdString() << "\"";
                    }
                }
            }
            // At least two distinct tab columns must have been seen, so a text without tabs cannot
            // pass the alignment check.
            EXPECT_GE(startOfColumn.size(), 2u) << "the report has columns";
            // No line wraps: the label holds the longest line, and its text
            // takes no more lines at the label's width than it has.
            const QFontMetrics fm(label->font());
            // Measured with no width limit, the rectangle is the unwrapped text: its width is that
            // of the longest line, and its height that of all the lines.
            const QRect whole = fm.boundingRect(QRect(), Qt::TextExpandTabs, text);
            const int room = label->contentsRect().width();
            // When the label wraps words, measuring at the label's width must give the same height
            // as the unwrapped text, which shows that no line was broken.
            const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
            EXPECT_GE(room, whole.width()) << "at " << box->devicePixelRatioF() << "x";
            EXPECT_EQ(fm.boundingRect(QRect(0, 0, room, 100000), flags, text).height(),
                      whole.height());
            EXPECT_GE(label->contentsRect().height(), whole.height());
            // The box must also fit within the screen's available width, so the wider fixed-pitch
            // text cannot push it off the screen.
            EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
        } else {
            // Any other box keeps the family of the application font.
            EXPECT_EQ(info.family(), QFontInfo(QApplication::font()).family());
        }
        // Cancel closes the report box without saving; OK closes the plain box.
        guitest::ClickButton(box, columns ? QStringLiteral("Cancel") : QStringLiteral("OK"));
    });
    if (columns) {
        // A profit of 12 characters is longer than one tab stop of 8, so its cell pushes later
        // cells to a further stop, and the alignment must still hold.
        Dlg().SetFieldText(calc::IDC_PROFIT, "235037700.28");
        Click(calc::IDC_SAVE);
    } else {
        // A line of 40 'x', a tab and 60 'y' is wide and tabbed, yet this plain box must keep the
        // UI font.
        Dlg().MessageBoxOk(std::string(40, 'x') + "\t" + std::string(60, 'y'), "Calculator");
    }
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxLookTest,
                         ::testing::Values(BoxLookCase{"save_info_preview", Box::SaveInfo},
                                           BoxLookCase{"other_message", Box::Other}),
                         qvtest::RowTag());

TEST_F(SaveTest, CancelWritesNothing)
{
    Start();
    TypeComment();
    const QStringList before = QDir::current().entryList(QDir::Files);
    QString shown;
    {
        // The guard is created inside the answer, after Cancel is clicked, so it watches only for
        // modals that open after the box; a guard made before the click would count the box
        // itself.
        UnexpectedModalGuard* guard = nullptr;
        guitest::AnswerNextModal([&](QWidget* box) {
            shown = guitest::MessageBoxText(box);
            guitest::ClickButton(box, "Cancel");
            guard = new UnexpectedModalGuard; // a save dialog must not follow
        });
        Click(calc::IDC_SAVE);
        // A non-null guard shows that the answer ran, so the check below is meaningful.
        ASSERT_NE(guard, nullptr);
        EXPECT_FALSE(guard->Opened());
        delete guard;
    }
    EXPECT_FALSE(shown.isEmpty());
    // The working folder's file list is unchanged, so no report file appeared there.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
}

TEST_F(SaveTest, FileThatCannotBeWrittenIsReported)
{
    Start();
    TypeComment();
    QTemporaryDir dir;
    // The folder under the temporary one does not exist, so the file cannot be created in it.
    const QString file = dir.filePath("missing-folder/journal.txt");
    QString failure;
    // The three answers are nested because each modal opens while the previous one is still
    // running: the box queues the dialog's answer, and the dialog's answer queues the error
    // message's answer before it accepts the name.
    guitest::AnswerNextModal([&](QWidget* box) {
        guitest::AnswerNextModal([&](QWidget* dialog) {
            guitest::AnswerNextModal([&](QWidget* message) {
                failure = guitest::MessageBoxText(message);
                guitest::ClickButton(message, "OK");
            });
            TypeFileName(dialog, file);
        });
        guitest::ClickButton(box, "OK");
    });
    Click(calc::IDC_SAVE);
    // The error message must name the path that could not be written.
    EXPECT_TRUE(failure.contains(file)) << failure.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
}

struct SaveReportRow {
    const char* tag;
    const char* file; // typed into the save dialog; null cancels it
    // Whether SaveReport returns true and the file then holds the text.
    bool written;
};

class SaveReportResultTest : public SaveTest,
                             public ::testing::WithParamInterface<SaveReportRow> {};

TEST_P(SaveReportResultTest, TellsWhetherTheReportWasWritten)
{
    const SaveReportRow& row = GetParam();
    Start();
    QTemporaryDir dir;
    const QString file = row.file ? dir.filePath(row.file) : QString();
    // SaveReport is called directly here, so the first modal is the save dialog itself, with no
    // "Save info" box before it.
    guitest::AnswerNextModal([&](QWidget* dialog) {
        if (!row.file) {
            qobject_cast<QDialog*>(dialog)->reject();
            return;
        }
        // When the write is expected to fail, an answer for the error message that follows is
        // queued, clicking OK, before the name is accepted.
        if (!row.written) {
            guitest::AnswerNextModal([](QWidget* message) { guitest::ClickButton(message, "OK"); });
        }
        TypeFileName(dialog, file);
    });
    // The return value reports whether the text reached the file: false both when the dialog is
    // cancelled and when the write fails.
    EXPECT_EQ(Dlg().SaveReport("\r\n-- report --"), row.written);
    EXPECT_TRUE(guitest::LastAnswerRan());
    if (row.file) {
        // When the write succeeded, the file holds exactly the text; otherwise ReadBytes finds
        // nothing to read.
        EXPECT_EQ(ReadBytes(file.toStdString()),
                  row.written ? std::optional<std::string>("\r\n-- report --") : std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveReportResultTest,
                         ::testing::Values(SaveReportRow{"written", "journal.txt", true},
                                           SaveReportRow{"dialog_cancelled", nullptr, false},
                                           SaveReportRow{"file_cannot_be_created",
                                                         "missing-folder/journal.txt", false}),
                         qvtest::RowTag());

// The save dialog opens in the folder of the last report saved, also in the
// next run, or in the nearest folder above it that is left; in the working
// folder before any report was saved. It offers the name "*.txt".
struct FolderCase {
    const char* tag;
    const char* savedInto; // folder (in a temporary one) the first run saves in; null: none
    const char* removed;   // folder removed before the next run, or null
    const char* opensIn;   // folder the next run's dialog opens in; null: the working folder
};

class SaveFolderTest : public SaveTest, public ::testing::WithParamInterface<FolderCase> {
  protected:
    // Runs the save dialog of a report, keeping the folder it opens in and
    // the name it offers, and saves to `file` (or cancels for none).
    void RunDialog(const QString& file, QString* folder, QString* name)
    {
        // The answer copies file and the two out-pointers, and writes through those pointers while
        // the dialog is open.
        guitest::AnswerNextModal([=](QWidget* dialog) {
            auto* fd = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(fd, nullptr);
            *folder = fd->directory().absolutePath();
            auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            *name = edit->text();
            if (file.isEmpty())
                fd->reject();
            else
                TypeFileName(dialog, file);
        });
        // An empty file makes the answer cancel the dialog, so SaveReport must return false then,
        // and true when a file was given.
        EXPECT_EQ(Dlg().SaveReport("\r\n-- report --"), !file.isEmpty());
        EXPECT_TRUE(guitest::LastAnswerRan());
    }
};

TEST_P(SaveFolderTest, OpensWhereTheLastReportWent)
{
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    // in() joins a relative folder to the temporary one and cleans the path; "" gives the
    // temporary folder itself, which is what the last row expects.
    const auto in = [&dir](const char* folder) {
        return QDir::cleanPath(dir.path() + QLatin1Char('/') + QString::fromUtf8(folder));
    };
    Start();
    QString folder, name;
    if (c.savedInto) {
        ASSERT_TRUE(QDir().mkpath(in(c.savedInto)));
        // The first run saves into the folder, which should make it keep that folder in
        // reportdir.dat for the next run.
        RunDialog(in(c.savedInto) + QStringLiteral("/journal.txt"), &folder, &name);
        EXPECT_EQ(name, QStringLiteral("*.txt"));
        // reportdir.dat holds exactly the folder's path in the file system's encoding, with
        // nothing after it.
        EXPECT_EQ(ReadBytes(DataPath("reportdir.dat")),
                  QFile::encodeName(in(c.savedInto)).toStdString());
    }
    if (c.removed) {
        // Removing the saved folder, or a folder above it, before the restart makes the next run
        // go up the tree; for example, a/b/c kept with a removed gives the temporary folder.
        ASSERT_TRUE(QDir(in(c.removed)).removeRecursively());
    }
    Restart();
    // The empty name cancels the dialog; it is opened only to see which folder it starts in.
    RunDialog(QString(), &folder, &name);
    EXPECT_EQ(folder, c.opensIn ? in(c.opensIn) : QDir::currentPath());
    EXPECT_EQ(name, QStringLiteral("*.txt"));
}

// The accented row checks that a non-ASCII folder name is written and read back as the same path.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveFolderTest,
    ::testing::Values(FolderCase{"none_saved_yet", nullptr, nullptr, nullptr},
                      FolderCase{"folder_of_the_last_report", "journals", nullptr, "journals"},
                      FolderCase{"name_with_spaces_and_accents", "Trading journ\xC3\xA9l", nullptr,
                                 "Trading journ\xC3\xA9l"},
                      FolderCase{"removed_folder_gives_its_parent", "journals/2026",
                                 "journals/2026", "journals"},
                      FolderCase{"removed_tree_gives_what_is_left", "a/b/c", "a", ""}),
    qvtest::RowTag());

// A folder kept that has nothing left but the root gives the working folder.
TEST_F(SaveFolderTest, FolderLeftOnlyAsTheRootGivesTheWorkingFolder)
{
    // The kept path is written before Start(), so the run finds it already there; the path and
    // every folder above it up to the root are missing.
    WriteBytes(DataPath("reportdir.dat"), "/qv-no-such-folder/journals");
    Start();
    QString folder, name;
    RunDialog(QString(), &folder, &name);
    EXPECT_EQ(folder, QDir::currentPath());
}

// A pattern typed as the name is not a file: the dialog opens again with it,
// and the name typed then is the file.
TEST_F(SaveTest, PatternAsTheNameOpensTheDialogAgain)
{
    Start();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("journal.txt"));
    QString offered;
    guitest::AnswerNextModal([&](QWidget* dialog) {
        auto* fd = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fd, nullptr);
        // A wildcard pattern in the temporary folder is accepted as the name; the program must
        // treat it as a filter and open the dialog again in that folder.
        fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("*.txt"));
        static_cast<QDialog*>(fd)->accept();
        // Closed, it opens again.
        guitest::AnswerNextModal([&](QWidget* again) {
            auto* fd2 = qobject_cast<QFileDialog*>(again);
            ASSERT_NE(fd2, nullptr);
            // Both sides are made absolute, so the comparison does not depend on how the temporary
            // path is written.
            EXPECT_EQ(fd2->directory().absolutePath(), QDir(dir.path()).absolutePath());
            offered = fd2->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            TypeFileName(again, file);
        });
    });
    EXPECT_TRUE(Dlg().SaveReport("\r\n-- report --"));
    EXPECT_EQ(offered, QStringLiteral("*.txt"));
    EXPECT_EQ(ReadBytes(file.toStdString()), std::optional<std::string>("\r\n-- report --"));
    // No file named after the pattern itself was created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("*.txt")));
}

// --- Close sequence --------------------------------------------------------------

struct CloseRow {
    const char* tag;
    // Relative to the data folder through DataPath.
    const char* blocked; // data file replaced by a folder before the close, or null
    app::CloseOutcome expected;
};

class CloseOutcomeTest : public CalcWindowTest, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(CloseOutcomeTest, RecordsWhatEachStepWrote)
{
    const CloseRow& row = GetParam();
    Start();
    // A close writes the templates only when the run changed them.
    tmpl::g_arrTemplates.push_back("Mine|1|2|3|4|5|6|7|8|9|10|");
    // The run's template list was changed above, so every row's close has templates to write; the
    // blocked data file is removed and replaced by a folder that holds a child folder, so writing
    // that file fails.
    if (row.blocked) {
        const QString path = QString::fromStdString(DataPath(row.blocked));
        QFile::remove(path);
        QDir().mkpath(path + "/inside");
    }
    // Only templates that cannot be saved are reported.
    QString text;
    // Only a failure to save the templates shows a box, so rows that save the templates run under
    // a guard, and the failing row's box is answered with OK and its text kept.
    if (row.expected.templatesSaved) {
        UnexpectedModalGuard guard;
        CloseBox();
        EXPECT_FALSE(guard.Opened());
    } else {
        guitest::AnswerNextBoxWithOk(text);
        CloseBox();
        EXPECT_TRUE(text.contains("template.dat")) << text.toStdString();
    }
    EXPECT_FALSE(Dlg().isVisible());
    // LastClose records each step on its own, and the window still closes, so a blocked file
    // clears only its own step's flag.
    EXPECT_EQ(Dlg().LastClose().templatesSaved, row.expected.templatesSaved);
    EXPECT_EQ(Dlg().LastClose().windowPosSaved, row.expected.windowPosSaved);
    EXPECT_EQ(Dlg().LastClose().stateSaved, row.expected.stateSaved);
}

// Each blocked file expects false in exactly one place, and the row with nothing blocked expects
// every step written.
INSTANTIATE_TEST_SUITE_P(
    Rows, CloseOutcomeTest,
    ::testing::Values(CloseRow{"all_written", nullptr, {true, true, true}},
                      CloseRow{"templates_blocked", "template.dat", {false, true, true}},
                      CloseRow{"position_blocked", "pos.dat", {true, false, true}},
                      CloseRow{"state_blocked", "data.dat", {true, true, false}}),
    qvtest::RowTag());

// --- Template list -------------------------------------------------------------

TEST_F(WindowTest, ChoosingATemplateWritesItsTenFiguresOnly)
{
    Start();
    // The prices are typed before the template is chosen; the table below shows that they are
    // kept.
    Type(calc::IDC_OPENPOS, "1.3000");
    Type(calc::IDC_TAKEPROFIT, "1.3100");
    Type(calc::IDC_STOPLOSS, "1.2950");
    Click(calc::IDC_MODE_STOPLOSS); // Stop Loss mode: Stop Loss read-only, Take Profit and Profit
                                    // disabled
    TemplateList()->setFocus();
    // Down from the first entry picks the template at index 1.
    QTest::keyClick(TemplateList(), Qt::Key_Down);
    EXPECT_EQ(tmpl::g_nTemplate, 1);
    // The ten template figures, from Leverage to the size of a lot, come from the template; open,
    // take profit and stop loss keep what was typed, and one pip stays empty.
    const struct {
        int id;
        const char* text;
    } expected[] = {{calc::IDC_LEVERAGE, "100.0"},   {calc::IDC_LOTS, "1.0"},
                    {calc::IDC_LOSS, "100"},         {calc::IDC_PROFIT, "200"},
                    {calc::IDC_COEFFICIENT, "1.0"},  {calc::IDC_COMMISSION, "0.00025"},
                    {calc::IDC_SWAP, "-0.00025"},    {calc::IDC_DAYS, "0"},
                    {calc::IDC_PIPS_COEFF, "10000"}, {calc::IDC_SIZE_OF_LOT, "1000"},
                    {calc::IDC_OPENPOS, "1.3000"},   {calc::IDC_TAKEPROFIT, "1.3100"},
                    {calc::IDC_STOPLOSS, "1.2950"},  {calc::IDC_ONE_PIP, ""}};
    for (const auto& e : expected)
        EXPECT_EQ(Text(e.id), e.text) << e.id;
    // The mode set by the Stop Loss click and the Buy direction are unchanged by choosing a
    // template.
    EXPECT_EQ(Dlg().Core().Mode(), 5);
    EXPECT_TRUE(Dlg().Core().IsBuy());
    // Profit stays disabled even though the template wrote a figure into it.
    EXPECT_FALSE(Edit(calc::IDC_PROFIT)->isEnabled());
}

TEST_F(WindowTest, EditTemplateItemRunsTheDialogThenReappliesTheChosenTemplate)
{
    Start();
    TemplateList()->setFocus();
    QTest::keyClick(TemplateList(), Qt::Key_Down); // EURUSD
    // Leverage is changed by hand so that the reapplied template can be seen to overwrite it.
    Type(calc::IDC_LEVERAGE, "7");
    QString title;
    guitest::AnswerNextModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        guitest::ClickButton(dialog, "Cancel");
    });
    // End moves to the last item, the edit entry, which runs the Edit Template dialog; the answer
    // closes it with Cancel.
    QTest::keyClick(TemplateList(), Qt::Key_End); // "Edit template..."
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(title, "Edit Template");
    // After the dialog, the list still has four items with the edit entry last, and the selection
    // is back on the template chosen before.
    EXPECT_EQ(TemplateList()->count(), 4);
    EXPECT_EQ(TemplateList()->currentIndex(), 1);
    EXPECT_EQ(TemplateList()->itemText(3), "Edit template...");
    EXPECT_EQ(Text(calc::IDC_LEVERAGE), "100.0") << "the chosen template was applied again";
}

// --- Platform --------------------------------------------------------------------

struct PlatformCase {
    const char* tag;
    // The platform string passed first to ChoosePlatform; null means unset.
    const char* qpa;
    // The Wayland display string; null means unset.
    const char* wayland;
    // The X display string; null means unset.
    const char* display;
    controls::PlatformChoice choice;
};

// No window fixture is used: ChoosePlatform is called with the three strings alone.
class PlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformTest, ChoosesThePlatform)
{
    const PlatformCase& c = GetParam();
    // Rows expecting Xcb are checked only in builds where BuiltWithX11() is true.
    if (c.choice == controls::PlatformChoice::Xcb && !controls::BuiltWithX11())
        GTEST_SKIP() << "built without X11";
    EXPECT_EQ(controls::ChoosePlatform(c.qpa, c.wayland, c.display), c.choice);
}

// A given platform wins over everything; only a Wayland display together with an X display gives
// Xcb; empty strings count as unset, the same as null.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlatformTest,
    ::testing::Values(
        PlatformCase{"platform_given_wins", "offscreen", nullptr, nullptr,
                     controls::PlatformChoice::AsGiven},
        PlatformCase{"wayland_with_xwayland_uses_xcb", nullptr, "wayland-0", ":0",
                     controls::PlatformChoice::Xcb},
        PlatformCase{"x11_only", nullptr, nullptr, ":0", controls::PlatformChoice::AsGiven},
        PlatformCase{"wayland_only", nullptr, "wayland-0", nullptr,
                     controls::PlatformChoice::AsGiven},
        PlatformCase{"no_display", nullptr, nullptr, nullptr, controls::PlatformChoice::NoDisplay},
        PlatformCase{"empty_values_are_unset", "", "", "", controls::PlatformChoice::NoDisplay}),
    qvtest::RowTag());

} // namespace
