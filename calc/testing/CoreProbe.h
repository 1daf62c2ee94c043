// Puts a calculator core into a given state without going through the form,
// for tests that start from held figures or markers.
#pragma once

#include "calc/CalcCore.h"

namespace calc::test {

struct CoreProbe {
    static void SetFigures(CCalculatorCore& core, const TradeFigures& figures)
    {
        static_cast<TradeFigures&>(core) = figures;
    }
    static void SetMode(CCalculatorCore& core, int mode, int lastMode = MODE_NONE)
    {
        core.m_nMode = mode;
        core.m_nLastMode = lastMode;
    }
    static void SetMarkers(CCalculatorCore& core, bool percent, bool inverse)
    {
        core.m_bPercent = percent;
        core.m_bInverse = inverse;
    }
};

} // namespace calc::test
