// Control ids of the calculator window (dialog 102) and of the more-settings
// panel (dialog 132), and the calculation modes.
#pragma once

namespace calc {

// Calculation modes: the figure that "Result" computes.
enum CalcMode : int {
    MODE_UNIVERSAL = 0,
    MODE_LEVERAGE_BY_PROFIT = 1,
    MODE_LEVERAGE_BY_LOSS = 2,
    MODE_OPEN_BY_PROFIT = 3,
    MODE_OPEN_BY_LOSS = 4,
    MODE_STOP_LOSS = 5,
    MODE_TAKE_PROFIT = 6,
    MODE_LOTS_BY_PROFIT = 7,
    MODE_LOTS_BY_LOSS = 8,
    MODE_LOSS = 9,
    MODE_PROFIT = 10,
    MODE_NONE = 11,
};

// Main window, dialog 102.
inline constexpr int IDC_RESULT = 1001;
inline constexpr int IDC_MODE_LOTS = 1002;
inline constexpr int IDC_MODE_OPENPOS = 1003;
inline constexpr int IDC_MODE_STOPLOSS = 1004;
inline constexpr int IDC_MODE_TAKEPROFIT = 1005;
inline constexpr int IDC_MODE_LOSS = 1006;
inline constexpr int IDC_MODE_PROFIT = 1007;
inline constexpr int IDC_MODE_LEVERAGE = 1008;
inline constexpr int IDC_MODE_UNIVERSAL = 1009;
inline constexpr int IDC_STOPLOSS = 1014;
inline constexpr int IDC_OPENPOS = 1015;
inline constexpr int IDC_LEVERAGE = 1016;
inline constexpr int IDC_TAKEPROFIT = 1017;
inline constexpr int IDC_LOTS = 1018;
inline constexpr int IDC_LOSS = 1019;
inline constexpr int IDC_PROFIT = 1020;
inline constexpr int IDC_TOP = 1021;
inline constexpr int IDC_MORE = 1022;
inline constexpr int IDC_TEMPLATE = 1023;
inline constexpr int IDC_BUY = 1026;
inline constexpr int IDC_SELL = 1027;
inline constexpr int IDC_CLEAR = 1065;
inline constexpr int IDC_SAVE = 1069;

// More-settings panel, dialog 132.
inline constexpr int IDC_COMMISSION = 1011;
inline constexpr int IDC_SWAP = 1012;
inline constexpr int IDC_DAYS = 1013;
inline constexpr int IDC_COEFFICIENT = 1024;
inline constexpr int IDC_PROFIT_PIPS = 1028;
inline constexpr int IDC_ONE_PIP = 1029;
inline constexpr int IDC_PROFIT_LOSS = 1030;
inline constexpr int IDC_LOSS_PIPS = 1031;
inline constexpr int IDC_COMMENTS = 1032;
inline constexpr int IDC_PIPS_COEFF = 1045;
inline constexpr int IDC_SIZE_OF_LOT = 1046;

// "Version calculate", dialog 131.
inline constexpr int IDC_PROFIT_VERSION = 1033;
inline constexpr int IDC_LOSS_VERSION = 1034;

// The six panel inputs: a failing check on one of them opens a hidden panel.
inline constexpr bool IsPanelInput(int id)
{
    return id == IDC_COMMISSION || id == IDC_SWAP || id == IDC_DAYS || id == IDC_COEFFICIENT ||
           id == IDC_PIPS_COEFF || id == IDC_SIZE_OF_LOT;
}

} // namespace calc
