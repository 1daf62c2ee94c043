// Writes the application icon as PNG files, one per size, for installing into
// the desktop's icon theme:
//   qv_render_icons FOLDER
// creates FOLDER/quorvane-16.png, -22, -24, -32, -48, -64, -128 and -256.
#include "res/DialogTemplates.h"
#include "res/Icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must come before the application object: with no display in a build, the offscreen platform
    // lets the tool run, while a platform the caller chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_render_icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "qv_render_icons: cannot create %s\n", argv[1]);
        return 1;
    }
    const QIcon icon = res::LoadIconResource(res::IDR_MAINFRAME);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // A device pixel ratio of 1.0 asks for exactly `size` device pixels, whatever screen
        // scaling the environment reports.
        const QPixmap pm = icon.pixmap(QSize(size, size), 1.0);
        const QString path = QDir(folder).filePath(QStringLiteral("quorvane-%1.png").arg(size));
        // A pixmap narrower than asked for is refused rather than installed under a file name that
        // claims a size it does not have.
        if (pm.width() != size || !pm.save(path, "PNG")) {
            std::fprintf(stderr, "qv_render_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
