// What the core's tests share: the in-memory form and the probe.
#pragma once

#include "calc/testing/CoreProbe.h"
#include "calc/testing/FakeForm.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace calc::test
