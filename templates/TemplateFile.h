// The template file "template.dat": every template line followed by CR LF.
// Reading also takes lines ended by LF alone (what Linux editors write).
#pragma once

#include "storage/ContentDigest.h"
#include "templates/TemplateLine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tmpl {

// The three default templates, 226 bytes, each line ended by CR LF.
extern const std::string_view kDefaultTemplates;

// The largest template file that is read: 256 MiB, more than three million
// templates of the defaults' length. A larger file is not a template file.
inline constexpr std::uint64_t kTemplateFileSizeLimit = std::uint64_t{256} << 20;

// Splits a file's text into its lines: every segment ended by LF is one line,
// without the LF and without one CR right before it; empty lines are kept, in
// order; text after the last LF is ignored; the text ends at its first zero
// byte. False, and an empty list, when the text holds no LF at all.
bool ParseTemplateText(std::string_view text, TemplateList& list);
// The file's text for a list: every line followed by CR LF.
std::string TemplateFileText(const TemplateList& list);

// The digest of TemplateFileText(list), without building that text.
storage::ContentDigest ListDigest(const TemplateList& list);

enum class LoadStatus {
    Loaded,       // the file was read and held at least one template
    Created,      // the file was missing and has been created with the defaults
    CreateFailed, // the file was missing and could not be created: defaults for this run
    Unreadable,   // something is at the path but could not be read as a file
    TooLarge,     // the file is larger than kTemplateFileSizeLimit
    NoTemplate,   // the file was read but holds no template line (0 bytes, no LF, ...)
    NotText,      // a zero byte stands between its lines: binary data, or a file damaged inside
};

// One reading of the file, without creating it.
struct TemplateFileRead {
    LoadStatus status = LoadStatus::Unreadable; // never Created or CreateFailed
    bool missing = false;                       // nothing at the path
    storage::ContentDigest digest;              // of the bytes read (Loaded, NoTemplate, NotText)
    // Bytes that no line of the list holds: text after the last line end, or
    // from a zero byte on. Writing the list back would lose them.
    bool dropsBytes = false;
    std::string error; // why the file cannot be used (Unreadable, TooLarge, NotText)
};
// Reads the file into `list` in pieces, never holding the whole text: only
// a regular file is read, without waiting on anything that is not one. The
// list is left empty when the file cannot be used.
TemplateFileRead ReadTemplateFile(const std::string& path, TemplateList& list);

// The first run's file, found missing: created with kDefaultTemplates
// (atomically), and the list holds the defaults whether or not that worked.
// Created or CreateFailed (and `error`, when given, says why).
LoadStatus CreateDefaultTemplates(const std::string& path, TemplateList& list,
                                  std::string* error = nullptr);
// Replaces the file atomically (temporary file in the same folder, flushed,
// renamed over the old one). False when nothing was written; `error` then
// says why. A list holding a line with LF or a zero byte is refused (that
// line would not be read back as it is).
bool SaveTemplates(const std::string& path, const TemplateList& list, std::string* error = nullptr);

} // namespace tmpl
