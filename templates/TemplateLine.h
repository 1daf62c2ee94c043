// One template as one line of text: the name, then ten figure texts, each
// followed by "|". Lines are bytes as the file holds them, never converted.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tmpl {

using TemplateList = std::vector<std::string>;
using TemplateFigures = std::array<std::string, 10>;

// Control ids of the ten figures, in line order: leverage, lots, loss, profit,
// coefficient, commission, swap, days, pips coefficient, size of lot.
inline constexpr std::array<int, 10> kTemplateFieldIds = {1016, 1018, 1019, 1020, 1024,
                                                          1011, 1012, 1013, 1045, 1046};

std::string GetTemplateName(const std::string& line);
// The same name as a view into `line`.
std::string_view TemplateNameView(std::string_view line);
// Figures found in line order (up to ten); true when all ten were found.
bool SplitTemplateFigures(const std::string& line, std::vector<std::string>& figures);
std::string ComposeTemplateLine(const std::string& name, const TemplateFigures& figures);
// What follows the eleventh "|" (the one after the tenth figure): fields a
// line may hold beyond the ten, and the line's end after its last "|". An
// edit of the template keeps it as it was read. Empty when there is no
// eleventh "|".
std::string_view TemplateLineRest(std::string_view line);
// How many figures the line holds closed by their "|" (0 to 10).
std::size_t ClosedFigureCount(std::string_view line);
// What follows the line's last closed figure (or its name): for a line of ten
// figures TemplateLineRest; for a shorter one the text after its last "|", a
// figure without its closing "|" as a cut line has it. Empty when the line
// holds no "|" (it is all name).
std::string_view TemplateLineTail(std::string_view line);
// A name or figure that the line format can hold and the file gives back as
// it is: no "|", LF or zero byte.
bool IsStorableTemplatePart(std::string_view part);
// A checked ComposeTemplateLine: false (and `line` untouched) when the name or
// a figure cannot be stored (see IsStorableTemplatePart), so no stored line
// ever has its parts shifted.
bool TryComposeTemplateLine(const std::string& name, const TemplateFigures& figures,
                            std::string& line);

} // namespace tmpl
