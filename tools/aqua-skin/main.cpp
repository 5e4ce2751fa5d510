// make-aqua-skin: builds the "Aqua" skin from its artwork and object tree.
// The Windows build writes the stored theme item (the skin's tables live on
// the Windows side); both builds write pictures for review.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/aqua-skin/aqua_art.h"
#include "tools/aqua-skin/aqua_render.h"
#include "tools/aqua-skin/aqua_source.h"
#include "tools/aqua-skin/generator_main.h"
#include "tools/aqua-skin/output_file.h"
#include "tools/aqua-skin/png_writer.h"
#ifdef _WIN32
#include "tools/aqua-skin/aqua_item.h"
#endif

namespace {

namespace fs = std::filesystem;
using namespace orva::aqua;

// Printed to stdout for --help and to stderr for any other unmatched command line.
constexpr const char* kUsage =
    "usage: make-aqua-skin --out FILE | --previews DIR | --render DIR\n"
    "--out writes the stored theme item (Windows build only).\n"
    "--previews writes every bitmap of the skin into DIR as NAME.png (its own pixels)\n"
    "and NAME.preview.png (enlarged over a checkerboard, for review).\n"
    "--render draws the window frame, the push button in each state and other parts\n"
    "with the skin library into DIR as PNG files, for review.\n";

bool write_png(const fs::path& path, const Pixels& pixels, int width, int height) {
    return WriteBytes(path, EncodePng(pixels, width, height));
}

// Each picture as it is and enlarged for review.
bool write_pictures(const fs::path& dir, const std::string& name, const Pixels& pixels, int width, int height,
                    bool keyed) {
    // Larger pictures get smaller factors: up to 4096 pixels x8, up to 16384 x4, else x2; e.g. 128
    // x 32 is x8, 256 x 64 is x4.
    const int scale = width * height <= 4096 ? 8 : width * height <= 16384 ? 4 : 2;
    // The enlarged copy is named after its factor, NAME.x8.png and so on; && stops at the first
    // failed write.
    return write_png(dir / (name + ".png"), pixels, width, height) &&
           write_png(dir / (name + ".x" + std::to_string(scale) + ".png"),
                     Preview(pixels, width, height, scale, keyed), width * scale, height * scale);
}

int write_previews(const fs::path& dir) {
    // Throws on failure; RunGenerator turns any thrown std::exception into result 1.
    fs::create_directories(dir);
    for (const AquaBitmap& b : DrawAquaBitmaps()) {
        // Returns at the first failure, leaving the pictures already written in place.
        if (!write_pictures(dir, b.name, b.pixels, b.width, b.height, b.transparent)) return 1;
    }
    return 0;
}

int write_renderings(const fs::path& dir) {
    fs::create_directories(dir);
    const auto source = MakeAquaSource();
    for (const Rendering& r : RenderReviewSet(*source)) {
        // Renderings are never passed as keyed, so their previews use each pixel's own alpha.
        if (!write_pictures(dir, r.name, r.pixels, r.width, r.height, false)) return 1;
    }
    return 0;
}

int write_item(const fs::path& file) {
#ifdef _WIN32
    // A failed write leaves the existing file at the path untouched, since the rename happens only
    // after a good write.
    return SwapInBytes(file, MakeAquaThemeItem()) ? 0 : 1;
#else
    (void)file;
    std::fprintf(stderr, "make-aqua-skin: the theme item is written by the Windows build\n");
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // e.g. make-aqua-skin --previews shots; exactly one option and one path are accepted.
    return RunGenerator(argc, argv, "make-aqua-skin", kUsage,
                        {{"--out", write_item}, {"--previews", write_previews}, {"--render", write_renderings}});
}
