// What a dialog's modal loop and a message box answer: the id of the button
// that ended them, OK or Cancel.
#pragma once

#include "res/DialogTemplates.h"

namespace controls {

inline constexpr int IDOK = res::IDOK;
inline constexpr int IDCANCEL = res::IDCANCEL;

} // namespace controls
