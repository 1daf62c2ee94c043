#include "SaveDialog.h"

#include "controls/ModalHost.h"
#include "controls/WindowSystem.h"
#include "storage/DataFiles.h"
#include "storage/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

// Whether the platform has a file dialog of the desktop's own is known only
// to Qt's platform theme, which Qt gives no public access to.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace app {

namespace {

QString FromFileSystem(const std::string& bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToFileSystem(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The folder kept, or the nearest one above it that still exists (a journal
// folder removed, a drive unplugged); the working folder when nothing was
// kept or only the root is left of it.
QString StartFolder(const std::string& kept)
{
    QString folder = QDir::cleanPath(FromFileSystem(kept));
    if (kept.empty() || !QDir::isAbsolutePath(folder))
        return QDir::currentPath();
    while (!QFileInfo(folder).isDir())
        folder = QFileInfo(folder).path();
    return QDir(folder).isRoot() ? QDir::currentPath() : folder;
}

bool IsPattern(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The desktop's own file dialog, from Qt's platform theme (GTK's, KDE's) or
// the desktop portal, is used where there is one.
bool DesktopHasFileDialog()
{
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog) &&
           !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace

std::optional<std::string> AskReportFile(QWidget* owner, const std::string& folderFile)
{
    // The file dialog keeps its view settings and history in Qt's settings;
    // they go to the data folder, not to the desktop's configuration.
    const QString data = FromFileSystem(storage::GetDataFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, data);
    // The desktop's own dialog is used where the platform offers one (Qt's
    // platform theme or the desktop portal), Qt's own otherwise. Qt's own
    // memory of the last folder is not used: it is the folder last shown, not
    // the one a report went to, and a dialog made without a folder starts in
    // the working folder whatever that memory holds.
    QFileDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    // Where the program draws the captions and the desktop has no dialog of
    // its own, Qt's is shown in a window of the program's own, whose caption
    // offers no minimise or maximise (see controls::ExecModal); its close box
    // answers as Cancel.
    const bool hosted = controls::DrawsOwnCaptions() && !DesktopHasFileDialog();
    if (hosted)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QCoreApplication::translate("SaveDialog", "Text files (*.txt)"),
                           QCoreApplication::translate("SaveDialog", "All files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(StartFolder(storage::LoadReportFolder(folderFile)));
    dialog.selectFile(QStringLiteral("*.txt"));
    for (;;) {
        const int answer = hosted ? controls::ExecModal(owner, dialog) : dialog.exec();
        if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!IsPattern(chosen))
            return ToFileSystem(chosen);
        dialog.setDirectory(QFileInfo(chosen).path());
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

bool RememberReportFolder(const std::string& folderFile, const std::string& reportPath)
{
    const QString folder = QFileInfo(FromFileSystem(reportPath)).absolutePath();
    return storage::SaveReportFolder(folderFile, ToFileSystem(folder));
}

} // namespace app
