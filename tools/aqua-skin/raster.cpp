/*
 * Implements the canvas arithmetic. Straight 8-bit colours are premultiplied to the 255 x 255
 * scale as blend and fill take them in, combined with the source-over rule, and spread by
 * separable box blurs. Only at the end does one of the three To* exports round them back to 8-bit
 * straight pixels. All division goes through div_round, so every step rounds half up in the same
 * way. Visible pixels pass through pack_visible on the way out, so their red, green and blue never
 * equal the key colour's.
 */
#include "tools/aqua-skin/raster.h"

#include <algorithm>
#include <stdexcept>

namespace orva::aqua {

namespace {

// Rounds n / d half up: n = 5, d = 2 gives (5 + 1) / 2 = 3. The 64-bit numerator holds products of
// a 255 x 255 channel with 255 or 256 without overflow.
std::uint32_t div_round(std::uint64_t n, std::uint64_t d) { return static_cast<std::uint32_t>((n + d / 2) / d); }

std::uint8_t to8(std::uint32_t v) { return static_cast<std::uint8_t>(std::min<std::uint32_t>(v, 255)); }

Premul premultiply(Rgba c, int coverage) {
    // Alpha goes to 255 x 255 scale, scaled by coverage out of 256: alpha 255 at coverage 256
    // gives 65025 = kFull, and coverage 128 gives 32513 (32512.5 rounded up). Each colour is then
    // channel x alpha / 255.
    const std::uint32_t a = div_round(std::uint64_t{c.a} * 255 * static_cast<std::uint64_t>(coverage), 256);
    return {div_round(std::uint64_t{c.r} * a, 255), div_round(std::uint64_t{c.g} * a, 255),
            div_round(std::uint64_t{c.b} * a, 255), a};
}

// Source-over in premultiplied form: the destination keeps (kFull - src.a) / kFull of itself. An
// opaque source (src.a = kFull) gives keep = 0, so dst becomes src exactly. A source with alpha 0
// leaves dst unchanged.
void over(Premul& dst, const Premul& src) {
    const std::uint64_t keep = kFull - src.a;
    dst.r = src.r + div_round(dst.r * keep, kFull);
    dst.g = src.g + div_round(dst.g * keep, kFull);
    dst.b = src.b + div_round(dst.b * keep, kFull);
    dst.a = src.a + div_round(dst.a * keep, kFull);
}

// Undoes premultiplication: alpha divides by 255 back to 8 bits, and each colour is scaled by 255
// / p.a. A p.a below 128 rounds to alpha 0 and gives all zeros. to8 clamps any channel that
// rounding pushes past 255.
Rgba straight(const Premul& p) {
    const std::uint8_t a = to8(div_round(p.a, 255));
    if (a == 0) return {0, 0, 0, 0};
    return {to8(div_round(std::uint64_t{p.r} * 255, p.a)), to8(div_round(std::uint64_t{p.g} * 255, p.a)),
            to8(div_round(std::uint64_t{p.b} * 255, p.a)), a};
}

std::uint32_t pack(Rgba c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Visible pixels of the artwork must never read as the transparent key, or
// the skin would punch holes where none are meant.
std::uint32_t pack_visible(Rgba c) {
    // Moves green by one, so an exact key-coloured pixel becomes its nearest neighbour; alpha is
    // left as it is.
    if (c.r == 0x7F && c.g == 0 && c.b == 0x7F) ++c.g;
    return pack(c);
}

// With an opaque matte, the matte's alpha is kFull, and over keeps it at kFull whatever p is, so
// the result always has alpha 255.
Rgba over_matte(const Premul& p, Rgba matte) {
    Premul out = premultiply(matte, 256);
    over(out, p);
    return straight(out);
}

// One box pass over a row or column. Each output is the sum of up to 2*radius+1 neighbours divided
// by the full span even near the ends, so samples past the line count as transparent. Radius 1 on
// {0, 90, 0} gives {30, 30, 30}. Sums read only the untouched input, and the result is swapped in.
void blur_line(std::vector<Premul>& line, int radius) {
    const int n = static_cast<int>(line.size());
    const std::uint64_t span = static_cast<std::uint64_t>(2 * radius + 1);
    std::vector<Premul> out(line.size());
    for (int i = 0; i < n; ++i) {
        std::uint64_t r = 0, g = 0, b = 0, a = 0;
        for (int k = i - radius; k <= i + radius; ++k) {
            if (k < 0 || k >= n) continue;
            const Premul& p = line[static_cast<std::size_t>(k)];
            r += p.r, g += p.g, b += p.b, a += p.a;
        }
        out[static_cast<std::size_t>(i)] = {div_round(r, span), div_round(g, span), div_round(b, span),
                                            div_round(a, span)};
    }
    line.swap(out);
}

}  // namespace

Rgba WithAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// The weight is out of 256, with 128 added to round: weight 128 between 0 and 255 gives (255*128 +
// 128) >> 8 = 128.
Rgba Mix(Rgba from, Rgba to, int weight) {
    const auto lerp = [weight](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * (256 - weight) + y * weight + 128) >> 8);
    };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
}

void Canvas::blend(int x, int y, Rgba c, int coverage) {
    // Points off the canvas, zero coverage and fully transparent colours change nothing. Coverage
    // above 256 is clamped, so alpha never exceeds kFull.
    if (!contains(x, y) || coverage <= 0 || c.a == 0) return;
    over(at(x, y), premultiply(c, std::min(coverage, 256)));
}

void Canvas::draw(const Canvas& layer, int x, int y, int opacity) {
    for (int ly = 0; ly < layer.height(); ++ly) {
        for (int lx = 0; lx < layer.width(); ++lx) {
            if (!contains(x + lx, y + ly)) continue;
            Premul p = layer.at(lx, ly);
            // Layer pixels are premultiplied, so scaling all four channels by opacity / 256 fades
            // a pixel without shifting its colour. Pixels falling off this canvas are skipped, so
            // a layer may hang over any edge or sit at a negative offset.
            const auto scale = [opacity](std::uint32_t v) { return div_round(std::uint64_t{v} * static_cast<std::uint64_t>(opacity), 256); };
            p = {scale(p.r), scale(p.g), scale(p.b), scale(p.a)};
            over(at(x + lx, y + ly), p);
        }
    }
}

void Canvas::fill(Rgba c) { std::fill(pixels_.begin(), pixels_.end(), premultiply(c, 256)); }

// Each pass blurs every row, then every column, through one buffer resized to the line's length.
// The two one-dimensional passes together make a square box of side 2*radius+1.
void Blur(Canvas& canvas, int radius, int passes) {
    std::vector<Premul> line;
    for (int pass = 0; pass < passes; ++pass) {
        line.resize(static_cast<std::size_t>(canvas.width()));
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) line[static_cast<std::size_t>(x)] = canvas.at(x, y);
            blur_line(line, radius);
            for (int x = 0; x < canvas.width(); ++x) canvas.at(x, y) = line[static_cast<std::size_t>(x)];
        }
        line.resize(static_cast<std::size_t>(canvas.height()));
        for (int x = 0; x < canvas.width(); ++x) {
            for (int y = 0; y < canvas.height(); ++y) line[static_cast<std::size_t>(y)] = canvas.at(x, y);
            blur_line(line, radius);
            for (int y = 0; y < canvas.height(); ++y) canvas.at(x, y) = line[static_cast<std::size_t>(y)];
        }
    }
}

Pixels ToStraight(const Canvas& canvas) {
    Pixels out;
    out.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba c = straight(canvas.at(x, y));
            // Any pixel whose straight alpha rounds to 0 becomes 0; the rest keep their rounded
            // alpha.
            out.push_back(c.a == 0 ? 0 : pack_visible(c));
        }
    }
    return out;
}

Pixels ToOpaque(const Canvas& canvas, Rgba matte) {
    Pixels out;
    out.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) out.push_back(pack_visible(over_matte(canvas.at(x, y), matte)));
    }
    return out;
}

Pixels ToKeyed(const Canvas& canvas, Rgba matte) {
    Pixels out;
    out.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Premul& p = canvas.at(x, y);
            // The test is on premultiplied alpha: p.a * 2 < kFull means alpha below 32512.5 of
            // 65025 becomes the key. Exactly half or more is matted and comes out opaque.
            out.push_back(p.a * 2 < kFull ? kKeyColour : pack_visible(over_matte(p, matte)));
        }
    }
    return out;
}

}  // namespace orva::aqua
