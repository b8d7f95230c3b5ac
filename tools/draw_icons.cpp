// draw-icons: writes the program's icon files from the one design in
// tools/program_icon_design.cpp, so the desktop icons, the Windows icon and
// the window icon stay one picture:
//   FOLDER/opravitelnost.svg     the scalable icon installed on Linux
//   FOLDER/opravitelnost-64.rgba the window icon the program carries: premultiplied
//                                RGBA bytes, 64 x 64, row after row
//   FOLDER/opravitelnost-48.png  the 48 x 48 icon installed beside the SVG
//   FOLDER/opravitelnost.ico     the Windows icon, 16 to 256 pixels
// Run it on app/ after a change of the design: cmake -DOPRAVITELNOST_TOOLS=ON,
// then build/tools/draw-icons app.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "toolkit/qt/program_icon.h"
#include "program_icon_design.h"

namespace {

QByteArray png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon_design::draw(size).save(&buffer, "PNG");
    return bytes;
}

void append16(QByteArray& out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 2);
}

void append32(QByteArray& out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 4);
}

// An .ico file whose images are stored as PNG, as Windows reads since Vista.
QByteArray ico(const std::vector<int>& sizes)
{
    std::vector<QByteArray> images;
    for (int size : sizes) images.push_back(png(size));
    QByteArray out;
    append16(out, 0);  // reserved
    append16(out, 1);  // an icon, not a cursor
    append16(out, quint16(sizes.size()));
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));  // 0 stands for 256
        out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        out.append(char(0));  // no palette
        out.append(char(0));
        append16(out, 1);   // colour planes
        append16(out, 32);  // bits per pixel
        append32(out, quint32(images[i].size()));
        append32(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) out.append(image);
    return out;
}

QByteArray storedPixels()
{
    const QImage image =
        icon_design::draw(toolkit::kStoredIconSize).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), 4 * image.width());
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "draw-icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw-icons FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool written = write(folder + "/opravitelnost.svg", icon_design::svg())
        && write(folder + "/opravitelnost-64.rgba", storedPixels())
        && write(folder + "/opravitelnost-48.png", png(48))
        && write(folder + "/opravitelnost.ico", ico({16, 24, 32, 48, 64, 256}));
    return written ? 0 : 1;
}
