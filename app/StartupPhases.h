// A phase timer of start-up, for finding where the time goes: with
// QUORVANE_STARTUP_PHASES=1 in the environment each phase is printed to
// stderr as it is reached, in milliseconds since the process started (and
// since the phase before). Without the variable nothing is measured: Begin()
// reads the environment once and every other call returns at once.
#pragma once

class QWidget;

namespace app::startup {

// At the top of main(): reads the environment and, when asked, prints the
// first phase ("main entry").
void Begin();

// Prints `phase` with the time reached, when asked for.
void Mark(const char* phase);

// Marks `phase` when the first paint of the top-level window `window`
// begins, and "painting done" once the events in hand are handled after it.
void MarkFirstPaint(QWidget* window, const char* phase);

} // namespace app::startup
