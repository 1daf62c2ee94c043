// What a Wayland compositor may ask of any window of the calculator, asked
// the way a person asks it: weston's own key bindings (Super+Shift+M
// maximises, Super+Shift+F makes full screen), typed on the keyboard of the
// X display weston runs on (run-on-weston.sh names it in QV_WESTON_X11_DISPLAY; the
// program itself has no X11). A window that did not take what the
// compositor asked would end the program with a protocol error, and with it
// this test; beyond that, the form keeps what was typed, the caption spans
// the window, and a box can always be answered.
#include "CalcWindowTest.h"

#include "RowTag.h"

#include "calc/CalcIds.h"
#include "controls/CaptionBar.h"
#include "controls/WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>


using namespace apptest;

namespace {

// Long enough for weston and the program on a loaded machine.
constexpr int kSettleMs = 20000;

class CompositorRequestsTest : public CalcWindowTest {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            GTEST_SKIP() << "not a Wayland client: run under run-on-weston.sh";
        m_display = qEnvironmentVariable("QV_WESTON_X11_DISPLAY");
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_display.isEmpty() || m_xdotool.isEmpty())
            GTEST_SKIP() << "no keyboard for weston (QV_WESTON_X11_DISPLAY, xdotool)";
    }

    // Types on weston's keyboard and works its mouse, through xdotool on the
    // X display weston's window is on.
    void Xdotool(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(m_xdotool, args);
        // The program's own events go on meanwhile: weston waits for none.
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, kSettleMs))
            << "xdotool " << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    void Keys(const char* keys)
    {
        // The X server sends the keys to the window under the pointer:
        // weston's, which fills the top-left of the screen.
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
    }

    static bool Active(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                               kSettleMs);
    }

    app::CCalculatorDlg& StartShown()
    {
        Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dlg(), kSettleMs));
        EXPECT_TRUE(Active(&Dlg()));
        return Dlg();
    }

    // Waits until the window is in `state` (or in no state but the normal
    // one) and the platform has given it its size.
    static bool Reaches(QWidget* window, Qt::WindowStates state)
    {
        const Qt::WindowStates watched = Qt::WindowMaximized | Qt::WindowFullScreen;
        return QTest::qWaitFor(
            [&] {
                return (window->windowHandle()->windowStates() & watched) == state &&
                       window->size() == window->windowHandle()->size();
            },
            kSettleMs);
    }

    // The caption bar lies across the whole top of the window.
    static void CaptionSpans(QWidget* window)
    {
        const auto* bar = window->findChild<controls::CCaptionBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()))
            << "window " << window->width() << "x" << window->height();
        // The close box at the right end.
        const auto* close = bar->findChild<QToolButton*>(QStringLiteral("Close"));
        ASSERT_NE(close, nullptr);
        EXPECT_GE(close->geometry().right(), bar->width() - 12);
    }

    QString m_display;
    QString m_xdotool;
};

// Maximised and full screen by weston's keys, and back, the calculator keeps
// its form (what was typed, the controls where they were), the caption spans
// it, and it comes back to its designed size; the same with the panel open,
// and with the panel opened and closed while maximised.
struct StateCase {
    const char* tag;
    const char* keys;
    Qt::WindowState state;
};

class WindowStateTest : public CompositorRequestsTest,
                        public ::testing::WithParamInterface<StateCase> {};

TEST_P(WindowStateTest, CalculatorTakesTheStateAndComesBack)
{
    const StateCase& c = GetParam();
    StartShown();
    const QSize designed = Dlg().size();
    Type(calc::IDC_OPENPOS, QStringLiteral("1.08450"));
    const QRect field = Edit(calc::IDC_OPENPOS)->geometry();

    Keys(c.keys);
    ASSERT_TRUE(Reaches(&Dlg(), c.state)) << "weston did not give the state";
    EXPECT_GT(Dlg().width(), designed.width());
    EXPECT_GT(Dlg().height(), designed.height());
    EXPECT_EQ(Text(calc::IDC_OPENPOS), "1.08450");
    EXPECT_EQ(Edit(calc::IDC_OPENPOS)->geometry(), field);
    CaptionSpans(&Dlg());
    // The calculator still calculates.
    Click(calc::IDC_RESULT);
    EXPECT_EQ(Text(calc::IDC_STOPLOSS), "1.08334");

    // The panel opens inside the window as ever, which keeps its state.
    Click(calc::IDC_MORE);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().x(), designed.width());
    QTest::qWait(0);
    EXPECT_TRUE(Dlg().windowHandle()->windowStates() & c.state);

    Keys(c.keys);
    ASSERT_TRUE(Reaches(&Dlg(), Qt::WindowNoState)) << "weston did not take the state back";
    EXPECT_EQ(Dlg().size(), QSize(designed.width() + Panel().width(), designed.height()));
    CaptionSpans(&Dlg());

    // Now with the panel open from the start, closed while in the state.
    Keys(c.keys);
    ASSERT_TRUE(Reaches(&Dlg(), c.state));
    CaptionSpans(&Dlg());
    Click(calc::IDC_MORE);
    EXPECT_FALSE(Panel().isVisible());
    Keys(c.keys);
    ASSERT_TRUE(Reaches(&Dlg(), Qt::WindowNoState));
    EXPECT_EQ(Dlg().size(), designed);
    CaptionSpans(&Dlg());
    EXPECT_EQ(Text(calc::IDC_OPENPOS), "1.08450");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowStateTest,
    ::testing::Values(StateCase{"maximised", "super+shift+m", Qt::WindowMaximized},
                      StateCase{"full_screen", "super+shift+f", Qt::WindowFullScreen}),
    qvtest::RowTag());

// A message box: a caption with the close box only (no maximise, and no
// minimise a desktop without a task bar could not undo), it takes what
// weston's keys ask, keeps its text and buttons in the middle, and is
// answered as ever; the calculator is usable after it.
struct BoxCase {
    const char* tag;
    const char* keys;
    Qt::WindowState state;
    bool answerWithCloseBox; // else with the OK button
};

class BoxStateTest : public CompositorRequestsTest,
                     public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxStateTest, BoxTakesTheStateAndIsAnswered)
{
    const BoxCase& c = GetParam();
    StartShown();
    bool seen = false;
    guitest::AnswerNextModal(
        [&](QWidget* window) {
            seen = true;
            // A check that fails leaves no box open for the test to wait on.
            const auto answerAnyway = qScopeGuard([window] {
                if (auto* d = qobject_cast<QDialog*>(window); d && d->isVisible())
                    d->reject();
            });
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kSettleMs));
            ASSERT_TRUE(Active(window));
            const auto* bar = window->findChild<controls::CCaptionBar*>();
            ASSERT_NE(bar, nullptr) << "the box draws its own caption";
            QStringList offered;
            for (const QToolButton* b : bar->findChildren<QToolButton*>())
                offered << b->accessibleName();
            EXPECT_EQ(offered, QStringList{QStringLiteral("Close")});
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_EQ(window->windowHandle()->frameMargins(), QMargins()) << "no frame of Qt's";
            const QSize designed = window->size();
            auto* box = window->findChild<QMessageBox*>();
            ASSERT_NE(box, nullptr);

            Keys(c.keys);
            ASSERT_TRUE(Reaches(window, c.state)) << "weston did not give the state";
            EXPECT_GT(window->width(), designed.width());
            CaptionSpans(window);
            EXPECT_EQ(box->text(), "The take profit is below the open price");
            // The box in the middle of the window.
            EXPECT_NEAR(box->geometry().center().x(), window->width() / 2, 1);
            Keys(c.keys);
            ASSERT_TRUE(Reaches(window, Qt::WindowNoState));
            EXPECT_EQ(window->size(), designed);

            if (c.answerWithCloseBox) {
                auto* close = bar->findChild<QToolButton*>(QStringLiteral("Close"));
                ASSERT_NE(close, nullptr);
                QTest::mouseClick(close, Qt::LeftButton);
            } else {
                guitest::ClickButton(window, QStringLiteral("OK"));
            }
        },
        kSettleMs);
    Dlg().MessageBoxOk("The take profit is below the open price", "BUY Error");
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The calculator answers the keyboard and the mouse again.
    EXPECT_TRUE(Active(&Dlg()));
    Type(calc::IDC_OPENPOS, QStringLiteral("1.08450"));
    Click(calc::IDC_RESULT);
    EXPECT_EQ(Text(calc::IDC_STOPLOSS), "1.08334");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BoxStateTest,
    ::testing::Values(BoxCase{"maximised_then_ok", "super+shift+m", Qt::WindowMaximized, false},
                      BoxCase{"full_screen_then_close_box", "super+shift+f",
                              Qt::WindowFullScreen, true}),
    qvtest::RowTag());

// The report's save dialog, opened by "Save" and OK on "Save info": Qt's own
// file dialog in a window whose caption offers the close box only, which
// takes what weston's keys ask, the dialog across it; closed with the close
// box it answers as Cancel, and it still saves; the calculator is usable
// after it.
struct SaveCase {
    const char* tag;
    const char* keys;
    Qt::WindowState state;
    bool save; // else closed with the close box
};

class SaveDialogStateTest : public CompositorRequestsTest,
                            public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDialogStateTest, SaveDialogTakesTheStateAndIsAnswered)
{
    const SaveCase& c = GetParam();
    StartShown();
    QTemporaryDir reports;
    const QString report = reports.filePath(QStringLiteral("journal.txt"));
    bool seen = false;
    guitest::AnswerNextModal(
        [&](QWidget* box) {
            guitest::AnswerNextModal(
                [&](QWidget* window) {
                    seen = true;
                    // A check that fails leaves no dialog open for the test to wait on.
                    const auto answerAnyway = qScopeGuard([window] {
                        if (auto* d = qobject_cast<QDialog*>(window); d && d->isVisible())
                            d->reject();
                    });
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kSettleMs));
                    ASSERT_TRUE(Active(window));
                    const auto* bar = window->findChild<controls::CCaptionBar*>();
                    ASSERT_NE(bar, nullptr) << "the save dialog draws its own caption";
                    QStringList offered;
                    for (const QToolButton* b : bar->findChildren<QToolButton*>())
                        offered << b->accessibleName();
                    EXPECT_EQ(offered, QStringList{QStringLiteral("Close")});
                    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
                    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
                    EXPECT_EQ(window->windowHandle()->frameMargins(), QMargins())
                        << "no frame of Qt's";
                    auto* fd = window->findChild<QFileDialog*>();
                    ASSERT_NE(fd, nullptr);
                    EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog));
                    const QSize designed = window->size();

                    Keys(c.keys);
                    ASSERT_TRUE(Reaches(window, c.state)) << "weston did not give the state";
                    EXPECT_GT(window->width(), designed.width());
                    EXPECT_GT(window->height(), designed.height());
                    CaptionSpans(window);
                    // The dialog across the room below the caption.
                    EXPECT_EQ(fd->geometry(), QRect(0, bar->height(), window->width(),
                                                    window->height() - bar->height()));
                    Keys(c.keys);
                    ASSERT_TRUE(Reaches(window, Qt::WindowNoState));
                    EXPECT_EQ(window->size(), designed);

                    if (c.save) {
                        auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        ASSERT_NE(name, nullptr);
                        name->setText(report);
                        guitest::ClickButton(window, QStringLiteral("Save"));
                    } else {
                        auto* close = bar->findChild<QToolButton*>(QStringLiteral("Close"));
                        ASSERT_NE(close, nullptr);
                        QTest::mouseClick(close, Qt::LeftButton);
                    }
                    EXPECT_FALSE(window->isVisible());
                },
                kSettleMs);
            guitest::ClickButton(box, QStringLiteral("OK"));
        },
        kSettleMs);
    Type(calc::IDC_OPENPOS, QStringLiteral("1.08450"));
    Click(calc::IDC_SAVE);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QFile::exists(report), c.save) << "closed, the dialog answered as Cancel";
    if (c.save) {
        QFile saved(report);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("1.08450"));
    }
    // The calculator answers the keyboard and the mouse again.
    EXPECT_TRUE(Active(&Dlg()));
    Click(calc::IDC_RESULT);
    EXPECT_EQ(Text(calc::IDC_STOPLOSS), "1.08334");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveDialogStateTest,
    ::testing::Values(SaveCase{"maximised_then_close_box", "super+shift+m", Qt::WindowMaximized,
                               false},
                      SaveCase{"full_screen_then_save", "super+shift+f", Qt::WindowFullScreen,
                               true}),
    qvtest::RowTag());

} // namespace
