#include "templates/TemplateFile.h"
#include "i18n/Text.h"

#include "storage/FileRead.h"
#include "storage/FileReplace.h"
#include "storage/IntText.h"

namespace tmpl {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Splits text given in pieces into lines as ParseTemplateText does, keeping
// only the unfinished last line between pieces.
class LineSplitter {
  public:
    explicit LineSplitter(TemplateList& list) : m_list(list) {}

    void Add(std::string_view piece)
    {
        if (m_ended) {
            m_lineEndAfterZero = m_lineEndAfterZero || piece.find('\n') != std::string_view::npos;
            return;
        }
        const std::size_t zero = piece.find('\0');
        if (zero != std::string_view::npos) {
            m_ended = true;
            m_dropsBytes = true;
            m_lineEndAfterZero = piece.find('\n', zero) != std::string_view::npos;
            piece = piece.substr(0, zero);
        }
        std::size_t pos = 0;
        for (std::size_t lf; (lf = piece.find('\n', pos)) != std::string_view::npos; pos = lf + 1) {
            std::string_view part = piece.substr(pos, lf - pos);
            if (m_partial.empty()) {
                EndLine(std::string(StripCr(part)));
            } else {
                m_partial.append(part);
                if (!m_partial.empty() && m_partial.back() == '\r') {
                    m_partial.pop_back();
                }
                EndLine(std::move(m_partial));
                m_partial.clear();
            }
        }
        m_partial.append(piece.substr(pos));
    }

    // True when text after the last line end (or a zero byte) was dropped.
    bool DropsBytes() const { return m_dropsBytes || !m_partial.empty(); }
    bool AnyLineEnd() const { return m_anyLineEnd; }
    // A line end came after a zero byte: the zero stands between lines.
    bool ZeroBetweenLines() const { return m_lineEndAfterZero; }

  private:
    static std::string_view StripCr(std::string_view part)
    {
        if (!part.empty() && part.back() == '\r') {
            part.remove_suffix(1);
        }
        return part;
    }
    void EndLine(std::string line)
    {
        m_anyLineEnd = true;
        m_list.push_back(std::move(line));
    }

    TemplateList& m_list;
    std::string m_partial;
    bool m_ended = false;
    bool m_dropsBytes = false;
    bool m_anyLineEnd = false;
    bool m_lineEndAfterZero = false;
};

} // namespace

const std::string_view kDefaultTemplates =
    "USDCHF: Lot 0.50|50.0|2.0|150|200|/1.2732|0.00025|-0.00025|1|10000|1000|\r\n"
    "EURUSD: Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|\r\n"
    "EURCHF: Leverage 150|150|0.5|200|300|/1.2432|0.00025|-0.00030|1|10000|1000|\r\n";

bool ParseTemplateText(std::string_view text, TemplateList& list)
{
    list.clear();
    LineSplitter splitter(list);
    splitter.Add(text);
    return splitter.AnyLineEnd();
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

// --- Digests -------------------------------------------------------------------

storage::ContentDigest ListDigest(const TemplateList& list)
{
    storage::DigestBuilder builder;
    for (const std::string& line : list) {
        builder.Add(line);
        builder.Add(kCrLf);
    }
    return builder.Result();
}

// --- Reading and writing --------------------------------------------------------

TemplateFileRead ReadTemplateFile(const std::string& path, TemplateList& list)
{
    list.clear();
    TemplateFileRead read;
    // In pieces: the templates are the only copy of the text kept.
    LineSplitter splitter(list);
    storage::DigestBuilder digest;
    const storage::ReadOutcome outcome = storage::ReadFileInPieces(
        path,
        [&](std::string_view piece) {
            digest.Add(piece);
            splitter.Add(piece);
            return true;
        },
        kTemplateFileSizeLimit, &read.error);
    switch (outcome) {
    case storage::ReadOutcome::Ok: break;
    case storage::ReadOutcome::Missing: read.missing = true; [[fallthrough]];
    case storage::ReadOutcome::Failed:
        list.clear();
        list.shrink_to_fit();
        return read;
    case storage::ReadOutcome::TooLarge:
        list.clear();
        list.shrink_to_fit();
        read.status = LoadStatus::TooLarge;
        read.error = i18n::Arg(
            QV_TR("TemplateFile", "%1: larger than %2 MiB, the most a template file may hold"),
            {path, storage::IntText(kTemplateFileSizeLimit >> 20)});
        return read;
    }
    read.digest = digest.Result();
    read.dropsBytes = splitter.DropsBytes();
    // No program writes a zero byte into text. Zero bytes after the last line
    // are what a write cut short leaves behind, and the lines before them are
    // the templates; one with a line after it means binary data, or a file
    // damaged inside: none of its lines is taken for a template.
    if (splitter.ZeroBetweenLines()) {
        list.clear();
        list.shrink_to_fit();
        read.status = LoadStatus::NotText;
        read.error =
            i18n::Arg(QV_TR("TemplateFile",
                            "%1: a zero byte stands between its lines, so it is no text file"),
                      {path});
    } else if (list.empty()) {
        read.status = LoadStatus::NoTemplate;
        read.error = i18n::Arg(QV_TR("TemplateFile", "%1: holds no template line"), {path});
    } else {
        read.status = LoadStatus::Loaded;
    }
    return read;
}

LoadStatus CreateDefaultTemplates(const std::string& path, TemplateList& list,
                                  std::string* error)
{
    // The default text can always be written again, so the first run does not
    // wait for it to reach the disk.
    const bool created = storage::ReplaceFileAtomically(path, kDefaultTemplates, error, false) ==
                         storage::ReplaceOutcome::Ok;
    ParseTemplateText(kDefaultTemplates, list);
    return created ? LoadStatus::Created : LoadStatus::CreateFailed;
}

bool SaveTemplates(const std::string& path, const TemplateList& list, std::string* error)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].find_first_of(std::string_view("\n\0", 2)) != std::string::npos) {
            if (error != nullptr) {
                *error = i18n::Arg(QV_TR("TemplateFile", "%1: template %2 holds a line break or "
                                                         "a zero byte and cannot be stored"),
                                   {path, storage::IntText(static_cast<long long>(i) + 1)});
            }
            return false;
        }
    }
    return storage::ReplaceFileAtomically(path, TemplateFileText(list), error) ==
           storage::ReplaceOutcome::Ok;
}

} // namespace tmpl
