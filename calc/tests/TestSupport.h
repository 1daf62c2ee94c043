// What the core's tests share: the in-memory form, the probe, and the
// effects of a field that fails its check.
#pragma once

#include "calc/testing/CoreProbe.h"
#include "calc/testing/FakeForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc::test {

// Enters a mode (and a sell when `buy` is false) as the buttons do, then
// forgets what that did to the form's log.
inline void Prepare(CCalculatorCore& core, FakeForm& form, int mode, bool buy = true)
{
    CoreProbe::EnterMode(core, mode);
    if (!buy)
        core.OnSell();
    form.log.clear();
}

// No effect on the form at all.
inline const std::vector<std::string> kNone;

// The effects of a bad character at byte `pos` of a field, and of a field left
// empty by its cleaning (it receives "?"); `panel` when the check first shows
// the hidden panel.
inline std::vector<std::string> BadAt(int id, int pos, bool panel = false)
{
    std::vector<std::string> out;
    if (panel)
        out.push_back("panel");
    const std::string n = std::to_string(id);
    out.insert(out.end(), {"focus " + n,
                           "sel " + n + " " + std::to_string(pos) + " " + std::to_string(pos + 1),
                           "scroll " + n});
    return out;
}

inline std::vector<std::string> Emptied(int id, bool panel = false)
{
    std::vector<std::string> out;
    if (panel)
        out.push_back("panel");
    const std::string n = std::to_string(id);
    out.insert(out.end(), {"text " + n + " ?", "focus " + n, "sel " + n + " 0 -1", "scroll " + n});
    return out;
}

} // namespace calc::test
