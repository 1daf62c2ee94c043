// libFuzzer target: any bytes as the text of any calculator input field go
// through CheckNumber and the conversions, then through a whole Result
// press. The field is picked by the first byte, the mode by the second.
#include "calc/CalcCore.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace calc;

class FuzzForm : public ICalcForm {
  public:
    std::map<int, std::string> texts;
    int selStart = -2;
    int selEnd = -2;
    int focus = 0;
    bool panelHidden = true;

    std::string GetFieldText(int id) const override
    {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    void SetFieldText(int id, const std::string& text) override { texts[id] = text; }
    void SetSel(int, int start, int end) override
    {
        selStart = start;
        selEnd = end;
    }
    void ScrollCaret(int) override {}
    void SetFocus(int id) override { focus = id; }
    void MessageBoxOk(const std::string&, const std::string&) override {}
    void MoveCursorToControl(int) override {}
    void EnableField(int, bool) override {}
    void SetReadOnly(int, bool) override {}
    void SetFieldFont(int, FieldFont) override {}
    void ShowDirection(int, int) override {}
    int RunVersionBox() override { return VERSION_NONE; }
    bool IsPanelHidden() const override { return panelHidden; }
    void ShowHiddenPanel() override { panelHidden = false; }
};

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
    FuzzForm form;
    form.texts[id] = input;
    CCalculatorCore core(form);
    std::string text = input;
    if (core.CheckNumber(text, id)) {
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

void PressResult(int id, int mode, const std::string& input)
{
    FuzzForm form;
    form.texts = {{IDC_LEVERAGE, "100"},    {IDC_LOTS, "1"},          {IDC_OPENPOS, "1.2"},
                  {IDC_STOPLOSS, "1.195"},  {IDC_TAKEPROFIT, "1.21"}, {IDC_LOSS, "500"},
                  {IDC_PROFIT, ""},         {IDC_COEFFICIENT, "1"},   {IDC_COMMISSION, "0"},
                  {IDC_SWAP, "0"},          {IDC_DAYS, "0"},          {IDC_PIPS_COEFF, "10000"},
                  {IDC_SIZE_OF_LOT, "1000"}};
    form.texts[id] = input;
    CCalculatorCore core(form);
    core.m_nMode = mode;
    core.OnResult();
    for (const int field : kFields) {
        const std::string& t = form.texts[field];
        if (field != id)
            Require(t.find_first_not_of("0123456789+-.?/% ,") == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int id = kFields[data[0] % (sizeof(kFields) / sizeof(kFields[0]))];
    const int mode = data[1] % 11;
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckOneField(id, input);
    PressResult(id, mode, input);
    return 0;
}
