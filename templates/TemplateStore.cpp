#include "templates/TemplateStore.h"

#include "storage/FileIo.h"

#include <string>

namespace tmpl {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr char kSeparator = '|';

// Copies the old file's bytes to the first free name of "<path>.bak",
// "<path>.bak.1", "<path>.bak.2", ...; never replaces an existing file.
bool KeepBackupCopy(const std::string& path, std::string_view bytes, std::string* error)
{
    for (long long n = 0; n < 100000; ++n) {
        std::string name = path + ".bak";
        if (n > 0) {
            name += '.';
            name += storage::IntText(n);
        }
        std::string createError;
        switch (storage::CreateNewFile(name, bytes, &createError)) {
        case storage::CreateOutcome::Created: return true;
        case storage::CreateOutcome::Exists: break;
        case storage::CreateOutcome::Failed:
            if (error != nullptr) {
                *error = createError;
            }
            return false;
        }
    }
    if (error != nullptr) {
        *error = path + ": no free name left for a backup copy";
    }
    return false;
}

} // namespace

const std::string_view kDefaultTemplates =
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|\r\n"
    "EURUSD: Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|\r\n"
    "EURCHF: Leverage 150|150|0.5|200|300|/1.2432|0.00025|-0.00030|1|10000|1000|\r\n";

TemplateList g_arrTemplates;
int g_nTemplate = 0;
TemplateList g_arrTemplatesBackup;
bool g_bCloneTemplate = false;

// --- The template line -------------------------------------------------------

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

bool IsStorableTemplatePart(std::string_view part)
{
    return part.find_first_of(std::string_view("|\r\n\0", 4)) == std::string_view::npos;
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

// --- The template file -------------------------------------------------------

bool ParseTemplateText(std::string_view text, TemplateList& list)
{
    list.clear();
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos) {
        text = text.substr(0, zero);
    }
    if (text.find(kCrLf) == std::string_view::npos) {
        return false;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find(kCrLf, pos);
        if (end == std::string_view::npos) {
            break;
        }
        list.emplace_back(text.substr(pos, end - pos));
        pos = end + kCrLf.size();
    }
    return true;
}

std::string TemplateFileText(const TemplateList& list)
{
    std::size_t size = 0;
    for (const std::string& line : list) {
        size += line.size() + kCrLf.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : list) {
        text += line;
        text += kCrLf;
    }
    return text;
}

namespace {

LoadStatus LoadTemplatesKeepingBytes(const std::string& path, TemplateList& list,
                                     std::string& bytes)
{
    list.clear();
    switch (storage::ReadFileBytes(path, bytes)) {
    case storage::ReadOutcome::Ok:
        ParseTemplateText(bytes, list);
        return list.empty() ? LoadStatus::NoTemplate : LoadStatus::Loaded;
    case storage::ReadOutcome::Failed: return LoadStatus::Unreadable;
    case storage::ReadOutcome::Missing: break;
    }
    // First run: the file is created with the defaults, which are this run's
    // templates whether or not that worked.
    // The default text can always be written again, so the first run does not
    // wait for it to reach the disk.
    const bool created = storage::ReplaceFileAtomically(path, kDefaultTemplates, nullptr, false);
    ParseTemplateText(kDefaultTemplates, list);
    bytes.assign(kDefaultTemplates);
    return created ? LoadStatus::Created : LoadStatus::CreateFailed;
}

} // namespace

LoadStatus LoadTemplates(const std::string& path, TemplateList& list)
{
    std::string bytes;
    return LoadTemplatesKeepingBytes(path, list, bytes);
}

bool SaveTemplates(const std::string& path, const TemplateList& list, std::string* error)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].find(kCrLf) != std::string::npos || list[i].find('\0') != std::string::npos) {
            if (error != nullptr) {
                *error = path + ": template " + storage::IntText(static_cast<long long>(i) + 1) +
                         " holds a line break or a zero byte and cannot be stored";
            }
            return false;
        }
    }
    return storage::ReplaceFileAtomically(path, TemplateFileText(list), error);
}

// --- The template file for one run ---------------------------------------------

TemplateSession LoadTemplatesForSession(const std::string& path)
{
    TemplateSession session;
    std::string bytes;
    session.status = LoadTemplatesKeepingBytes(path, g_arrTemplates, bytes);
    switch (session.status) {
    case LoadStatus::Unreadable:
    case LoadStatus::NoTemplate:
        // The run works on the defaults; the file keeps what it holds.
        ParseTemplateText(kDefaultTemplates, g_arrTemplates);
        session.fileProtected = true;
        break;
    case LoadStatus::Loaded:
        // Bytes the list does not hold (after the last CR LF, or after a zero
        // byte) would be lost by simply writing the list back.
        // The list holds every byte exactly when the text has no zero byte
        // and ends with CR LF.
        session.fileProtected =
            bytes.find('\0') != std::string::npos || bytes.size() < kCrLf.size() ||
            bytes.compare(bytes.size() - kCrLf.size(), kCrLf.size(), kCrLf) != 0;
        break;
    case LoadStatus::Created:
    case LoadStatus::CreateFailed: break;
    }
    // Only a protected file's close compares the list with this copy.
    if (session.fileProtected)
        session.loaded = g_arrTemplates;
    return session;
}

// The close-time write of the templates:
// - a file that is not protected is replaced by the list (SaveTemplates);
// - a protected file (it could not be read, held no template, or holds bytes
//   the list does not) is left exactly as it is when the templates are the
//   ones start-up ended with: nothing is written;
// - when they were changed, the old file is first copied byte for byte to the
//   first free name of "<file>.bak", "<file>.bak.1", ..., and only then
//   replaced. When that copy cannot be made (the old file still cannot be
//   read, or the copy cannot be written), nothing is written and the result
//   is false, so the old file is never lost. A protected file that has gone
//   in the meantime needs no copy.
bool SaveTemplatesForSession(const std::string& path, const TemplateSession& session,
                             std::string* error)
{
    if (!session.fileProtected) {
        return SaveTemplates(path, g_arrTemplates, error);
    }
    if (g_arrTemplates == session.loaded) {
        return true;
    }
    std::string old;
    switch (storage::ReadFileBytes(path, old, std::string::npos, error)) {
    case storage::ReadOutcome::Failed: return false;
    case storage::ReadOutcome::Ok:
        if (!KeepBackupCopy(path, old, error)) {
            return false;
        }
        break;
    case storage::ReadOutcome::Missing: break;
    }
    return SaveTemplates(path, g_arrTemplates, error);
}

// --- The process-wide template list ---------------------------------------------

void ResetTemplateGlobals()
{
    g_arrTemplates.clear();
    g_nTemplate = 0;
    g_arrTemplatesBackup.clear();
    g_bCloneTemplate = false;
}

void AppendTemplate(const std::string& line)
{
    g_arrTemplates.push_back(line);
}

void ReplaceTemplate(int index, const std::string& line)
{
    if (index >= 0 && static_cast<std::size_t>(index) < g_arrTemplates.size()) {
        g_arrTemplates[static_cast<std::size_t>(index)] = line;
    }
}

bool DeleteTemplate()
{
    if (g_arrTemplates.size() < 2) {
        return false;
    }
    const int k = ClampTemplateIndex();
    g_arrTemplates.erase(g_arrTemplates.begin() + k);
    if (k > 0) {
        g_nTemplate = k - 1;
    }
    return true;
}

void BackupTemplates()
{
    g_arrTemplatesBackup = g_arrTemplates;
}

void RestoreTemplates()
{
    g_arrTemplates = g_arrTemplatesBackup;
    ClampTemplateIndex();
}

void ChooseTemplate(int index)
{
    g_nTemplate = index;
    ClampTemplateIndex();
}

int ClampTemplateIndex()
{
    const std::size_t count = g_arrTemplates.size();
    if (g_nTemplate < 0 || count == 0) {
        g_nTemplate = 0;
    } else if (static_cast<std::size_t>(g_nTemplate) >= count) {
        g_nTemplate = static_cast<int>(count - 1);
    }
    return g_nTemplate;
}

} // namespace tmpl
