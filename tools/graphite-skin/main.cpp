// make-graphite-skin: builds the "Graphite" skin from its artwork and
// object tree. The Windows build writes the skin file (the skin's tables
// live on the Windows side); both builds write its bitmaps for review.
#include <cstdio>
#include <filesystem>

#include "tools/aqua-skin/generator_main.h"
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
    return orva::aqua::RunGenerator(argc, argv, "make-graphite-skin",
                                    "usage: make-graphite-skin --out FILE | --previews DIR\n"
                                    "--out writes the skin file Graphite.xskn (Windows build only).\n"
                                    "--previews writes every bitmap of the skin into DIR as NAME.png.\n",
                                    {{"--out", WriteSkinFile}, {"--previews", WritePreviews}});
}
