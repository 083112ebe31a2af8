// kado-icon: writes the program's icon at one size, cut from the emblem, for the desktop's icon
// theme. The build runs it once for each size it installs.
#include "tools/icon/AppIcon.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kado-icon EMBLEM.png SIZE OUT.png\n");
        return 2;
    }
    const QImage emblem(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLatin1(argv[2]).toInt();
    if (emblem.isNull() || size <= 0) {
        std::fprintf(stderr, "kado-icon: cannot read %s or size %s\n", argv[1], argv[2]);
        return 1;
    }
    if (!AppIcon::render(emblem, size).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "kado-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
