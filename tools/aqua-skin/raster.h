#pragma once
// The canvas the Aqua artwork is painted on: premultiplied pixels in integer
// arithmetic only, so the same program gives the same bytes on every machine
// and compiler. Channels are kept at 255 x 255 scale (an opaque white pixel
// is 65025 in every channel), which keeps soft edges and blurred shadows
// from losing precision before the final rounding to 8 bits.
#include <cstdint>
#include <vector>

namespace orva::aqua {

// A straight (not premultiplied) 8-bit colour with alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba Grey(std::uint8_t v, std::uint8_t a = 255) { return {v, v, v, a}; }
// 0xRRGGBB, opaque.
constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t a = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), a};
}
Rgba WithAlpha(Rgba c, std::uint8_t a);
// weight 0 gives from, 256 gives to; rounded.
Rgba Mix(Rgba from, Rgba to, int weight);

struct Premul {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
    std::uint32_t a = 0;
};

inline constexpr std::uint32_t kFull = 255 * 255;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const Premul& at(int x, int y) const { return pixels_[index(x, y)]; }
    Premul& at(int x, int y) { return pixels_[index(x, y)]; }

    // Composites c over the pixel with the given coverage (0..256).
    void blend(int x, int y, Rgba c, int coverage = 256);
    // Composites another canvas over this one at (x, y), scaled by opacity
    // (0..256).
    void draw(const Canvas& layer, int x, int y, int opacity = 256);
    void fill(Rgba c);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Premul> pixels_;
};

// Straight-alpha pixels as the skin stores them: 0xAARRGGBB, which is blue,
// green, red, alpha in memory on a little-endian machine.
using Pixels = std::vector<std::uint32_t>;

inline constexpr std::uint32_t kKeyColour = 0x007F007F;

// Box blur of the given radius, run `passes` times (three passes come close
// to a Gaussian); edges are treated as transparent.
void Blur(Canvas& canvas, int radius, int passes = 3);

// Rounded to 8 bits with straight alpha; a fully transparent pixel is 0.
Pixels ToStraight(const Canvas& canvas);
// Composited over an opaque matte: every pixel comes out with alpha 255.
Pixels ToOpaque(const Canvas& canvas, Rgba matte);
// For key-colour transparency: pixels less than half covered become the key
// colour; the others are composited over the matte and come out opaque.
Pixels ToKeyed(const Canvas& canvas, Rgba matte);

}  // namespace orva::aqua
