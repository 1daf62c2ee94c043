// Fuzzes the template file splitter and the template line operations.
//
// Checks, for any bytes:
//  - ParseTemplateText is true exactly when the text (up to its first zero
//    byte) holds a CR LF, and an empty list goes with false;
//  - no line holds CR LF or a zero byte, and writing the lines back with CR LF
//    gives the text up to and including its last CR LF, which splits into the
//    same lines again;
//  - for every line: the name is the text before the first "|" (all of it when
//    there is none), the split finds at most ten figures, none holding "|",
//    and when all ten were found and are storable, composing them with the
//    name gives the line up to its eleventh "|";
//  - name and ten figures cut from the input at 0x1F bytes compose to a line
//    that gives them back exactly, whenever TryComposeTemplateLine takes them.
#include "templates/TemplateStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckLine(const std::string& line)
{
    const std::string name = tmpl::GetTemplateName(line);
    const std::size_t bar = line.find('|');
    Check(name == line.substr(0, bar));

    std::vector<std::string> figures;
    const bool allTen = tmpl::SplitTemplateFigures(line, figures);
    Check(figures.size() <= 10);
    Check(allTen == (figures.size() == 10));
    for (const std::string& f : figures) {
        Check(f.find('|') == std::string::npos);
    }
    if (!allTen || !tmpl::IsStorableTemplatePart(name)) {
        return;
    }
    tmpl::TemplateFigures ten;
    for (std::size_t i = 0; i < 10; ++i) {
        ten[i] = figures[i];
    }
    std::string composed;
    if (tmpl::TryComposeTemplateLine(name, ten, composed)) {
        Check(line.compare(0, composed.size(), composed) == 0);
        Check(composed == tmpl::ComposeTemplateLine(name, ten));
    }
}

void CheckParts(std::string_view data)
{
    std::string name;
    tmpl::TemplateFigures figures;
    std::size_t part = 0;
    for (const char c : data) {
        if (c == '\x1f') {
            if (++part > 10) {
                break;
            }
            continue;
        }
        (part == 0 ? name : figures[part - 1]) += c;
    }
    std::string line = "untouched";
    const bool storable = tmpl::TryComposeTemplateLine(name, figures, line);
    bool expected = tmpl::IsStorableTemplatePart(name);
    for (const std::string& f : figures) {
        expected = expected && tmpl::IsStorableTemplatePart(f);
    }
    Check(storable == expected);
    if (!storable) {
        Check(line == "untouched");
        return;
    }
    Check(tmpl::GetTemplateName(line) == name);
    std::vector<std::string> back;
    Check(tmpl::SplitTemplateFigures(line, back));
    Check(back == std::vector<std::string>(figures.begin(), figures.end()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view text = input.substr(0, input.find('\0'));

    tmpl::TemplateList lines = {"left over"};
    const bool any = tmpl::ParseTemplateText(input, lines);
    const std::size_t lastEnd = text.rfind("\r\n");
    Check(any == (lastEnd != std::string_view::npos));
    if (!any) {
        Check(lines.empty());
    } else {
        const std::string written = tmpl::TemplateFileText(lines);
        Check(written == text.substr(0, lastEnd + 2));
        tmpl::TemplateList again;
        Check(tmpl::ParseTemplateText(written, again));
        Check(again == lines);
    }
    for (const std::string& line : lines) {
        Check(line.find("\r\n") == std::string::npos);
        Check(line.find('\0') == std::string::npos);
        CheckLine(line);
    }
    CheckLine(std::string(text));
    CheckParts(input);
    return 0;
}
