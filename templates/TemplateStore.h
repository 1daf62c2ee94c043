// Templates as plain text: the template line, the template file
// "template.dat", and the process-wide template list with its chosen index.
// No window code here; the combo boxes and dialogs sit on top of it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tmpl {

using TemplateList = std::vector<std::string>;
using TemplateFigures = std::array<std::string, 10>;

// The three default templates, 226 bytes, each line ended by CR LF.
extern const std::string_view kDefaultTemplates;

// Control ids of the ten figures, in line order: leverage, lots, loss, profit,
// coefficient, commission, swap, days, pips coefficient, size of lot.
inline constexpr std::array<int, 10> kTemplateFieldIds = {1016, 1018, 1019, 1020, 1024,
                                                          1011, 1012, 1013, 1045, 1046};

// --- The template line -----------------------------------------------------
std::string GetTemplateName(const std::string& line);
// The same name as a view into `line`.
std::string_view TemplateNameView(std::string_view line);
// Figures found in line order (up to ten); true when all ten were found.
bool SplitTemplateFigures(const std::string& line, std::vector<std::string>& figures);
std::string ComposeTemplateLine(const std::string& name, const TemplateFigures& figures);
// A name or figure that the line format can hold: no "|", CR, LF or zero byte.
bool IsStorableTemplatePart(std::string_view part);

// --- The template file -----------------------------------------------------
// Splits a file's text into its lines: every segment ended by CR LF is one
// line, empty ones included, in order; text after the last CR LF is ignored;
// the text ends at its first zero byte. False, and an empty list, when the
// text holds no CR LF at all.
bool ParseTemplateText(std::string_view text, TemplateList& list);
// The file's text for a list: every line followed by CR LF.
std::string TemplateFileText(const TemplateList& list);

enum class LoadStatus {
    Loaded,       // the file was read and held at least one template
    Created,      // the file was missing and has been created with the defaults
    CreateFailed, // the file was missing and could not be created: defaults for this run
    Unreadable,   // the file exists but could not be read
    NoTemplate,   // the file was read but holds no template line (0 bytes, LF-only, ...)
};
// Reads the whole file into `list` (no size limit). A missing file is created
// with kDefaultTemplates (atomically) and the list holds the defaults, also
// when the creation failed. An existing file is never written here; when it
// cannot be read, or holds no template line, the list is left empty.
LoadStatus LoadTemplates(const std::string& path, TemplateList& list);
// Replaces the file atomically (temporary file in the same folder, flushed,
// renamed over the old one). False when nothing was written; `error` then
// says why. A list holding a line with CR LF or a zero byte is refused (that
// line would not be read back as it is, and a zero byte would hide every
// later line).
bool SaveTemplates(const std::string& path, const TemplateList& list, std::string* error = nullptr);

// A checked ComposeTemplateLine: false (and `line` untouched) when the name or
// a figure cannot be stored (see IsStorableTemplatePart), so no stored line
// ever has its parts shifted.
bool TryComposeTemplateLine(const std::string& name, const TemplateFigures& figures,
                            std::string& line);

// --- The template file for one run of the calculator -------------------------
// What start-up found, kept until the close writes the file back.
struct TemplateSession {
    LoadStatus status = LoadStatus::Loaded;
    // The file exists but the list does not hold all of it, so the close must
    // not simply overwrite it (see SaveTemplatesForSession). Set when the file
    // could not be read or holds no template line (status Unreadable or
    // NoTemplate: the run works on the default templates), and when a file
    // that did load holds bytes no template line keeps (status Loaded: text
    // after the last CR LF, or after a zero byte).
    bool fileProtected = false;
    // For a protected file, the list as start-up left it, to tell whether the
    // user changed anything (empty otherwise: nothing compares with it).
    TemplateList loaded;
};
// Fills g_arrTemplates from the file (a missing one is created with the
// defaults). An existing file that cannot be read or holds no template gives
// the default templates for this run and is marked protected; a file that
// loaded but holds bytes no line keeps is marked protected too. For a
// protected file the result's `loaded` is the list start-up ended with.
TemplateSession LoadTemplatesForSession(const std::string& path);
// Writes g_arrTemplates at close. A protected file is left untouched when the
// templates were not changed; when they were, the old file is first copied to
// the first free name of "<file>.bak", "<file>.bak.1", "<file>.bak.2", ... and
// only then replaced; when that copy cannot be made (for instance the file
// still cannot be read) nothing is written. False when the templates were not
// written (error says why); true also when nothing needed writing.
bool SaveTemplatesForSession(const std::string& path, const TemplateSession& session,
                             std::string* error = nullptr);

// --- The process-wide template list ----------------------------------------
extern TemplateList g_arrTemplates;
extern int g_nTemplate;
extern TemplateList g_arrTemplatesBackup;
extern bool g_bCloneTemplate;

// Empties the list and the backup, index 0, clone flag false (tests, start-up).
void ResetTemplateGlobals();

void AppendTemplate(const std::string& line);
// Does nothing when `index` names no template.
void ReplaceTemplate(int index, const std::string& line);
// Removes the chosen template (the index brought into the list first) and
// steps the index down unless it is 0; false (and nothing changed) when fewer
// than two templates are left.
bool DeleteTemplate();
void BackupTemplates();
// The list becomes the backup again; an index the shorter list no longer
// holds is brought back as ClampTemplateIndex does.
void RestoreTemplates();
// Sets g_nTemplate; an index outside the list is brought back as
// ClampTemplateIndex does.
void ChooseTemplate(int index);
// Brings g_nTemplate back into the list: an index past the end chooses the
// last template, a negative one the first. Returns the index.
int ClampTemplateIndex();

} // namespace tmpl
