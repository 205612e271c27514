// Paints all of Ventolo's pictures. Regenerate them with:
//   cmake -S tools/artgen -B build-art && cmake --build build-art &&
//   QT_QPA_PLATFORM=offscreen build-art/ventolo-artgen assets

#include "artgen.h"
#include "output.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    Output out(QString::fromLocal8Bit(argv[1]));
    writeBackgrounds(out);
    writeCrests(out);
    writeStadiums(out);
    writeEmblems(out);
    writeIcons(out);
    writeCursor(out);
    if (!out.ok() || !out.writeQrc("assets.qrc")) {
        std::fprintf(stderr, "some pictures could not be written\n");
        return 1;
    }
    return 0;
}
