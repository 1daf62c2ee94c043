// A modal dialog of Qt's (a message box, the file dialog) shown in a window of
// the program's own where the program draws the captions.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace controls {

// Runs `dialog` modally over `owner` and returns its result, as
// QDialog::exec does. Where the program draws the captions
// (DrawsOwnCaptions: Wayland), the dialog is shown inside a window of the
// program's own instead: Qt would give it a caption with maximise and
// minimise buttons and hold it to one size, which a maximised window cannot
// keep (the compositor ends the program), and a desktop without a task bar
// could never bring a minimised dialog back, leaving the calculator waiting
// for it. That window's caption offers the close box only, and the window
// takes any size the compositor asks (SetDesignedSize): a dialog of one
// size (a message box) stays centred in it, any other fills it below the
// caption. The close box, the compositor closing the window, and Escape
// reaching the window answer with `onClose` (the dialog's reject() when
// none is given), which must end the dialog to close the window.
int ExecModal(QWidget* owner, QDialog& dialog, std::function<void()> onClose = {});

} // namespace controls
