// An in-memory form for the core's tests and fuzz targets: it holds the
// texts, states and fonts of the fields by id and records every effect the
// core has on it, in order, in `log`.
#pragma once

#include "calc/CalcCore.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace calc::test {

inline std::string FontName(FieldFont font)
{
    switch (font) {
    case FieldFont::SystemFont: return "system";
    case FieldFont::Field: return "field";
    case FieldFont::Result: return "result";
    }
    return "bad";
}

class FakeForm : public ICalcForm {
  public:
    std::map<int, std::string> texts;
    std::map<int, bool> enabled;
    std::map<int, bool> readOnly;
    std::map<int, FieldFont> fonts;

    // Every effect, e.g. "text 1013 ?", "sel 1015 2 3", "scroll 1015",
    // "focus 1015", "box BUY Error|Take Profit must ...", "cursor 1027",
    // "font 1016 field", "enable 1014 0", "readonly 1016 1",
    // "direction 0 1", "version", "panel".
    std::vector<std::string> log;

    // Ids the form has no field for: SetFocus fails on them.
    std::set<int> missing;
    // The last selection made and the field last given the focus (0: none).
    int selId = 0;
    int selStart = -2;
    int selEnd = -2;
    int focus = 0;

    bool panelHidden = true;
    int panelShown = 0;
    std::deque<int> versionAnswers;
    int versionAsked = 0;

    std::string Text(int id) const
    {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    // The log entries that start with a given word.
    std::vector<std::string> Effects(const std::string& word) const
    {
        std::vector<std::string> out;
        for (const auto& entry : log)
            if (entry.compare(0, word.size() + 1, word + " ") == 0 || entry == word)
                out.push_back(entry);
        return out;
    }

    std::string GetFieldText(int id) const override { return Text(id); }
    void SetFieldText(int id, const std::string& text) override
    {
        texts[id] = text;
        log.push_back("text " + std::to_string(id) + " " + text);
    }
    void SetSel(int id, int start, int end) override
    {
        selId = id;
        selStart = start;
        selEnd = end;
        log.push_back("sel " + std::to_string(id) + " " + std::to_string(start) + " " +
                      std::to_string(end));
    }
    void ScrollCaret(int id) override { log.push_back("scroll " + std::to_string(id)); }
    bool SetFocus(int id) override
    {
        if (missing.count(id) != 0)
            return false;
        focus = id;
        log.push_back("focus " + std::to_string(id));
        return true;
    }
    void MessageBoxOk(const std::string& text, const std::string& caption) override
    {
        log.push_back("box " + caption + "|" + text);
    }
    void MoveCursorToControl(int id) override { log.push_back("cursor " + std::to_string(id)); }
    void EnableField(int id, bool enable) override
    {
        enabled[id] = enable;
        log.push_back("enable " + std::to_string(id) + (enable ? " 1" : " 0"));
    }
    void SetReadOnly(int id, bool ro) override
    {
        readOnly[id] = ro;
        log.push_back("readonly " + std::to_string(id) + (ro ? " 1" : " 0"));
    }
    void SetFieldFont(int id, FieldFont font) override
    {
        fonts[id] = font;
        log.push_back("font " + std::to_string(id) + " " + FontName(font));
    }
    void ShowDirection(int nBuy, int nSell) override
    {
        log.push_back("direction " + std::to_string(nBuy) + " " + std::to_string(nSell));
    }
    int RunVersionBox() override
    {
        ++versionAsked;
        log.push_back("version");
        if (versionAnswers.empty())
            return VERSION_NONE;
        const int answer = versionAnswers.front();
        versionAnswers.pop_front();
        return answer;
    }
    bool IsPanelHidden() const override { return panelHidden; }
    void ShowHiddenPanel() override
    {
        ++panelShown;
        panelHidden = false;
        log.push_back("panel");
    }
};

// One entry of FakeForm::log: the word, the field's id and what follows.
inline std::string Effect(const std::string& word, int id, const std::string& rest = {})
{
    std::string entry = word + " " + std::to_string(id);
    // A text entry keeps its separator even for an empty text.
    if (!rest.empty() || word == "text")
        entry += " " + rest;
    return entry;
}

using FieldTexts = std::vector<std::pair<int, std::string>>;

// A buy with leverage 100, 1 lot of 1000, open 1.2000, stop loss 1.1950,
// take profit 1.2100, loss 500, profit 1000, coefficient 1 and no costs.
inline FieldTexts BaseTexts()
{
    return {
        {IDC_LEVERAGE, "100"},
        {IDC_LOTS, "1"},
        {IDC_OPENPOS, "1.2000"},
        {IDC_STOPLOSS, "1.1950"},
        {IDC_TAKEPROFIT, "1.2100"},
        {IDC_LOSS, "500"},
        {IDC_PROFIT, "1000"},
        {IDC_COEFFICIENT, "1"},
        {IDC_COMMISSION, "0"},
        {IDC_SWAP, "0"},
        {IDC_DAYS, "0"},
        {IDC_PIPS_COEFF, "10000"},
        {IDC_SIZE_OF_LOT, "1000"},
    };
}

inline void SetTexts(FakeForm& form, const FieldTexts& texts)
{
    for (const auto& [id, text] : texts)
        form.texts[id] = text;
}

} // namespace calc::test
