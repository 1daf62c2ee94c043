// The calculator on a desktop that places its windows itself, keeps none on
// top and leaves the captions to the program: Wayland. The same checks run
// twice: on the offscreen platform with the window system's answers set to
// those of such a desktop, and on a real Wayland compositor (weston, see
// run-on-weston.sh) with the answers the window system finds there, where
// every request the program makes goes through the compositor, so one it
// could not follow would end the test with a protocol error.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "calc/CalcIds.h"
#include "controls/CaptionBar.h"
#include "controls/WindowSystem.h"
#include "res/DialogTemplates.h"
#include "storage/DataFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace apptest;

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class PlacelessDesktopTest : public CalcWindowTest {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        if (!OnWayland())
            controls::SetDesktopForTesting({false, false, false});
    }
    void TearDown() override
    {
        CalcWindowTest::TearDown();
        controls::ResetDesktopForTesting();
    }
    // Started, on the screen and with the keyboard (on Wayland once the
    // compositor shows and activates it).
    app::CCalculatorDlg& StartShown()
    {
        Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
        EXPECT_TRUE(BecomesActive(&Dlg()));
        return Dlg();
    }
    // The window's size once the platform has taken a change of it.
    QSize SettledSize()
    {
        QCoreApplication::processEvents();
        QTest::qWait(OnWayland() ? 100 : 0);
        return Dlg().windowHandle()->size();
    }
    // The window has the keyboard (on Wayland once the compositor gives it).
    static bool BecomesActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 3000);
    }
    static bool Expanded(QWidget* w)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface && iface->state().expanded;
    }
};

TEST_F(PlacelessDesktopTest, AnswersAreThoseOfADesktopThatPlacesWindowsItself)
{
    EXPECT_FALSE(controls::CanPlaceWindows());
    EXPECT_EQ(controls::HowWindowsArePlaced(), controls::WindowPlacing::None);
    EXPECT_FALSE(controls::CanKeepWindowsOnTop());
    EXPECT_TRUE(controls::DrawsOwnCaptions());
}

// The panel opens inside the window, right of the calculator and as tall as
// the window, and the window grows by its width; closed, the window shrinks
// back. The button, the state and the focus go as with a docked panel.
TEST_F(PlacelessDesktopTest, PanelOpensInsideTheWindowWhichGrowsByItsWidth)
{
    StartShown();
    const QSize designed = Dlg().size();
    ASSERT_FALSE(Panel().isWindow());
    EXPECT_EQ(Panel().parentWidget(), &Dlg());
    EXPECT_FALSE(Panel().isVisible());
    const int panelWidth = Panel().width();

    Click(calc::IDC_MORE);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_TRUE(Expanded(Button(calc::IDC_MORE)));
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
    EXPECT_EQ(Panel().geometry(), QRect(designed.width(), 0, panelWidth, designed.height()));
    EXPECT_EQ(SettledSize(), QSize(designed.width() + panelWidth, designed.height()));
    // At least that size, and any larger one the compositor asks for.
    EXPECT_EQ(Dlg().minimumSize(), QSize(designed.width() + panelWidth, designed.height()));
    EXPECT_EQ(Dlg().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_LE(Widget(calc::IDC_PROFIT_LOSS)->geometry().bottom(), Panel().height() - 1)
        << "the last field whole";
    const auto* bar = Dlg().findChild<controls::CCaptionBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, Dlg().width(), bar->height()))
        << "the caption spans the window, the panel's part too";

    Click(calc::IDC_MORE);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_TRUE(Dlg().PanelHidden());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), ">>");
    EXPECT_FALSE(Expanded(Button(calc::IDC_MORE)));
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
    EXPECT_EQ(SettledSize(), designed);
}

// The calculation reads and writes the panel's fields by id as before, and
// a panel field that fails its check opens the panel on it.
TEST_F(PlacelessDesktopTest, PanelFieldsAreReachedByIdAndAFailingOneOpensThePanel)
{
    StartShown();
    Type(calc::IDC_OPENPOS, "1.08450");
    Click(calc::IDC_RESULT);
    EXPECT_EQ(Text(calc::IDC_ONE_PIP), "6.07") << "written while the panel is closed";
    EXPECT_EQ(Text(calc::IDC_STOPLOSS), "1.08334");

    Edit(calc::IDC_SWAP)->setText("0.0x02");
    Click(calc::IDC_RESULT);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_SWAP));
    EXPECT_EQ(Edit(calc::IDC_SWAP)->selectedText(), "x");
}

// F6 moves the keyboard between the calculator and the panel, opening a
// closed panel; Tab keeps to the part that has the keyboard.
TEST_F(PlacelessDesktopTest, F6MovesBetweenThePartsAndTabStaysInEach)
{
    StartShown();
    Dlg().activateWindow();
    Edit(calc::IDC_LOTS)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_FALSE(Dlg().PanelHidden());
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_COEFFICIENT));

    Edit(calc::IDC_SWAP)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Button(calc::IDC_RESULT))
        << "the calculator's last control (\"Result\", after the panel opened)";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), Edit(calc::IDC_SWAP));

    for (const bool forward : {true, false}) {
        for (QWidget* part : {static_cast<QWidget*>(&Panel()), static_cast<QWidget*>(&Dlg())}) {
            QWidget* start =
                part == &Panel() ? Widget(calc::IDC_SIZE_OF_LOT) : Widget(calc::IDC_LOTS);
            start->setFocus();
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(QApplication::focusWidget(),
                                forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
                QWidget* f = QApplication::focusWidget();
                ASSERT_NE(f, nullptr);
                ASSERT_EQ(Panel().isAncestorOf(f), part == &Panel())
                    << (forward ? "Tab " : "Shift+Tab ") << i + 1 << " reached "
                    << f->objectName().toStdString();
            }
        }
    }
}

// The window's place is never known here: "pos.dat" keeps what a desktop
// that can place windows stored. "data.dat" keeps its meaning: the panel
// recorded open opens with the window.
TEST_F(PlacelessDesktopTest, CloseKeepsPosDatAndThePanelStateCarriesOver)
{
    WriteBytes(DataPath("pos.dat"), "312\r\n145\r\n");
    StartShown();
    Click(calc::IDC_MORE);
    CloseBox();
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("312\r\n145\r\n"));
    int templateIndex = -1;
    bool topMost = false;
    bool panelHidden = true;
    ASSERT_TRUE(storage::LoadStateData(DataPath("data.dat"), templateIndex, topMost, panelHidden));
    EXPECT_FALSE(panelHidden);

    Restart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    ASSERT_TRUE(BecomesActive(&Dlg()));
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_EQ(Dlg().width(), Panel().geometry().right() + 1);
    Click(calc::IDC_MORE);
    CloseBox();
    ASSERT_TRUE(storage::LoadStateData(DataPath("data.dat"), templateIndex, topMost, panelHidden));
    EXPECT_TRUE(panelHidden);
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("312\r\n145\r\n"));
}

TEST_F(PlacelessDesktopTest, WithoutPosDatNoneIsWritten)
{
    StartShown();
    CloseBox();
    EXPECT_FALSE(ReadBytes(DataPath("pos.dat")).has_value());
    EXPECT_TRUE(ReadBytes(DataPath("data.dat")).has_value());
}

// "Top": no window stays on top here, so the button is off and says why; the
// stored state is kept for a desktop where it works.
struct TopCase {
    const char* tag;
    bool stored;
};

class TopUnavailableTest : public PlacelessDesktopTest,
                           public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopUnavailableTest, ButtonSaysSoAndTheStoredStateIsKept)
{
    WriteBytes(DataPath("data.dat"), ""); // makes the data folder
    ASSERT_TRUE(storage::SaveStateData(DataPath("data.dat"), 1, GetParam().stored, true));
    StartShown();
    QPushButton* top = Button(calc::IDC_TOP);
    EXPECT_FALSE(top->isEnabled());
    EXPECT_EQ(top->toolTip(), "Always on top is not available on this desktop");
    EXPECT_EQ(top->accessibleDescription(), top->toolTip());
    EXPECT_EQ(top->accessibleName(), "Always on top");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(top);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->state().checked) << "not on top";
    EXPECT_FALSE(Dlg().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Dlg().TopMost(), GetParam().stored);

    CloseBox();
    int templateIndex = -1;
    bool topMost = !GetParam().stored;
    bool panelHidden = false;
    ASSERT_TRUE(storage::LoadStateData(DataPath("data.dat"), templateIndex, topMost, panelHidden));
    EXPECT_EQ(topMost, GetParam().stored);
    EXPECT_EQ(templateIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, TopUnavailableTest,
                         ::testing::Values(TopCase{"on_top", true}, TopCase{"not_on_top", false}),
                         qvtest::RowTag());

// Every window with a caption draws its own: the whole title, and close and
// minimise as the window offers them, never maximise; Qt draws no frame.
class OwnCaptionTest : public PlacelessDesktopTest,
                       public ::testing::WithParamInterface<FixedWindowCase> {};

TEST_P(OwnCaptionTest, ShowsTheWholeTitleAndNoMaximise)
{
    StartShown();
    const std::unique_ptr<controls::CDialog> dlg = MakeFixedDialog(GetParam().templateId, &Dlg());
    controls::CDialog* w = &Dlg();
    if (dlg) {
        dlg->Create();
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        w = dlg.get();
    }
    const auto* bar = w->findChild<controls::CCaptionBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(w->windowTitle().isEmpty());
    EXPECT_EQ(bar->ShownTitle(), w->windowTitle()) << "the title whole";
    EXPECT_EQ(bar->accessibleName(), w->windowTitle());
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Its designed size, or any larger one the compositor asks for: a window
    // held to one size cannot be maximised, and the compositor would end the
    // program.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(bar->width(), w->width()) << "the caption spans the window";
    // On the compositor: Qt draws no decoration of its own around the window.
    EXPECT_EQ(w->windowHandle()->frameMargins(), QMargins());

    QStringList buttons;
    for (const QToolButton* b : bar->findChildren<QToolButton*>())
        buttons << b->accessibleName();
    // As the window's template offers them.
    const res::DialogTemplate& t = res::GetDialogTemplate(GetParam().templateId);
    QStringList expected;
    if (t.style & res::SysMenu)
        expected << QStringLiteral("Close");
    if (t.style & res::MinimizeBox)
        expected << QStringLiteral("Minimize");
    buttons.sort();
    expected.sort();
    EXPECT_EQ(buttons, expected);
    // The controls lie below the caption bar.
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && c != bar && !c->isWindow() && c->isVisible()) {
            EXPECT_GE(c->y(), bar->height()) << c->objectName().toStdString();
        }
    }
    if (dlg) {
        dlg->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnCaptionTest, ::testing::ValuesIn(kFixedWindows),
                         qvtest::RowTag());

// A message box draws its own caption too, with the close box alone: no
// maximise, and no minimise, which a desktop without a task bar could not
// undo while the calculator waits for the box. The close box answers as
// Escape does.
struct BoxCase {
    const char* tag;
    bool okCancel; // the "Save info" preview; else an OK-only box
};

class OwnCaptionBoxTest : public PlacelessDesktopTest,
                          public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OwnCaptionBoxTest, OffersTheCloseBoxAloneWhichAnswersAsEscape)
{
    StartShown();
    bool seen = false;
    std::unique_ptr<UnexpectedModalGuard> guard;
    guitest::AnswerNextModal([&](QWidget* window) {
        seen = true;
        // A check that fails leaves no box open for the test to wait on.
        const auto answerAnyway = qScopeGuard([window] {
            if (auto* d = qobject_cast<QDialog*>(window); d && d->isVisible())
                d->reject();
        });
        const auto* bar = window->findChild<controls::CCaptionBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->ShownTitle(), GetParam().okCancel ? "Save info" : "BUY Error");
        QStringList offered;
        for (const QToolButton* b : bar->findChildren<QToolButton*>())
            offered << b->accessibleName();
        EXPECT_EQ(offered, QStringList{QStringLiteral("Close")});
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // The box's buttons below the caption, whole.
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->parentWidget() == bar)
                continue;
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            EXPECT_GE(r.top(), bar->height()) << b->text().toStdString();
            EXPECT_TRUE(window->rect().contains(r)) << b->text().toStdString();
        }
        auto* close = bar->findChild<QToolButton*>(QStringLiteral("Close"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        if (GetParam().okCancel)
            guard = std::make_unique<UnexpectedModalGuard>(); // no save dialog may follow
    });
    if (GetParam().okCancel) {
        Click(calc::IDC_SAVE);
        ASSERT_NE(guard, nullptr);
        EXPECT_FALSE(guard->Opened()) << "the close box answered OK";
    } else {
        Dlg().MessageBoxOk("The take profit is below the open price", "BUY Error");
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // On the compositor the calculator has the keyboard again (the offscreen
    // platform gives it back to no window).
    if (OnWayland()) {
        EXPECT_TRUE(BecomesActive(&Dlg()));
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OwnCaptionBoxTest,
                         ::testing::Values(BoxCase{"ok_only", false},
                                           BoxCase{"save_info_ok_cancel", true}),
                         qvtest::RowTag());

// The report's save dialog (Qt's own here, the platform offering none) is
// shown in a window of the program's own too: the close box alone, the
// dialog across the window below it; the close box and Escape answer as
// Cancel (nothing saved, no folder kept), its Save button saves, and the
// calculator is usable after it.
struct SaveCase {
    const char* tag;
    const char* answer; // "close box", "Escape", "Save", or "pattern" then Save
};

class OwnCaptionSaveDialogTest : public PlacelessDesktopTest,
                                 public ::testing::WithParamInterface<SaveCase> {};

TEST_P(OwnCaptionSaveDialogTest, OffersTheCloseBoxAloneAndAnswersAsCancel)
{
    const std::string answer = GetParam().answer;
    StartShown();
    QTemporaryDir reports;
    const QString report = reports.filePath(QStringLiteral("journal.txt"));
    bool seen = false;
    guitest::AnswerNextModal([&](QWidget* box) {
        guitest::AnswerNextModal([&](QWidget* window) {
            seen = true;
            // A check that fails leaves no dialog open for the test to wait on.
            const auto answerAnyway = qScopeGuard([window] {
                if (auto* d = qobject_cast<QDialog*>(window); d && d->isVisible())
                    d->reject();
            });
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const auto* bar = window->findChild<controls::CCaptionBar*>();
            ASSERT_NE(bar, nullptr) << "the save dialog draws its own caption";
            QStringList offered;
            for (const QToolButton* b : bar->findChildren<QToolButton*>())
                offered << b->accessibleName();
            EXPECT_EQ(offered, QStringList{QStringLiteral("Close")});
            EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
            EXPECT_EQ(window->minimumSize(), window->size());
            EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            auto* fd = window->findChild<QFileDialog*>();
            ASSERT_NE(fd, nullptr);
            EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(fd->geometry(),
                      QRect(0, bar->height(), window->width(), window->height() - bar->height()));
            auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(report);
            if (answer == "Save") {
                guitest::ClickButton(window, QStringLiteral("Save"));
            } else if (answer == "pattern") {
                // A pattern is no file: the dialog opens again, in a window
                // of its own again, and takes the name typed then.
                name->setText(reports.filePath(QStringLiteral("*.txt")));
                // (This runs once the first window is gone.)
                guitest::AnswerNextModal([&report](QWidget* again) {
                    const auto* bar2 = again->findChild<controls::CCaptionBar*>();
                    ASSERT_NE(bar2, nullptr);
                    auto* fd2 = again->findChild<QFileDialog*>();
                    ASSERT_NE(fd2, nullptr);
                    EXPECT_EQ(fd2->geometry(), QRect(0, bar2->height(), again->width(),
                                                     again->height() - bar2->height()));
                    fd2->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(report);
                    guitest::ClickButton(again, QStringLiteral("Save"));
                    EXPECT_FALSE(again->isVisible());
                });
                guitest::ClickButton(window, QStringLiteral("Save"));
            } else if (answer == "Escape") {
                QTest::keyClick(name, Qt::Key_Escape);
            } else {
                auto* close = bar->findChild<QToolButton*>(QStringLiteral("Close"));
                ASSERT_NE(close, nullptr);
                QTest::mouseClick(close, Qt::LeftButton);
            }
            EXPECT_FALSE(window->isVisible());
        });
        guitest::ClickButton(box, QStringLiteral("OK"));
    });
    Click(calc::IDC_SAVE);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const bool saved = answer == "Save" || answer == "pattern";
    EXPECT_EQ(QFile::exists(report), saved);
    EXPECT_EQ(QFile::exists(QString::fromStdString(DataPath("reportdir.dat"))), saved);
    if (OnWayland()) {
        EXPECT_TRUE(BecomesActive(&Dlg()));
    }
    Type(calc::IDC_OPENPOS, QStringLiteral("1.08450"));
    Click(calc::IDC_RESULT);
    EXPECT_EQ(Text(calc::IDC_STOPLOSS), "1.08334");
}

INSTANTIATE_TEST_SUITE_P(Answers, OwnCaptionSaveDialogTest,
                         ::testing::Values(SaveCase{"close_box", "close box"},
                                           SaveCase{"escape", "Escape"}, SaveCase{"save", "Save"},
                                           SaveCase{"pattern_then_save", "pattern"}),
                         qvtest::RowTag());

// Minimised from its own caption and shown again, the window comes back with
// its panel.
TEST_F(PlacelessDesktopTest, MinimiseFromTheCaptionAndBack)
{
    StartShown();
    Click(calc::IDC_MORE);
    auto* minimize = Dlg().findChild<QToolButton*>(QStringLiteral("Minimize"));
    ASSERT_NE(minimize, nullptr);
    QTest::mouseClick(minimize, Qt::LeftButton);
    QCoreApplication::processEvents();
    Dlg().showNormal();
    Dlg().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden());
}

} // namespace
