// Packs a picture for the game's resources in the pixel layout the screen draws with, so the
// game shows it without decoding anything: a 16-byte header (the tag "BPIC", then the QImage
// format, the width and the height, each a 32-bit number in the machine's byte order), then
// the rows of pixels, 4 bytes a pixel. Opaque pictures are packed as RGB32, the others as
// premultiplied ARGB32.
// Usage: picturepack INPUT.png OUTPUT
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

bool opaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picturepack INPUT.png OUTPUT\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "picturepack: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage::Format format = opaque(source) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage packed = source.convertToFormat(format);
    const quint32 header[4] = {0x43495042u /* "BPIC" */, quint32(packed.format()), quint32(packed.width()),
                               quint32(packed.height())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char*>(header), sizeof header) != qint64(sizeof header)) {
        std::fprintf(stderr, "picturepack: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < packed.height(); ++y) {
        const qint64 row = qint64(packed.width()) * 4;
        if (out.write(reinterpret_cast<const char*>(packed.constScanLine(y)), row) != row) {
            std::fprintf(stderr, "picturepack: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return out.flush() ? 0 : 1;
}
