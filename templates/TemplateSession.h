// "template.dat" over one run of the calculator: what start-up found, and the
// close's decision whether to write, and what to keep beside the file first.
// Several calculators may share one data folder and anything may edit the
// file meanwhile. A close holds the file's lock (storage::FolderLock) from
// its look at the file to the replacement, so two closes at the same instant
// take turns; the lock goes with the process, so a crash leaves none behind.
// A close that cannot write the templates it changed keeps them in a new file
// beside the file, so nothing the trader typed is lost.
#pragma once

#include "storage/FolderLock.h"
#include "templates/TemplateFile.h"

#include <chrono>

#include <string>

namespace tmpl {

struct TemplateSession {
    LoadStatus status = LoadStatus::Loaded;
    // The file exists but the list does not hold all of it, so the close
    // must keep a copy before replacing it: the file could not be used
    // (status Unreadable, TooLarge, NoTemplate or NotText; the run works on
    // the default templates), or it loaded but holds bytes no line keeps
    // (text after the last line end, or zero bytes after the last line).
    bool fileProtected = false;
    // The content start-up read or wrote (Loaded, NoTemplate, NotText, Created);
    // the close tells by it whether another writer replaced the file since.
    bool knowsFile = false;
    storage::ContentDigest fileDigest;
    // The list as start-up left it: the close writes only when it changed.
    storage::ContentDigest listDigest;
    // Why the file could not be used (empty when it could).
    std::string unusableReason;
    // Why the first run could not create the missing file (status CreateFailed).
    std::string createError;
};

// Fills `list` from the file (a missing one is created with the defaults).
// An existing file that cannot be used gives the default templates for this
// run and is protected, as is one that loaded but holds bytes no line keeps.
TemplateSession LoadTemplatesForSession(const std::string& path, TemplateList& list);

// The one message for the user at start-up, naming the file, when it could
// not be used or (first run) not be created; empty otherwise.
std::string StartupNotice(const std::string& path, const TemplateSession& session);

struct CloseReport {
    bool saved = true;    // false: the templates this run changed were not written
    bool written = false; // the file was replaced
    // Where the file's former content was kept before it was replaced (empty
    // when no copy was needed), and whether that content came from another
    // writer during the run rather than from a file start-up could not use.
    std::string backupPath;
    bool changedElsewhere = false;
    std::string error; // why nothing was written (saved false)
    // Not saved: the new file beside it that holds this session's templates
    // (empty when none could be made either).
    std::string unsavedPath;
};

// The close: writes `list` only when this run changed the templates (or the
// first run's creation of the file failed and it is still missing). When the
// file on disk then is not the content start-up read (another calculator or
// an editor wrote it), or start-up protected it, that content is first copied
// byte for byte, with the file's permission bits, to the first free name of
// "<file>.bak", "<file>.bak.1", "<file>.bak.2", ...; when that copy cannot be
// made nothing is written. A file without its owner's write permission is
// never replaced. From the look at the file to its replacement the file is
// locked; a lock that is not free within `lockWait`, or cannot be had at all,
// is a failure like any other (nothing written, `error` says why). Whenever
// the changed templates are not written, they are kept, as the file would
// have held them, in the first free name of "<file>.unsaved",
// "<file>.unsaved.1", ... (with the file's permission bits, or private when
// there is no file), made new without any lock.
CloseReport SaveTemplatesForSession(const std::string& path, const TemplateSession& session,
                                    const TemplateList& list,
                                    std::chrono::milliseconds lockWait = storage::kLockWait);

// The close message for the user: which file holds which templates, or why
// they were not saved; empty when there is nothing to say.
std::string CloseNotice(const std::string& path, const CloseReport& report);

} // namespace tmpl
