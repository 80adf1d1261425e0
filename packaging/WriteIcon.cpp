// Writes the game's icon as a PNG for the desktop entry; run by the build.
#include <iostream>

#include "content/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tracetint_icon FILE.png\n";
        return 2;
    }
    if (!content::AppIcon().WritePng(argv[1])) {
        std::cerr << "tracetint_icon: " << argv[1] << " cannot be written\n";
        return 1;
    }
    return 0;
}
