// qv_icon_pixels <picture.png> <size> <pixels.argb>
//
// Build-time tool: writes the pixels of a square PNG picture as the program
// draws them (premultiplied 32-bit ARGB, in this machine's byte order, row
// after row), so the program shows its icons without decoding anything.
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: qv_icon_pixels <picture.png> <size> <pixels.argb>\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]), "png") || image.width() != size ||
        image.height() != size) {
        std::fprintf(stderr, "qv_icon_pixels: %s is not a %dx%d PNG picture\n", argv[1], size,
                     size);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "qv_icon_pixels: cannot write %s\n", argv[3]);
        return 1;
    }
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const char*>(image.constScanLine(y));
        if (out.write(line, qint64{size} * 4) != qint64{size} * 4) {
            std::fprintf(stderr, "qv_icon_pixels: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    return out.flush() ? 0 : 1;
}
