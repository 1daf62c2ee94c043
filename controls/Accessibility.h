// What the program's windows tell assistive technology beyond Qt's own
// accessibility: the interfaces of their controls (the Accessible*.h files
// beside this one), and what a field tells when it takes the keyboard.
#pragma once

namespace controls {

// Installs all of it, once; safe to call again. The windows of the program
// (CDialog) call it when they are made.
void InstallAccessibility();

} // namespace controls
