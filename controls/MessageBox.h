// Message boxes and the beep.
#pragma once

#include "DialogResult.h"

#include <functional>
#include <string>

class QWidget;

namespace controls {

enum class MsgButtons { Ok, OkCancel };
// How a box shows its text: as prose, in the desktop's UI font, its lines
// wrapped where the box would grow too wide; or as columns, in the desktop's
// fixed-pitch font with every line whole, so that columns set with tabs or
// spaces line up.
enum class MsgText { Prose, Columns };
// A modal message box without icon, plain text, owned by `owner`.
// Returns IDOK or IDCANCEL (Escape on an OK-only box answers IDOK).
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
               MsgButtons buttons, MsgText look = MsgText::Prose);

// The standard beep. Tests may watch it through SetBeepHook.
void MessageBeep();
void SetBeepHook(std::function<void()> hook);

} // namespace controls
