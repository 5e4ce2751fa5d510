/*
 * Encodes pixel arrays as minimal PNG files and builds enlarged review copies. EncodePng repacks
 * each row behind a zero filter byte, deflates the whole image in one zlib call, and wraps it in
 * IHDR, IDAT and IEND chunks that chunk frames with a length and CRC. Preview repeats each pixel
 * over a checkerboard so transparency and key colour stay visible.
 */
#include "tools/aqua-skin/png_writer.h"

#include <stdexcept>

#include <zlib.h>

namespace orva::aqua {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Big-endian, as PNG requires: 13 becomes 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length field.
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Pixels& pixels, int width, int height) {
    std::vector<std::uint8_t> raw;
    // Four bytes per pixel plus one filter byte per row.
    raw.reserve(pixels.size() * 4 + static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // Pixels are 0xAARRGGBB words; they leave as R, G, B, A bytes.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }
    // compressBound is zlib's worst case for this input, so compress2 has room; the vector is
    // trimmed to the real size after.
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("zlib refused the PNG data");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

Pixels Preview(const Pixels& pixels, int width, int height, int scale, bool keyed) {
    Canvas c(width * scale, height * scale);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // The checker squares are 4 output pixels wide, whatever the scale.
            const bool dark = ((x / 4) + (y / 4)) % 2 == 1;
            c.blend(x, y, Grey(dark ? 0x9A : 0xC8));
            const std::uint32_t p = pixels[static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x / scale)];
            // Exact key-colour pixels get a fixed marker colour; other keyed pixels are drawn
            // opaque, ignoring their alpha byte.
            if (keyed && p == kKeyColour) {
                c.blend(x, y, Hex(0x7F007F));
                continue;
            }
            const std::uint8_t a = keyed ? 255 : static_cast<std::uint8_t>(p >> 24);
            c.blend(x, y, {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), a});
        }
    }
    return ToStraight(c);
}

}  // namespace orva::aqua
