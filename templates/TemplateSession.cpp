#include "templates/TemplateSession.h"
#include "i18n/Text.h"

#include "storage/FileCreate.h"
#include "storage/FileRead.h"
#include "storage/FileReplace.h"
#include "storage/IntText.h"

namespace tmpl {

namespace {

// Creates a new file holding `bytes` at the first free name of
// "<path><suffix>", "<path><suffix>.1", "<path><suffix>.2", ...; never
// replaces an existing file. The copy is created with the file's permission
// bits: a private file's copy is private from its first byte.
// With `ownerAccess` the owner may always read and write the copy.
bool KeepCopyBeside(const std::string& path, std::string_view suffix, std::string_view bytes,
                    std::string& copyPath, std::string& error, bool ownerAccess = false)
{
    unsigned mode = 0666;
    if (!storage::FilePermissions(path, mode)) {
        mode = 0600; // no file: nobody else needs to read the copy
    }
    if (ownerAccess) {
        mode = (mode & 0666) | 0600;
    }
    for (long long n = 0; n < 100000; ++n) {
        std::string name = path;
        name += suffix;
        if (n > 0) {
            name += '.';
            name += storage::IntText(n);
        }
        std::string createError;
        switch (storage::CreateNewFile(name, bytes, &createError, mode)) {
        case storage::CreateOutcome::Created: copyPath = name; return true;
        case storage::CreateOutcome::Exists: break;
        case storage::CreateOutcome::Failed: error = createError; return false;
        }
    }
    error = i18n::Arg(QV_TR("TemplateSession", "%1: no free name left for a copy"), {path});
    return false;
}

// The old file's bytes, kept before it is replaced.
bool KeepBackupCopy(const std::string& path, std::string_view bytes, std::string& backupPath,
                    std::string& error)
{
    return KeepCopyBeside(path, ".bak", bytes, backupPath, error);
}

// `text` without a leading "<path>: ", which the message gives already.
std::string WithoutPath(const std::string& path, const std::string& text)
{
    const std::string lead = path + ": ";
    return text.rfind(lead, 0) == 0 ? text.substr(lead.size()) : text;
}

} // namespace

TemplateSession LoadTemplatesForSession(const std::string& path, TemplateList& list)
{
    TemplateSession session;
    const TemplateFileRead read = ReadTemplateFile(path, list);
    if (read.missing) {
        session.status = CreateDefaultTemplates(path, list, &session.createError);
        if (session.status == LoadStatus::Created) {
            session.createError.clear();
            session.knowsFile = true;
            session.fileDigest = storage::DigestOf(kDefaultTemplates);
        }
    } else {
        session.status = read.status;
        switch (read.status) {
        case LoadStatus::Loaded:
            session.knowsFile = true;
            session.fileDigest = read.digest;
            session.fileProtected = read.dropsBytes;
            break;
        case LoadStatus::NoTemplate:
        case LoadStatus::NotText:
            session.knowsFile = true;
            session.fileDigest = read.digest;
            [[fallthrough]];
        default:
            // The run works on the defaults; the file keeps what it holds.
            ParseTemplateText(kDefaultTemplates, list);
            session.fileProtected = true;
            session.unusableReason = read.error;
            break;
        }
    }
    session.listDigest = ListDigest(list);
    return session;
}

std::string StartupNotice(const std::string& path, const TemplateSession& session)
{
    if (session.status == LoadStatus::CreateFailed) {
        return i18n::Arg(QV_TR("TemplateSession",
                               "The template file %1 could not be created (%2).\n\nThe default "
                               "templates are in use; the calculator tries again to save them "
                               "when it is closed."),
                         {path, WithoutPath(path, session.createError)});
    }
    if (session.unusableReason.empty()) {
        return {};
    }
    return i18n::Arg(QV_TR("TemplateSession",
                           "The template file %1 cannot be used (%2).\n\nIt was kept unchanged, "
                           "and the default templates are in use."),
                     {path, session.unusableReason});
}

CloseReport SaveTemplatesForSession(const std::string& path, const TemplateSession& session,
                                    const TemplateList& list, std::chrono::milliseconds lockWait)
{
    CloseReport report;
    // Writing back what was read would lose nothing, but would overwrite what
    // another writer put there meanwhile. Unchanged templates are written only
    // to retry the first run's creation of a missing file.
    const bool changed = ListDigest(list) != session.listDigest;
    // Templates this run changed and cannot write go to a new file of their
    // own, without any lock, so that nothing typed is lost.
    const auto refuse = [&report, &path, &list, changed](std::string error) {
        report.saved = false;
        report.error = std::move(error);
        std::string keepError;
        if (changed) {
            KeepCopyBeside(path, ".unsaved", TemplateFileText(list), report.unsavedPath,
                           keepError, true);
        }
        return report;
    };
    if (!changed && session.status != LoadStatus::CreateFailed) {
        return report;
    }
    // From the look at the file to its replacement, no other calculator's
    // close comes between: one that closes at the same instant waits, and
    // then finds this one's file.
    std::string error;
    storage::FolderLock lock;
    if (!lock.Lock(path, &error, lockWait)) {
        return refuse(error);
    }
    std::string current;
    const storage::ReadOutcome onDisk =
        storage::ReadFileBytes(path, current, changed ? std::string::npos : 0, &error);
    if (!changed && onDisk != storage::ReadOutcome::Missing) {
        return report;
    }
    if (onDisk == storage::ReadOutcome::Failed) {
        return refuse(error);
    }
    // What would refuse the replacement refuses it before any copy is made.
    switch (storage::CheckReplace(path, &error)) {
    case storage::ReplaceOutcome::Ok: break;
    case storage::ReplaceOutcome::ReadOnly:
        return refuse(QV_TR("TemplateSession",
                            "it is read-only (its owner may not write it), so it was not replaced"));
    case storage::ReplaceOutcome::NotAFile:
    case storage::ReplaceOutcome::Failed: return refuse(error);
    }
    if (onDisk == storage::ReadOutcome::Ok) {
        // A file that start-up found missing, or whose content has changed since.
        report.changedElsewhere = session.knowsFile
                                      ? storage::DigestOf(current) != session.fileDigest
                                      : session.status == LoadStatus::CreateFailed;
        if ((report.changedElsewhere || session.fileProtected) &&
            !KeepBackupCopy(path, current, report.backupPath, error)) {
            return refuse(error);
        }
    }
    if (!SaveTemplates(path, list, &error)) {
        return refuse(error);
    }
    report.written = true;
    return report;
}

std::string CloseNotice(const std::string& path, const CloseReport& report)
{
    std::string text;
    if (!report.backupPath.empty()) {
        text = report.changedElsewhere
                   ? i18n::Arg(QV_TR("TemplateSession",
                                     "%1 was changed by another program while the calculator "
                                     "was open. That version was kept as %2."),
                               {path, report.backupPath})
                   : i18n::Arg(QV_TR("TemplateSession",
                                     "The template file this session could not use was kept "
                                     "as %1."),
                               {report.backupPath});
        text += report.saved
                    ? "\n\n" + i18n::Arg(QV_TR("TemplateSession",
                                               "%1 now holds the templates of this session."),
                                         {path})
                    : std::string();
    }
    if (!report.saved) {
        if (!text.empty()) {
            text += "\n\n";
        }
        text += i18n::Arg(QV_TR("TemplateSession", "The templates could not be saved to %1: %2"),
                          {path, WithoutPath(path, report.error)});
        if (!report.unsavedPath.empty()) {
            text += "\n\n" + i18n::Arg(QV_TR("TemplateSession",
                                             "The templates of this session were kept in %1."),
                                       {report.unsavedPath});
        }
    }
    return text;
}

} // namespace tmpl
