/*
 * Keeps one process-wide translation function, set by SetTranslator and called by Tr, which
 * returns the source text itself while none is set; Arg fills numbered places in a single
 * left-to-right pass.
 */
#include "Text.h"

#include <vector>

namespace i18n {

namespace {
// Null until SetTranslator is given a function; Unload in Language.cpp sets it back to null.
TranslateFn g_translate = nullptr;
} // namespace

void SetTranslator(TranslateFn fn)
{
    g_translate = fn;
}

std::string Tr(const char* context, const char* source)
{
    return g_translate ? g_translate(context, source) : std::string(source);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> list(args);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // "%2" gives n = 1, the second argument; "%0" and a trailing "%" are copied as
            // written.
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With too few arguments the "%" is copied here and its digit on the next pass, so
            // "%3" stays "%3".
            if (n < list.size()) {
                text += list[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace i18n
