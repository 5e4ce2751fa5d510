// make-aqua-skin: draws the "Aqua" skin's bitmaps and writes PNG previews
// of them for review.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/aqua-skin/aqua_art.h"
#include "tools/aqua-skin/aqua_render.h"
#include "tools/aqua-skin/aqua_source.h"
#include "tools/aqua-skin/png_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace orva::aqua;

void print_usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: make-aqua-skin --previews DIR | --render DIR\n"
                 "--previews writes every bitmap of the skin into DIR as NAME.png (its own pixels)\n"
                 "and NAME.preview.png (enlarged over a checkerboard, for review).\n"
                 "--render draws the window frame, the push button in each state and other parts\n"
                 "with the skin library into DIR as PNG files, for review.\n");
}

bool write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int write_previews(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    for (const AquaBitmap& b : DrawAquaBitmaps()) {
        const int scale = b.width * b.height <= 2048 ? 8 : 4;
        if (!write_file(dir / (b.name + ".png"), EncodePng(b.pixels, b.width, b.height)) ||
            !write_file(dir / (b.name + ".preview.png"),
                        EncodePng(Preview(b.pixels, b.width, b.height, scale, b.transparent), b.width * scale,
                                  b.height * scale))) {
            std::fprintf(stderr, "make-aqua-skin: cannot write into %s\n", dir.string().c_str());
            return 1;
        }
    }
    return 0;
}

int write_renderings(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    const auto source = MakeAquaSource();
    for (const Rendering& r : RenderReviewSet(*source)) {
        const int scale = r.width * r.height <= 4096 ? 4 : 2;
        if (!write_file(dir / (r.name + ".png"), EncodePng(r.pixels, r.width, r.height)) ||
            !write_file(dir / (r.name + ".x" + std::to_string(scale) + ".png"),
                        EncodePng(Preview(r.pixels, r.width, r.height, scale, false), r.width * scale, r.height * scale))) {
            std::fprintf(stderr, "make-aqua-skin: cannot write into %s\n", dir.string().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--previews") return write_previews(argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == "--render") return write_renderings(argv[2]);
    print_usage(argc == 2 && std::string_view(argv[1]) == "--help" ? stdout : stderr);
    return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
}
