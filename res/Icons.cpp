#include "Icons.h"

#include "DialogTemplates.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

// The pictures are drawn in res/icons/*.svg and embedded as PNG pictures of
// the sizes they are shown at (see res/CMakeLists.txt).

namespace res {
namespace {

// Every picture under :/icons/<name>/ as one size of the icon. They are read
// as PNG, which Qt decodes itself: no image format is guessed.
QIcon Embedded(const QString& name)
{
    const QDir folder(QStringLiteral(":/icons/") + name);
    QIcon icon;
    for (const QString& file : folder.entryList(QDir::Files)) {
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

QIcon LoadIconResource(int id, Face face)
{
    const QString onFace = face == Face::Dark ? QStringLiteral("-on-dark") : QString();
    switch (id) {
    case IDR_MAINFRAME: return Embedded(QStringLiteral("calculator"));
    case IDI_NOT_TOPMOST: return Embedded(QStringLiteral("pin") + onFace);
    case IDI_TOPMOST: return Embedded(QStringLiteral("pin-pinned") + onFace);
    case IDI_ABOUT: return Embedded(QStringLiteral("about"));
    default: return {};
    }
}

int FittingIconSize(const QIcon& icon, int room)
{
    int best = 0;
    int smallest = 0;
    for (const QSize& size : icon.availableSizes()) {
        const int side = std::min(size.width(), size.height());
        if (side <= room)
            best = std::max(best, side);
        smallest = smallest == 0 ? side : std::min(smallest, side);
    }
    return best > 0 ? best : smallest;
}

} // namespace res
