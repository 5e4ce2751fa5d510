/*
 * Decodes a PNG byte span into a Picture of 0xAARRGGBB pixels, or returns a message saying why it
 * cannot. DecodePng walks the chunks, checks each CRC, reads the header, palette and transparency
 * into Header and Colours, and concatenates every IDAT payload. From the header alone it computes
 * the exact inflated size and inflates once with zlib into a buffer of that size. For each pass it
 * then undoes the row filters in place and converts every pixel through PixelAt into its position
 * in the picture.
 */
#include "tools/skin-tool/png_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace orva::skintool {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

enum ColourType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// PNG stores its lengths, sizes and CRCs big-endian.
std::uint32_t Big32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    ColourType type = kGrey;
    bool interlaced = false;

    // Samples per pixel; grey and palette pictures have one, which is a grey level or a palette
    // index.
    int Channels() const {
        switch (type) {
            case kRgb: return 3;
            case kGreyAlpha: return 2;
            case kRgba: return 4;
            default: return 1;
        }
    }
    // Bytes of one row's samples without its filter byte, rounded up: 5 pixels of 2-bit grey are
    // 10 bits, so 2 bytes.
    std::size_t RowBytes(std::uint32_t w) const {
        return (static_cast<std::size_t>(w) * static_cast<std::size_t>(Channels() * depth) + 7) / 8;
    }
    // The distance filters look back: a whole pixel, at least one byte.
    std::size_t FilterStep() const { return static_cast<std::size_t>(std::max(1, Channels() * depth / 8)); }
};

// The colour type and bit depth pairs PNG allows; ReadHeader refuses any other pair.
bool DepthFits(ColourType type, int depth) {
    switch (type) {
        case kGrey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case kPalette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case kRgb: case kGreyAlpha: case kRgba: return depth == 8 || depth == 16;
    }
    return false;
}

// Parses the 13-byte IHDR payload; the first failing check returns its message, so a header with
// several faults reports only one.
std::variant<Header, std::string> ReadHeader(std::span<const std::uint8_t> data) {
    if (data.size() != 13) return std::string("its IHDR chunk is not 13 bytes");
    Header h;
    h.width = Big32(data.data());
    h.height = Big32(data.data() + 4);
    h.depth = data[8];
    h.type = static_cast<ColourType>(data[9]);
    // Sizes are capped at 0x7FFFFFFF so that both fit the int fields of Picture.
    if (h.width == 0 || h.height == 0 || h.width > 0x7FFFFFFFu || h.height > 0x7FFFFFFFu)
        return std::string("it has no pixels or an impossible size");
    if (data[9] != kGrey && data[9] != kRgb && data[9] != kPalette && data[9] != kGreyAlpha && data[9] != kRgba)
        return "unknown colour type " + std::to_string(data[9]);
    if (!DepthFits(h.type, h.depth))
        return "bit depth " + std::to_string(h.depth) + " with colour type " + std::to_string(data[9]);
    if (data[10] != 0 || data[11] != 0) return std::string("unknown compression or filter method");
    if (data[12] > 1) return "unknown interlace method " + std::to_string(data[12]);
    h.interlaced = data[12] == 1;
    return h;
}

// One pass of the picture: every pixel, or one of Adam7's seven subsets.
struct Pass {
    std::uint32_t x0, y0, dx, dy;
    // Pixels of this pass in one row. Width 10 gives pass {0,0,8,8} two pixels (x 0 and 8) and
    // {4,0,8,8} one (x 4). A picture narrower than x0 gives 0, and such a pass has no data at all.
    std::uint32_t Width(const Header& h) const { return h.width > x0 ? (h.width - x0 + dx - 1) / dx : 0; }
    std::uint32_t Height(const Header& h) const { return h.height > y0 ? (h.height - y0 + dy - 1) / dy : 0; }
};

constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr Pass kWhole{0, 0, 1, 1};

// A non-interlaced picture is a single pass covering every pixel, so the rest of the decoder
// handles both cases the same way.
std::span<const Pass> PassesOf(const Header& h) {
    return h.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(&kWhole, 1);
}

// The inflated size: per pass, each row's filter byte and its samples.
std::uint64_t RawSize(const Header& h) {
    // A 5x5 non-interlaced 2-bit grey picture inflates to 5 rows of 1 + 2 bytes, 15 bytes; empty
    // passes add nothing, matching the loop in DecodePng that skips them.
    std::uint64_t size = 0;
    for (const Pass& p : PassesOf(h)) {
        const std::uint32_t w = p.Width(h);
        const std::uint32_t rows = p.Height(h);
        if (w != 0 && rows != 0) size += std::uint64_t{rows} * (1 + h.RowBytes(w));
    }
    return size;
}

// Inflates in one call into raw, which already has the exact expected size, so the zlib result
// together with whether the output filled tells a short, long or broken stream apart.
std::optional<std::string> Inflate(const Bytes& compressed, Bytes& raw) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::string("cannot start inflating its pixels");
    z.next_in = const_cast<Bytef*>(compressed.data());  // zlib only reads it
    z.avail_in = static_cast<uInt>(compressed.size());
    z.next_out = raw.data();
    z.avail_out = static_cast<uInt>(raw.size());
    const int result = inflate(&z, Z_FINISH);
    const bool full = z.avail_out == 0;
    inflateEnd(&z);
    // Stream end with the buffer filled is the only success; an end before raw is full means too
    // few bytes.
    if (result == Z_STREAM_END) return full ? std::nullopt : std::optional<std::string>("its pixel data ends early");
    // Z_BUF_ERROR means no progress could be made: with the output full the stream still had data,
    // otherwise the input ran out first; any other result is reported as damage.
    if (result == Z_BUF_ERROR) return std::string(full ? "its pixel data is longer than the picture" : "its pixel data ends early");
    return std::string("its pixel data is damaged");
}

// Predicts from left a, above b and upper-left c, preferring a, then b, then c on ties: a=10,
// b=20, c=15 gives p=15 and distances 5, 5 and 0, so c.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes the row filters in place; row points at the filter byte.
std::optional<std::string> Unfilter(std::uint8_t* rows, std::uint32_t count, std::size_t rowBytes, std::size_t step) {
    // The previous row is already unfiltered when the next row reads it, which Up, Average and
    // Paeth rely on; the first row of each pass sees zeros above.
    const std::uint8_t* previous = nullptr;
    for (std::uint32_t y = 0; y < count; ++y) {
        // Each row is its filter byte followed by rowBytes bytes, so rows sit rowBytes + 1 apart.
        std::uint8_t* row = rows + y * (rowBytes + 1);
        const std::uint8_t filter = row[0];
        std::uint8_t* s = row + 1;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // a is the byte one pixel (step bytes) back in this row, which is already unfiltered;
            // bytes before the first pixel count as 0.
            const int a = i >= step ? s[i - step] : 0;
            const int b = previous != nullptr ? previous[i] : 0;
            const int c = previous != nullptr && i >= step ? previous[i - step] : 0;
            switch (filter) {
                case 0: break;
                // Sums wrap modulo 256 through the cast to uint8.
                case 1: s[i] = static_cast<std::uint8_t>(s[i] + a); break;
                case 2: s[i] = static_cast<std::uint8_t>(s[i] + b); break;
                case 3: s[i] = static_cast<std::uint8_t>(s[i] + (a + b) / 2); break;
                case 4: s[i] = static_cast<std::uint8_t>(s[i] + Paeth(a, b, c)); break;
                default: return "unknown row filter " + std::to_string(filter);
            }
        }
        previous = s;
    }
    return std::nullopt;
}

struct Colours {
    std::vector<std::uint32_t> palette;  // 0xAARRGGBB
    std::optional<std::array<std::uint16_t, 3>> key;  // tRNS of grey (first) or RGB
};

// Sample i of a row at the picture's depth, unscaled.
std::uint32_t Sample(const std::uint8_t* row, std::size_t i, int depth) {
    switch (depth) {
        case 16: return std::uint32_t{row[2 * i]} << 8 | row[2 * i + 1];
        case 8: return row[i];
        default: {
            // Sub-byte samples are packed from the high bits: at depth 2, i = 5 is bit 10, so byte
            // 1, shift 8 - 2 - 2 = 4 and mask 3.
            const std::size_t bit = i * static_cast<std::size_t>(depth);
            const int shift = 8 - depth - static_cast<int>(bit % 8);
            return (row[bit / 8] >> shift) & ((1u << depth) - 1u);
        }
    }
}

// Scales to 0..255. A 16-bit sample keeps its high byte, and smaller depths stretch, so 4-bit 9
// becomes 9 * 255 / 15 = 153 and 1-bit 1 becomes 255.
std::uint32_t To8(std::uint32_t sample, int depth) {
    if (depth == 16) return sample >> 8;
    return sample * 255u / ((1u << depth) - 1u);
}

std::uint32_t PixelAt(const Header& h, const Colours& colours, const std::uint8_t* row, std::uint32_t x) {
    const std::size_t n = static_cast<std::size_t>(h.Channels()) * x;
    const auto s = [&](int c) { return Sample(row, n + static_cast<std::size_t>(c), h.depth); };
    const auto c8 = [&](int c) { return To8(s(c), h.depth); };
    switch (h.type) {
        case kPalette: {
            const std::uint32_t index = s(0);
            // An index past the palette gives opaque black instead of reading out of range.
            return index < colours.palette.size() ? colours.palette[index] : 0xFF000000u;
        }
        case kGrey: {
            const std::uint32_t g = c8(0);
            // The transparency key is compared with the unscaled sample, since tRNS holds its
            // values at the picture's own depth.
            const bool clear = colours.key && s(0) == (*colours.key)[0];
            return (clear ? 0u : 0xFF000000u) | g << 16 | g << 8 | g;
        }
        case kGreyAlpha: {
            const std::uint32_t g = c8(0);
            return c8(1) << 24 | g << 16 | g << 8 | g;
        }
        case kRgb: {
            const bool clear = colours.key && s(0) == (*colours.key)[0] && s(1) == (*colours.key)[1] &&
                               s(2) == (*colours.key)[2];
            return (clear ? 0u : 0xFF000000u) | c8(0) << 16 | c8(1) << 8 | c8(2);
        }
        case kRgba: return c8(3) << 24 | c8(0) << 16 | c8(1) << 8 | c8(2);
    }
    return 0;
}

// For a palette picture, tRNS counts against the palette read so far, and a later PLTE rebuilds
// every entry as opaque, so its alpha only sticks after PLTE.
std::optional<std::string> ReadTransparency(const Header& h, std::span<const std::uint8_t> data, Colours& colours) {
    if (h.type == kPalette) {
        if (data.size() > colours.palette.size()) return std::string("its tRNS chunk has more entries than its palette");
        for (std::size_t i = 0; i < data.size(); ++i)
            colours.palette[i] = (colours.palette[i] & 0x00FFFFFFu) | std::uint32_t{data[i]} << 24;
        return std::nullopt;
    }
    const std::size_t samples = h.type == kGrey ? 1 : h.type == kRgb ? 3 : 0;
    if (samples == 0) return std::string("a tRNS chunk in a picture with an alpha channel");
    // A grey key is one 16-bit value and an RGB key is three; unused key slots stay 0.
    if (data.size() != samples * 2) return std::string("its tRNS chunk has the wrong size");
    std::array<std::uint16_t, 3> key{};
    for (std::size_t i = 0; i < samples; ++i) key[i] = static_cast<std::uint16_t>(data[2 * i] << 8 | data[2 * i + 1]);
    colours.key = key;
    return std::nullopt;
}

}  // namespace

std::variant<Picture, std::string> DecodePng(std::span<const std::uint8_t> file, std::size_t maxPixels) {
    if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0)
        return std::string("not a PNG file");
    std::optional<Header> header;
    Colours colours;
    Bytes compressed;
    bool ended = false;
    std::size_t at = kSignature.size();
    while (!ended) {
        // Every chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, 12 bytes
        // besides the data, so fewer than 12 remaining bytes cannot hold a chunk.
        if (file.size() - at < 12) return std::string("it ends inside a chunk (truncated?)");
        const std::uint32_t length = Big32(file.data() + at);
        // The length is checked against what remains before the span is made, so the data and its
        // CRC lie inside file.
        if (length > 0x7FFFFFFFu || length > file.size() - at - 12)
            return std::string("it ends inside a chunk (truncated?)");
        const std::uint8_t* type = file.data() + at + 4;
        const std::span<const std::uint8_t> data(type + 4, length);
        // The CRC covers the type and the data, length + 4 bytes starting at type.
        const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), type, length + 4));
        if (crc != Big32(data.data() + length))
            return "the CRC of its " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk is wrong";
        const std::string name(reinterpret_cast<const char*>(type), 4);
        at += 12 + length;
        // Any chunk before IHDR is refused, so header is set in every later branch, including
        // tRNS, and after the loop.
        if (!header && name != "IHDR") return std::string("it does not begin with an IHDR chunk");
        if (name == "IHDR") {
            if (header) return std::string("it has two IHDR chunks");
            auto read = ReadHeader(data);
            if (auto* error = std::get_if<std::string>(&read)) return *error;
            header = std::get<Header>(read);
            // The pixel count is checked in 64 bits here, before any IDAT is inflated.
            if (std::uint64_t{header->width} * header->height > maxPixels)
                return "it is too large (" + std::to_string(header->width) + "x" + std::to_string(header->height) + ")";
        } else if (name == "PLTE") {
            if (length % 3 != 0 || length == 0 || length > 256 * 3)
                return std::string("its PLTE chunk is not a palette of 1 to 256 colours");
            colours.palette.clear();
            for (std::size_t i = 0; i < length; i += 3)
                colours.palette.push_back(0xFF000000u | std::uint32_t{data[i]} << 16 | std::uint32_t{data[i + 1]} << 8 |
                                          data[i + 2]);
        } else if (name == "tRNS") {
            if (auto error = ReadTransparency(*header, data, colours)) return *error;
        } else if (name == "IDAT") {
            // All IDAT payloads form one zlib stream, whose size must fit zlib's uInt avail_in
            // because Inflate passes it in a single call.
            if (compressed.size() + length > std::numeric_limits<uInt>::max())
                return std::string("its pixel data is too large");
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (name == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // Only chunks other than the five handled reach here. A clear bit 5 in the first type
            // byte marks a critical chunk, which fails; chunks with the bit set are skipped.
            return "unknown critical chunk " + name;
        }
    }
    if (header->type == kPalette && colours.palette.empty()) return std::string("a palette picture without a PLTE chunk");
    if (compressed.empty()) return std::string("it has no IDAT chunk");

    const std::uint64_t rawSize = RawSize(*header);
    // raw's size is passed as zlib's uInt avail_out, so it must fit that type.
    if (rawSize > std::numeric_limits<uInt>::max() - 1) return std::string("it is too large");
    Bytes raw(static_cast<std::size_t>(rawSize));
    if (auto error = Inflate(compressed, raw)) return *error;

    Picture picture;
    picture.width = static_cast<int>(header->width);
    picture.height = static_cast<int>(header->height);
    // Every pixel is written by exactly one pass, since Adam7's seven passes cover the picture
    // between them.
    picture.pixels.resize(std::size_t{header->width} * header->height);
    std::uint8_t* rows = raw.data();
    for (const Pass& pass : PassesOf(*header)) {
        const std::uint32_t w = pass.Width(*header);
        const std::uint32_t count = pass.Height(*header);
        if (w == 0 || count == 0) continue;
        const std::size_t rowBytes = header->RowBytes(w);
        // Each pass is unfiltered separately with its own row width; no filter looks into an
        // earlier pass.
        if (auto error = Unfilter(rows, count, rowBytes, header->FilterStep())) return *error;
        for (std::uint32_t y = 0; y < count; ++y) {
            const std::uint8_t* row = rows + y * (rowBytes + 1) + 1;
            // Row y of a pass is picture row y0 + y * dy, so row 1 of pass {4,0,8,8} is picture
            // row 8.
            const std::size_t line = std::size_t{pass.y0 + y * pass.dy} * header->width;
            for (std::uint32_t x = 0; x < w; ++x)
                picture.pixels[line + pass.x0 + x * pass.dx] = PixelAt(*header, colours, row, x);
        }
        // The next pass's rows start right after this pass's, in the order RawSize counted them.
        rows += std::size_t{count} * (rowBytes + 1);
    }
    return picture;
}

}  // namespace orva::skintool
