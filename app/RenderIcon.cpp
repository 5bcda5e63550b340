// Build tool: writes the application's icon as a PNG file for installation.
#include "AppIcon.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    return app_icon::image().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
