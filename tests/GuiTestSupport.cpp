/*
 * Runs the GUI tests under gtest inside one QApplication, with a fresh temporary folder as
 * XDG_DATA_HOME that DataHome and ClearDataHome expose. AnswerNextModal lets a test answer a modal
 * window its own code opens: a 10 ms timer polls for a new visible modal widget and hands it to
 * the answer, which can read it with MessageBoxText and press a button with ClickButton.
 * LastAnswerRan tells whether that happened.
 */
#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace guitest {
namespace {
// Created in main before the QApplication, so every test of the process shares this one data home.
std::unique_ptr<QTemporaryDir> g_home;
bool g_answered = false;
} // namespace

QString DataHome() { return g_home->path(); }

void ClearDataHome()
{
    QDir dir(g_home->path());
    dir.removeRecursively();
    // removeRecursively deletes the folder itself, so it is made again for the code that writes
    // there.
    QDir().mkpath(g_home->path());
}

void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs)
{
    g_answered = false;
    // A modal window already active when the call is made is not the one to answer.
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        *elapsed += 10;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            g_answered = true;
            answer(modal);
            return;
        }
        // Time is counted in ticks, not read from a clock: with a timeout of 100 ms, the tenth
        // tick gives 100 and goes on, and the eleventh gives 110 and fails.
        if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    timer->start();
}

bool LastAnswerRan() { return g_answered; }

QString MessageBoxText(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->text();
    return {};
}

void ClickButton(QWidget* modal, const QString& text)
{
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        QString t = b->text();
        // Mnemonic ampersands are dropped, so a button shown as "&OK" matches "OK".
        t.remove(QLatin1Char('&'));
        if (t == text) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

} // namespace guitest

int main(int argc, char** argv)
{
    // Offscreen is the platform unless one was set beforehand, so the tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The data home is set in the environment before the QApplication is built, so it is in place
    // before any Qt code runs.
    guitest::g_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", guitest::g_home->path().toUtf8());
    QApplication app(argc, argv);
    // QApplication took the locale from the environment; the tests pin it.
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
