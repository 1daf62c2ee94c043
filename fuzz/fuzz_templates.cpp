// Fuzzes the template file splitter, the template line operations, and one
// run's start-up and close on a real file in a temporary folder (in memory
// where the system has such a folder, so that no input waits for a disk).
//
// Checks, for any bytes:
//  - ParseTemplateText is true exactly when the text (up to its first zero
//    byte) holds an LF, and an empty list goes with false;
//  - no line holds LF or a zero byte; the lines written back with CR LF split
//    into the same lines again, and give the text itself when every line end
//    of it was CR LF;
//  - for every line: the name is the text before the first "|" (all of it when
//    there is none), the split finds at most ten figures, none holding "|",
//    and when all ten were found and are storable, composing them with the
//    name gives the line up to its eleventh "|", and the rest after it gives
//    the whole line;
//  - name and ten figures cut from the input at 0x1F bytes compose to a line
//    that gives them back exactly, whenever TryComposeTemplateLine takes them;
//  - a run on a file made of the input (missing, replaced or removed by
//    another writer meanwhile, read-only, with its backup name taken, changed
//    or not by the run): start-up always ends with templates, the file read
//    in pieces gives the same list as the splitter; the close writes only a
//    changed list, never loses a content it did not read whole (it is kept in
//    a backup, byte for byte), writes nothing when it reports a failure, and
//    leaves no temporary file behind.
#include "templates/TemplateFile.h"
#include "templates/TemplateSession.h"

#include "TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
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
        // An edit keeps what follows the ten figures: the line comes back whole.
        Check(composed + std::string(tmpl::TemplateLineRest(line)) == line);
        Check(composed == tmpl::ComposeTemplateLine(name, ten));
    }
}

void CheckParts(std::string_view data)
{
    std::string name;
    tmpl::TemplateFigures figures;
    // Up to eleven parts, each cut at a 0x1F byte; what follows the eleventh
    // separator is left out.
    for (std::size_t part = 0; part <= figures.size(); ++part) {
        const std::size_t cut = data.find('\x1f');
        (part == 0 ? name : figures[part - 1]) = data.substr(0, cut);
        if (cut == std::string_view::npos) {
            break;
        }
        data.remove_prefix(cut + 1);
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

// --- Files ------------------------------------------------------------------------

// The folder of this run, in memory when there is such a folder, removed when
// the process ends normally.
const qvtest::TempFolder& Folder()
{
    static const qvtest::TempFolder folder("qv-fuzz-templates", qvtest::MemoryTempBase());
    return folder;
}

std::vector<std::string> Entries()
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(Folder().Path().c_str());
    Check(dir != nullptr);
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

void Write(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0);
    Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Check(::close(fd) == 0);
}

// The file's bytes, or false when there is none.
bool Read(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// One run: the first input byte says what happens, the rest up to the first
// 0x1E byte is the file at start-up, the rest after it what another writer
// puts there meanwhile.
void CheckRun(std::string_view input)
{
    if (input.empty()) {
        return;
    }
    const unsigned flags = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    const std::size_t split = input.find('\x1e');
    const std::string_view atStart = input.substr(0, split);
    const std::string_view meanwhile =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const bool fileAtStart = (flags & 1u) != 0;
    const bool writtenMeanwhile = (flags & 2u) != 0;
    const bool removedMeanwhile = (flags & 4u) != 0;
    const bool changed = (flags & 8u) != 0;
    const bool readOnly = (flags & 16u) != 0;
    const bool backupTaken = (flags & 32u) != 0;

    // The folder is empty: the last run removed what it left.
    const std::string path = Folder().File("template.dat");
    if (fileAtStart) {
        Write(path, atStart);
    }
    if (backupTaken) {
        Write(path + ".bak", "older");
    }
    tmpl::TemplateList list = {"left over"};
    const tmpl::TemplateSession session = tmpl::LoadTemplatesForSession(path, list);
    Check(!list.empty());
    std::string startBytes;
    Check(Read(path, startBytes));
    if (session.status == tmpl::LoadStatus::Loaded) {
        tmpl::TemplateList parsed;
        Check(tmpl::ParseTemplateText(startBytes, parsed));
        Check(parsed == list);
    } else {
        Check(session.fileProtected == (session.status != tmpl::LoadStatus::Created));
    }
    Check(session.unusableReason.empty() == !session.fileProtected ||
          session.status == tmpl::LoadStatus::Loaded);

    if (writtenMeanwhile) {
        Write(path, meanwhile);
    } else if (removedMeanwhile) {
        ::unlink(path.c_str());
    }
    if (readOnly) {
        ::chmod(path.c_str(), 0444);
    }
    if (changed) {
        list.push_back(
            std::string(meanwhile.substr(0, meanwhile.find_first_of(std::string_view("\n\0", 2)))));
    }
    // What the close finds: what start-up found, unless another writer came.
    std::string before = startBytes;
    const bool existedBefore = writtenMeanwhile || removedMeanwhile ? Read(path, before) : true;
    const tmpl::CloseReport report = tmpl::SaveTemplatesForSession(path, session, list);
    std::string after;
    const bool existsAfter = Read(path, after);

    const bool listChanged = tmpl::ListDigest(list) != session.listDigest;
    if (!listChanged || !report.saved) {
        Check(!report.written);
        Check(existsAfter == existedBefore && after == before);
    }
    if (report.written) {
        Check(after == tmpl::TemplateFileText(list));
        tmpl::TemplateList back;
        tmpl::ParseTemplateText(after, back);
        Check(back == list);
    }
    if (!report.backupPath.empty()) {
        std::string backup;
        Check(Read(report.backupPath, backup) && backup == before);
        Check(report.backupPath != path + ".bak" || !backupTaken);
    } else if (existedBefore && after != before) {
        // Replaced without a copy: only the content start-up read, all of it
        // in the list it read.
        Check(!session.fileProtected && before == startBytes);
    }
    // Changes that were not written are kept beside the file, whole.
    if (!report.saved && !report.unsavedPath.empty()) {
        std::string unsaved;
        Check(Read(report.unsavedPath, unsaved) && unsaved == tmpl::TemplateFileText(list));
    }
    for (const std::string& name : Entries()) {
        Check(name == "template.dat" || name == "template.dat.lock" ||
              name.rfind("template.dat.bak", 0) == 0 ||
              (name.rfind("template.dat.unsaved", 0) == 0 && !report.saved));
        Check(::unlink(Folder().File(name).c_str()) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view text = input.substr(0, input.find('\0'));

    tmpl::TemplateList lines = {"left over"};
    const bool any = tmpl::ParseTemplateText(input, lines);
    const std::size_t lastEnd = text.rfind('\n');
    Check(any == (lastEnd != std::string_view::npos));
    if (!any) {
        Check(lines.empty());
    } else {
        const std::string written = tmpl::TemplateFileText(lines);
        const std::string_view read = text.substr(0, lastEnd + 1);
        bool allCrLf = true;
        for (std::size_t lf = read.find('\n'); lf != std::string_view::npos;
             lf = read.find('\n', lf + 1)) {
            allCrLf = allCrLf && lf > 0 && read[lf - 1] == '\r';
        }
        Check(!allCrLf || written == read);
        tmpl::TemplateList again;
        Check(tmpl::ParseTemplateText(written, again));
        Check(again == lines);
    }
    for (const std::string& line : lines) {
        Check(line.find('\n') == std::string::npos);
        Check(line.find('\0') == std::string::npos);
        CheckLine(line);
    }
    CheckLine(std::string(text));
    CheckParts(input);
    CheckRun(input);
    return 0;
}
