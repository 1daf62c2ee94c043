// libFuzzer target: any bytes as the text of any calculator input field go
// through CheckNumber and the conversions, then through a whole Result
// press. The field is picked by the first byte; the second picks the mode
// (its value modulo 11) and the direction (a sell when the value divided by
// 11 is odd), so both sides of every formula are reached.
#include "calc/CalcCore.h"
#include "calc/NumberText.h"
#include "calc/Trade.h"
#include "calc/testing/CoreProbe.h"
#include "calc/testing/FakeForm.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace calc;

using test::CoreProbe;
using test::FakeForm;

const int kFields[] = {IDC_LEVERAGE,   IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS,
                       IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT,  IDC_COEFFICIENT,
                       IDC_COMMISSION, IDC_SWAP, IDC_DAYS,    IDC_PIPS_COEFF,
                       IDC_SIZE_OF_LOT};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsCleanByte(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

void CheckOneField(int id, const std::string& input)
{
    FakeForm form;
    form.texts[id] = input;
    CCalculatorCore core(form);
    std::string text = input;
    if (CoreProbe::CheckNumber(core, text, id)) {
        Require(!text.empty() && text.size() <= input.size());
        for (const char c : text)
            Require(IsCleanByte(c));
        Require(form.focus == 0 && form.selStart == -2);
        const double d = ParseDecimal(text);
        Require(!std::isnan(d));
        (void)ParseInteger(text);
        (void)FormatFixed(d, 5);
    } else {
        Require(form.focus == id);
        if (form.selEnd == -1) {
            Require(form.selStart == 0 && form.texts[id] == "?");
        } else {
            Require(form.selStart >= 0 && form.selEnd == form.selStart + 1);
            Require(static_cast<std::size_t>(form.selStart) < input.size());
            Require(form.texts[id] == input);
        }
        Require(form.panelHidden == !IsPanelInput(id));
    }
}

void PressResult(int id, int mode, bool sell, const std::string& input)
{
    FakeForm form;
    form.texts = {{IDC_LEVERAGE, "100"},    {IDC_LOTS, "1"},          {IDC_OPENPOS, "1.2"},
                  {IDC_STOPLOSS, "1.195"},  {IDC_TAKEPROFIT, "1.21"}, {IDC_LOSS, "500"},
                  {IDC_PROFIT, ""},         {IDC_COEFFICIENT, "1"},   {IDC_COMMISSION, "0"},
                  {IDC_SWAP, "0"},          {IDC_DAYS, "0"},          {IDC_PIPS_COEFF, "10000"},
                  {IDC_SIZE_OF_LOT, "1000"}};
    // A sell has its stop loss above and its take profit below the open price.
    if (sell) {
        form.texts[IDC_STOPLOSS] = "1.205";
        form.texts[IDC_TAKEPROFIT] = "1.19";
    }
    form.texts[id] = input;
    CCalculatorCore core(form);
    CoreProbe::EnterMode(core, mode);
    if (sell)
        core.OnSell();
    Require(core.IsBuy() == !sell);
    form.log.clear();
    core.OnResult();
    // A direction error shows its box and points at the other direction.
    const auto boxes = form.Effects("box");
    Require(boxes.size() <= 1);
    if (!boxes.empty()) {
        const char* caption = sell ? "box SELL Error|" : "box BUY Error|";
        Require(boxes[0].rfind(caption, 0) == 0);
        Require(form.Effects("cursor") ==
                std::vector<std::string>{sell ? "cursor 1026" : "cursor 1027"});
        // In a single mode the figures are left as read, so the formulas
        // alone give the same error on them.
        if (mode != MODE_UNIVERSAL) {
            const FormulaOutcome again = ComputeFigure(CoreProbe::Figures(core), mode, !sell);
            Require(again.error != DirectionError::None);
            Require(boxes[0] == std::string("box ") + DirectionErrorCaption(again.error) + "|" +
                                    DirectionErrorText(again.error));
        }
    }
    for (const int field : kFields) {
        const std::string& t = form.texts[field];
        if (field != id)
            Require(t.find_first_not_of("0123456789+-.?/% ,") == std::string::npos);
    }
}

// The formulas on their own, on figures built from the text: an error only
// in the modes that check the direction, naming the price of the mode's
// side; nothing at all outside the ten calculation modes.
void ComputeDirect(int id, int mode, bool sell, const std::string& input)
{
    std::string text = input;
    bool percent = false;
    bool inverse = false;
    std::size_t badPos = 0;
    if (CleanNumberText(text, id, percent, inverse, badPos) != CleanResult::Ok)
        return;
    TradeFigures f;
    f.m_dLeverage = 100.0;
    f.m_dLots = 1000.0;
    f.m_dOpenPos = 1.2;
    f.m_dStopLoss = sell ? 1.205 : 1.195;
    f.m_dTakeProfit = sell ? 1.19 : 1.21;
    f.m_dLoss = 500.0;
    f.m_dProfit = 1000.0;
    f.m_dCoefficient = 1.0;
    const double value = ParseDecimal(text);
    for (std::size_t i = 0; i < std::size(kMainFieldsInReadingOrder); ++i)
        if (kMainFieldsInReadingOrder[i] == id)
            f.*kMainFiguresInReadingOrder[i] = value;
    const FormulaOutcome out = ComputeFigure(f, mode, !sell);
    const ModeInfo* info = FindMode(mode);
    if (info == nullptr || info->figure == nullptr) {
        Require(out.error == DirectionError::None && out.value == 0.0);
        return;
    }
    if (out.error == DirectionError::None)
        return;
    Require(info->checked);
    Require(DirectionErrorField(out.error) ==
            (info->side == Side::Profit ? IDC_TAKEPROFIT : IDC_STOPLOSS));
    Require(DirectionErrorPointsAt(out.error) == (sell ? 0 : 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int id = kFields[data[0] % (sizeof(kFields) / sizeof(kFields[0]))];
    const int mode = data[1] % 11;
    const bool sell = (data[1] / 11) % 2 != 0;
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckOneField(id, input);
    PressResult(id, mode, sell, input);
    ComputeDirect(id, mode, sell, input);
    return 0;
}
