// The integer painting underneath the Aqua artwork: compositing, coverage
// and the conversions to stored pixels.
#include <gtest/gtest.h>

#include "tools/aqua-skin/raster.h"
#include "tools/aqua-skin/shapes.h"

namespace orva::aqua {
namespace {

// at() throws on an empty result instead of reading past the end.
std::uint32_t Only(const Pixels& p) { return p.at(0); }

TEST(Canvas, OpaquePaintReplacesAndClearPaintKeeps) {
    Canvas c(1, 1);
    c.blend(0, 0, Hex(0x123456));
    EXPECT_EQ(Only(ToStraight(c)), 0xFF123456u);
    // A paint with alpha 0, and below a coverage of 0, leave the pixel as it was.
    c.blend(0, 0, Hex(0xABCDEF, 0));
    EXPECT_EQ(Only(ToStraight(c)), 0xFF123456u);
    c.blend(0, 0, Hex(0xFFFFFF), 0);
    EXPECT_EQ(Only(ToStraight(c)), 0xFF123456u);
}

TEST(Canvas, HalfCoverageOfOpaqueIsHalfAlphaWithTheColourKept) {
    Canvas c(1, 1);
    // Straight output keeps the full colour 204080 with alpha 0x80.
    c.blend(0, 0, Hex(0x204080), 128);
    EXPECT_EQ(Only(ToStraight(c)), 0x80204080u);
}

TEST(Canvas, OverIsTheUsualFormulaRounded) {
    Canvas c(1, 1);
    c.blend(0, 0, Grey(0));
    // 255 * 64 / 255 = 64 = 0x40 on black, in each channel.
    c.blend(0, 0, Grey(255, 64));  // 64/255 of white over black
    EXPECT_EQ(Only(ToStraight(c)), 0xFF404040u);
}

TEST(Canvas, DrawScalesTheLayerByOpacity) {
    Canvas base(2, 1), layer(1, 1);
    base.fill(Grey(0));
    layer.blend(0, 0, Grey(255));
    // The layer lands at (1,0) at opacity 128: white at 128/255 over black gives 0x80, and pixel 0
    // stays black.
    base.draw(layer, 1, 0, 128);
    const Pixels p = ToStraight(base);
    EXPECT_EQ(p[0], 0xFF000000u);
    EXPECT_EQ(p[1], 0xFF808080u);
}

TEST(Conversions, FullyClearPixelsAreZeroAndKeyedOnesBecomeTheKey) {
    Canvas c(3, 1);
    c.blend(1, 0, Grey(200), 127);  // just under half
    c.blend(2, 0, Grey(200), 129);  // just over half
    // Pixel 0 was never painted, so it comes out as 0 in every channel, alpha included.
    EXPECT_EQ(ToStraight(c)[0], 0u);
    // Clear pixel 0 and pixel 1, painted at under half coverage, both become the key; pixel 2, at
    // over half, comes out opaque.
    const Pixels keyed = ToKeyed(c, Grey(0));
    EXPECT_EQ(keyed[0], kKeyColour);
    EXPECT_EQ(keyed[1], kKeyColour);
    EXPECT_EQ(keyed[2] >> 24, 0xFFu);
    // The unpainted pixel takes the given background, Grey(10), as 0xFF0A0A0A.
    EXPECT_EQ(ToOpaque(c, Grey(10))[0], 0xFF0A0A0Au);
}

// A visible pixel of exactly the key colour would become a hole; the
// conversions nudge it off the key.
TEST(Conversions, ArtworkNeverProducesTheKeyColour) {
    Canvas c(1, 1);
    c.blend(0, 0, Hex(0x7F007F));
    for (const Pixels& p : {ToStraight(c), ToOpaque(c, Grey(0)), ToKeyed(c, Grey(0))}) {
        // Only the low 24 bits are compared with the key, so alpha plays no part in that check.
        EXPECT_NE(p[0] & 0xFFFFFFu, kKeyColour & 0xFFFFFFu);
        EXPECT_EQ(p[0] >> 24, 0xFFu);
    }
}

TEST(Coverage, WholeHalfAndNoPixel) {
    // Coverage counts 256ths of a pixel: a whole pixel is 256, P(1, 2) is half a pixel wide and
    // gives 128, and a pixel outside gives 0. Negative coordinates work too: pixel (-2,-2) lies
    // inside -3..-1.
    EXPECT_EQ(Coverage(*Rect(0, 0, P(1), P(1)), 0, 0), 256);
    EXPECT_EQ(Coverage(*Rect(0, 0, P(1, 2), P(1)), 0, 0), 128);
    EXPECT_EQ(Coverage(*Rect(0, 0, P(1), P(1)), 1, 0), 0);
    EXPECT_EQ(Coverage(*Rect(P(-3), P(-3), P(-1), P(-1)), -2, -2), 256);
}

// The area of a circle of radius 8 summed over its pixels is close to
// pi r^2 (201.06 pixels), and symmetric in all four quadrants.
TEST(Coverage, CircleAreaAndSymmetry) {
    // Centre (8,8) and radius 8 span pixels 0..15, so pixel x mirrors pixel 15 - x, and likewise
    // for y.
    const auto circle = Circle(P(8), P(8), P(8));
    int total = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            total += Coverage(*circle, x, y);
            EXPECT_EQ(Coverage(*circle, x, y), Coverage(*circle, 15 - x, y)) << x << "," << y;
            EXPECT_EQ(Coverage(*circle, x, y), Coverage(*circle, x, 15 - y)) << x << "," << y;
        }
    }
    // Dividing by 256 turns coverage back into pixels; pi * 64 is about 201.06.
    EXPECT_NEAR(total / 256.0, 201.06, 0.5);
}

TEST(Shapes, SegmentPolygonAndSetOperations) {
    const auto stroke = Segment({P(0), P(5)}, {P(10), P(5)}, P(1));
    EXPECT_TRUE(stroke->contains(P(5), P(5)));
    // One fixed-point step inside x = -1 lies just under 1 from the end (0,5), within the round
    // cap of half-width P(1).
    EXPECT_TRUE(stroke->contains(P(-1) + 1, P(5)));  // round end
    // y = 7 is 2 from the stroke's centre line, beyond its half-width of 1.
    EXPECT_FALSE(stroke->contains(P(5), P(7)));

    const auto triangle = Polygon({{0, 0}, {P(10), 0}, {0, P(10)}});
    EXPECT_TRUE(triangle->contains(P(2), P(2)));
    // (8,8) lies past the hypotenuse, where x + y = 16 > 10.
    EXPECT_FALSE(triangle->contains(P(8), P(8)));

    const auto ring = Subtract(Circle(0, 0, P(4)), Circle(0, 0, P(2)));
    EXPECT_FALSE(ring->contains(0, 0));
    EXPECT_TRUE(ring->contains(P(3), 0));
    EXPECT_TRUE(Intersect(ring, Rect(0, 0, P(9), P(9)))->contains(P(3), P(1)));
    // The rectangle keeps only the ring's positive side; (-3,1) lies on the ring but outside it.
    EXPECT_FALSE(Intersect(ring, Rect(0, 0, P(9), P(9)))->contains(-P(3), P(1)));
    EXPECT_TRUE(Offset(triangle, P(100), 0)->contains(P(102), P(2)));
}

TEST(Shapes, RoundRectRadiusIsCutToACapsule) {
    // Radius 50 on a 20 by 10 box acts as radius 5, half the height. The corner point (0.5,0.5) is
    // outside, while (10,0.125) near the top edge and (0.25,5) at the left cap's widest point are
    // inside.
    const auto capsule = RoundRect(0, 0, P(20), P(10), P(50));
    EXPECT_FALSE(capsule->contains(P(1, 2), P(1, 2)));
    EXPECT_TRUE(capsule->contains(P(10), P(1, 8)));
    EXPECT_TRUE(capsule->contains(P(1, 4), P(5)));
}

TEST(Paints, GradientsInterpolateBetweenStops) {
    // Outside the stops the colour is clamped: y = -5 takes the first stop and y = 9 the last. y =
    // 1 is halfway from 0 to 2, giving 100.
    const Paint v = Vertical({{0, Grey(0)}, {P(2), Grey(200)}});
    EXPECT_EQ(v(0, -P(5)), Grey(0));
    EXPECT_EQ(v(0, P(1)), Grey(100));
    EXPECT_EQ(v(0, P(9)), Grey(200));
    const Paint r = Radial(0, 0, P(4), P(2), {{0, Grey(0)}, {256, Grey(255)}});
    // Points on the ellipse with radii 4 and 2 reach the last stop, and the centre takes the
    // first.
    EXPECT_EQ(r(P(4), 0), Grey(255));
    EXPECT_EQ(r(0, P(2)), Grey(255));
    EXPECT_EQ(r(0, 0), Grey(0));
}

TEST(ISqrt, RoundsDown) {
    // The last case has floor root 0xFFFFFFFF, so squaring a candidate near 2^32 must not wrap
    // around.
    for (const auto& [v, root] : std::initializer_list<std::pair<std::uint64_t, std::uint64_t>>{
             {0, 0}, {1, 1}, {3, 1}, {4, 2}, {99, 9}, {100, 10}, {0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFFull}}) {
        EXPECT_EQ(ISqrt(v), root) << v;
    }
}

}  // namespace
}  // namespace orva::aqua
