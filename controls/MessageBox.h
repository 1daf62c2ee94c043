// Message boxes and the beep.
#pragma once

#include "DialogResult.h"

#include <functional>
#include <string>

class QWidget;

namespace controls {

enum class MsgButtons { Ok, OkCancel };
// A modal message box without icon, plain text, owned by `owner`.
// Returns IDOK or IDCANCEL (Escape on an OK-only box answers IDOK).
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
               MsgButtons buttons);

// The standard beep. Tests may watch it through SetBeepHook.
void MessageBeep();
void SetBeepHook(std::function<void()> hook);

} // namespace controls
