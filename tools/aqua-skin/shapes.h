#pragma once
// Anti-aliased shapes and paints for the Aqua artwork. Geometry is in fixed
// point (64 units to the pixel) and every test is exact integer arithmetic;
// a pixel's coverage is the share of a 16 x 16 grid of samples inside the
// shape, so edges get 256 levels of softness with no floating point at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tools/aqua-skin/raster.h"

namespace orva::aqua {

using Fx = std::int64_t;
inline constexpr Fx kUnit = 64;
// num/den pixels, e.g. P(5, 2) is two and a half pixels.
constexpr Fx P(int num, int den = 1) { return Fx{num} * kUnit / den; }

struct FxPoint {
    Fx x;
    Fx y;
};

struct FxBox {
    Fx left, top, right, bottom;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual bool contains(Fx x, Fx y) const = 0;
    // Nothing outside this box is inside the shape.
    virtual FxBox bounds() const = 0;
};

using ShapePtr = std::shared_ptr<const Shape>;

// A rectangle whose corners are quarter circles of the given radius (cut to
// half the shorter side, so a large radius gives a capsule).
ShapePtr RoundRect(Fx left, Fx top, Fx right, Fx bottom, Fx radius);
ShapePtr Rect(Fx left, Fx top, Fx right, Fx bottom);
ShapePtr Ellipse(Fx cx, Fx cy, Fx rx, Fx ry);
ShapePtr Circle(Fx cx, Fx cy, Fx r);
// Non-zero winding.
ShapePtr Polygon(std::vector<FxPoint> points);
// A stroke of the given half width with round ends.
ShapePtr Segment(FxPoint a, FxPoint b, Fx halfWidth);
ShapePtr Polyline(const std::vector<FxPoint>& points, Fx halfWidth);
ShapePtr Intersect(ShapePtr a, ShapePtr b);
ShapePtr Subtract(ShapePtr a, ShapePtr b);
ShapePtr Unite(std::vector<ShapePtr> parts);
ShapePtr Offset(ShapePtr shape, Fx dx, Fx dy);

// A colour for every point, evaluated at pixel centres.
using Paint = std::function<Rgba(Fx x, Fx y)>;

struct Stop {
    Fx at;
    Rgba colour;
};

Paint Solid(Rgba c);
// Linear gradients along y or x between stops at absolute positions.
Paint Vertical(std::vector<Stop> stops);
Paint Horizontal(std::vector<Stop> stops);
// Stops at 0..256 of the way from the centre to the ellipse (rx, ry).
Paint Radial(Fx cx, Fx cy, Fx rx, Fx ry, std::vector<Stop> stops);
// A paint whose alpha is scaled by another paint's alpha (0..255).
Paint Fade(Paint paint, Paint alpha);

// 0..256: the share of the pixel (x, y) that the shape covers.
int Coverage(const Shape& shape, int x, int y);
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint);
void Fill(Canvas& canvas, const Shape& shape, Rgba colour);

// The integer square root, rounded down.
std::uint64_t ISqrt(std::uint64_t v);

}  // namespace orva::aqua
