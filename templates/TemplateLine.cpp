/*
 * Reads and builds template lines by counting "|" bars: the first bar closes the name and each
 * later one closes a figure, so a full line has eleven bars. Splitting, the rest after the
 * eleventh bar, the closed-figure count and the tail all scan for bars from the left. Composing
 * appends a bar after the name and after every figure, and the checked form refuses parts holding
 * a bar, LF or zero byte, so a later read splits the line at the same places.
 */
#include "templates/TemplateLine.h"

namespace tmpl {

namespace {
constexpr char kSeparator = '|';
} // namespace

std::string GetTemplateName(const std::string& line)
{
    return std::string(TemplateNameView(line));
}

std::string_view TemplateNameView(std::string_view line)
{
    // A line without any "|" is all name (and has no figures).
    return line.substr(0, line.find(kSeparator));
}

bool SplitTemplateFigures(const std::string& line, std::vector<std::string>& figures)
{
    figures.clear();
    std::size_t p = line.find(kSeparator);
    if (p == std::string::npos) {
        return false;
    }
    // Each figure counts only with its closing bar: "A|1|2|" yields "1" and "2", then finds no
    // third bar and returns false.
    for (int i = 0; i < 10; ++i) {
        const std::size_t start = p + 1;
        if (start > line.size()) {
            break;
        }
        const std::size_t end = line.find(kSeparator, start);
        if (end == std::string::npos) {
            break;
        }
        figures.push_back(line.substr(start, end - start));
        p = end;
    }
    return figures.size() == 10;
}

std::string ComposeTemplateLine(const std::string& name, const TemplateFigures& figures)
{
    std::string line = name;
    line += kSeparator;
    for (const std::string& figure : figures) {
        line += figure;
        line += kSeparator;
    }
    return line;
}

std::string_view TemplateLineRest(std::string_view line)
{
    std::size_t start = 0;
    for (int bar = 0; bar < 11; ++bar) {
        const std::size_t p = line.find(kSeparator, start);
        if (p == std::string_view::npos) {
            return {};
        }
        start = p + 1;
    }
    return line.substr(start);
}

namespace {

// The positions just after the first bars of the line, up to eleven.
std::size_t BarsFound(std::string_view line, std::size_t& after)
{
    std::size_t bars = 0;
    after = 0;
    for (std::size_t start = 0; bars < 11; ++bars) {
        const std::size_t p = line.find(kSeparator, start);
        if (p == std::string_view::npos) {
            break;
        }
        start = p + 1;
        after = start;
    }
    return bars;
}

} // namespace

std::size_t ClosedFigureCount(std::string_view line)
{
    std::size_t after = 0;
    const std::size_t bars = BarsFound(line, after);
    // The first bar closes the name, not a figure: "N|1|2" has two bars, so one closed figure, and
    // its tail is "2".
    return bars == 0 ? 0 : bars - 1;
}

std::string_view TemplateLineTail(std::string_view line)
{
    std::size_t after = 0;
    return BarsFound(line, after) == 0 ? std::string_view() : line.substr(after);
}

bool IsStorableTemplatePart(std::string_view part)
{
    // The explicit length 3 keeps the zero byte in the searched set.
    return part.find_first_of(std::string_view("|\n\0", 3)) == std::string_view::npos;
}

bool TryComposeTemplateLine(const std::string& name, const TemplateFigures& figures,
                            std::string& line)
{
    if (!IsStorableTemplatePart(name)) {
        return false;
    }
    for (const std::string& figure : figures) {
        if (!IsStorableTemplatePart(figure)) {
            return false;
        }
    }
    line = ComposeTemplateLine(name, figures);
    return true;
}

} // namespace tmpl
