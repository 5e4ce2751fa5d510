// make-graphite-skin: builds the "Graphite" skin from its artwork and
// object tree. The Windows build writes the skin file (the skin's tables
// live on the Windows side); both builds write its bitmaps for review.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/aqua-skin/output_file.h"
#include "tools/aqua-skin/png_writer.h"
#include "tools/graphite-skin/graphite_art.h"
#include "tools/graphite-skin/graphite_source.h"

namespace {

namespace fs = std::filesystem;

int WritePreviews(const fs::path& dir) {
    fs::create_directories(dir);
    for (const auto& b : orva::graphite::DrawGraphiteBitmaps()) {
        if (!orva::aqua::WriteBytes(dir / (b.name + ".png"), orva::aqua::EncodePng(b.pixels, b.width, b.height))) return 1;
    }
    return 0;
}

int WriteSkinFile(const fs::path& file) {
#ifdef _WIN32
    return orva::aqua::SwapInBytes(file, orva::graphite::MakeGraphiteFile()) ? 0 : 1;
#else
    (void)file;
    std::fprintf(stderr, "make-graphite-skin: the skin file is written by the Windows build\n");
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 3 ? argv[1] : "";
    try {
        int result = -1;
        if (option == "--out") result = WriteSkinFile(argv[2]);
        if (option == "--previews") result = WritePreviews(argv[2]);
        if (result == 1) std::fprintf(stderr, "make-graphite-skin: cannot write %s\n", argv[2]);
        if (result >= 0) return result;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-graphite-skin: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: make-graphite-skin --out FILE | --previews DIR\n"
                 "--out writes the skin file Graphite.xskn (Windows build only).\n"
                 "--previews writes every bitmap of the skin into DIR as NAME.png.\n");
    return 2;
}
