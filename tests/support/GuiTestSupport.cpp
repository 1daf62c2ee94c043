#include "GuiTestSupport.h"

#include "TempFolder.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace guitest {
namespace {
bool g_answered = false;
} // namespace

QString DataHome()
{
    return QString::fromStdString(qvtest::DataHome());
}

void ClearDataHome()
{
    qvtest::EmptyFolder(qvtest::DataHome());
    QDir().mkpath(DataHome()); // in case a test removed the folder itself
}

void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs)
{
    g_answered = false;
    // Watched, not only remembered: a modal window that is gone and a new one
    // made where it was in memory (a dialog opened again) are two windows.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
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
        if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    timer->start();
}

bool LastAnswerRan()
{
    return g_answered;
}

QString MessageBoxText(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->text();
    // A box inside a window of the program's own (where it draws the captions).
    if (auto* box = modal->findChild<QMessageBox*>())
        return box->text();
    return {};
}

void ClickButton(QWidget* modal, const QString& text)
{
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        QString t = b->text();
        t.remove(QLatin1Char('&'));
        if (t == text) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

void AnswerNextBoxWithOk(QString& text)
{
    AnswerNextModal([&text](QWidget* box) {
        text = MessageBoxText(box);
        ClickButton(box, QStringLiteral("OK"));
    });
}

bool ReadableFigureFont(const QFont& font)
{
    const int digits = QFontMetrics(font).tightBoundingRect(QStringLiteral("0123456789")).height();
    return digits >= 7 &&
           QFontInfo(font).pixelSize() * 4 >= QFontInfo(QApplication::font()).pixelSize() * 3;
}

} // namespace guitest
