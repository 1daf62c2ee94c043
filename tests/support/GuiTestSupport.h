// Support for the window tests (which run under the test main, TestMain.h,
// inside a QApplication): their data home as a QString, and a way to answer
// modal dialogs from inside a test.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>

namespace guitest {

// The temporary data home ($XDG_DATA_HOME) of this test process.
QString DataHome();
// Empties the temporary data home.
void ClearDataHome();

// Arranges for `answer` to run on the next modal window that opens (a message
// box, a dialog run with DoModal, a file dialog) while the caller's code runs.
// The answer must close the window. Fails the test when no window opens
// within `timeoutMs`.
void AnswerNextModal(std::function<void(QWidget* modal)> answer, int timeoutMs = 5000);
// True when AnswerNextModal's last answer ran.
bool LastAnswerRan();

// Text of a message box (QMessageBox) or empty.
QString MessageBoxText(QWidget* modal);
// Presses the button of a modal window whose text is `text` ("OK", "Cancel", ...).
void ClickButton(QWidget* modal, const QString& text);
// Answers the next modal window, a message box, with "OK", and keeps its
// text in `text` (which must outlive the caller's code that opens it).
void AnswerNextBoxWithOk(QString& text);

// True when a figure drawn in `font` can be read: its digits at least 7
// pixels tall (a 5 x 7 matrix), and at least three quarters of the desktop's
// UI font.
bool ReadableFigureFont(const QFont& font);

} // namespace guitest
