// The program's own texts in the reader's language, for the plain C++ parts
// that build sentences (messages about files, the calculator's errors) and
// know nothing of the window system.
//
// A text is written in English at its source, wrapped in QV_TR(context,
// text); the catalogues (i18n/quorvane_<lang>.ts) give it in each language.
// Until the window layer installs a translator (i18n/Language.h), and in
// English, every text stays exactly as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogues without translating it, where the text is
// kept as data and translated where it is shown (with the same context).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace i18n {

// Translates `source` (UTF-8) of `context`; returns `source` when there is no
// translation.
using TranslateFn = std::string (*)(const char* context, const char* source);
void SetTranslator(TranslateFn fn);
std::string Tr(const char* context, const char* source);

// `pattern` with each %1 ... %9 replaced by the argument of that number, in
// one pass: a replacement is never searched again, so a file name holding
// "%2" stays as it is. A % not followed by the number of an argument stays.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace i18n

// A text of the catalogues, translated now. (The catalogue tool reads it as it
// reads QT_TRANSLATE_NOOP: context, then the English text.)
#define QV_TR(context, text) ::i18n::Tr(context, text)
