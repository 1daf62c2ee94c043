// Reaches into a calculator core for the tests and the fuzz targets: puts it
// into a given state without going through the form, reads what it holds, and
// runs the single steps of its commands, which are private to the core.
#pragma once

#include "calc/CalcCore.h"

#include <string>

namespace calc::test {

struct CoreProbe {
    // --- State -------------------------------------------------------------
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
    static const TradeFigures& Figures(const CCalculatorCore& core) { return core.Figures(); }
    static int LastMode(const CCalculatorCore& core) { return core.m_nLastMode; }
    static bool PercentMarked(const CCalculatorCore& core) { return core.m_bPercent; }
    static bool InverseMarked(const CCalculatorCore& core) { return core.m_bInverse; }

    // --- Steps of the commands ---------------------------------------------
    static bool FindMissingFigure(const CCalculatorCore& core, int& mode)
    {
        return core.FindMissingFigure(mode);
    }
    static bool ReadInputs(CCalculatorCore& core, int mode) { return core.ReadInputs(mode); }
    static bool CheckNumber(CCalculatorCore& core, std::string& text, int id)
    {
        return core.CheckNumber(text, id);
    }
    static bool Calculate(CCalculatorCore& core, int mode) { return core.Calculate(mode); }
    static void ShowResult(CCalculatorCore& core, double value, int id)
    {
        core.ShowResult(value, id);
    }
    static void ShowDerivedFigures(CCalculatorCore& core, int mode)
    {
        core.ShowDerivedFigures(mode);
    }
    static void PointAtDirection(CCalculatorCore& core, int which) { core.PointAtDirection(which); }
    static bool SelectField(CCalculatorCore& core, int id) { return core.SelectField(id); }
    static void EnterMode(CCalculatorCore& core, int mode) { core.EnterMode(mode); }
    static void SetFieldStates(CCalculatorCore& core, int mode) { core.SetFieldStates(mode); }
};

} // namespace calc::test
