// The thirteen figures of one trade, as the calculator holds them.
#pragma once

namespace calc {

// After a reading, m_dLots holds units (lots x size of lot), except right after
// a lots calculation, which gives lots.
struct TradeFigures {
    double m_dLeverage = 0.0;
    double m_dLots = 0.0;
    double m_dOpenPos = 0.0;
    double m_dStopLoss = 0.0;
    double m_dTakeProfit = 0.0;
    double m_dLoss = 0.0;
    double m_dProfit = 0.0;
    double m_dCoefficient = 0.0;
    double m_dCommission = 0.0;
    double m_dSwap = 0.0;
    int m_nDays = 0;
    int m_nPipsCoeff = 10000;
    int m_nSizeOfLot = 1000;

    bool operator==(const TradeFigures&) const = default;
};

} // namespace calc
