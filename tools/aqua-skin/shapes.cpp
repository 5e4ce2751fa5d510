/*
 * Builds the shape trees and paints behind Fill. Each shape answers an exact point test in
 * 1/64-pixel units and gives a bounding box. Combinators hold other shapes through shared
 * pointers, and paints are closures over a colour or a list of stops. Fill visits only the pixels
 * the shape's box touches, counts Coverage samples for each, and blends the paint's colour at the
 * pixel centre with that count. Because the grid is 16 x 16, the count is already the 0..256
 * weight that Canvas::blend takes.
 */
#include "tools/aqua-skin/shapes.h"

#include <algorithm>
#include <utility>

namespace orva::aqua {

namespace {

constexpr int kSamples = 16;  // per axis
// 64 / 16 = 4 units between samples, so 16 samples tile a pixel exactly.
constexpr Fx kSampleStep = kUnit / kSamples;

// Rounds toward negative infinity for positive d: floor_div(-1, 64) is -1 where -1 / 64 is 0. This
// keeps a box edge left of the canvas on the right pixel before clamping.
Fx floor_div(Fx v, Fx d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

class RoundRectShape final : public Shape {
public:
    RoundRectShape(Fx l, Fx t, Fx r, Fx b, Fx radius)
        : l_(l), t_(t), r_(r), b_(b), radius_(std::max<Fx>(0, std::min({radius, (r - l) / 2, (b - t) / 2}))) {}

    bool contains(Fx x, Fx y) const override {
        if (x < l_ || x >= r_ || y < t_ || y >= b_) return false;
        // Clamps the point into the rectangle shrunk by the radius. Along the straight sides the
        // point clamps to itself, so dx = dy = 0 and it passes; only in a corner square does the
        // distance to the corner's centre decide. With l = 0 and radius 64, x = 10 clamps to cx =
        // 64, so dx = -54. Right and bottom edges are exclusive.
        const Fx cx = x < l_ + radius_ ? l_ + radius_ : (x >= r_ - radius_ ? r_ - radius_ : x);
        const Fx cy = y < t_ + radius_ ? t_ + radius_ : (y >= b_ - radius_ ? b_ - radius_ : y);
        const Fx dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius_ * radius_;
    }
    FxBox bounds() const override { return {l_, t_, r_, b_}; }

private:
    Fx l_, t_, r_, b_, radius_;
};

class EllipseShape final : public Shape {
public:
    EllipseShape(Fx cx, Fx cy, Fx rx, Fx ry) : cx_(cx), cy_(cy), rx_(rx), ry_(ry) {}

    bool contains(Fx x, Fx y) const override {
        // The test (x-cx)²/rx² + (y-cy)²/ry² <= 1, multiplied through by (rx*ry)² to stay in
        // integers. With rx = ry = 64, a point 64 units right of centre gives a = 4096 = c,
        // exactly on the edge.
        const Fx a = (x - cx_) * ry_, b = (y - cy_) * rx_, c = rx_ * ry_;
        return a * a + b * b <= c * c;
    }
    FxBox bounds() const override { return {cx_ - rx_, cy_ - ry_, cx_ + rx_, cy_ + ry_}; }

private:
    Fx cx_, cy_, rx_, ry_;
};

class PolygonShape final : public Shape {
public:
    explicit PolygonShape(std::vector<FxPoint> points) : points_(std::move(points)) {
        // The box starts at the first point, so the list must hold at least one.
        box_ = {points_.front().x, points_.front().y, points_.front().x, points_.front().y};
        for (const FxPoint& p : points_) {
            box_.left = std::min(box_.left, p.x), box_.right = std::max(box_.right, p.x);
            box_.top = std::min(box_.top, p.y), box_.bottom = std::max(box_.bottom, p.y);
        }
    }

    // Winding count over every edge, including the closing edge from the last point back to the
    // first. An edge going to larger y with side > 0 adds one; an edge going to smaller y with
    // side < 0 subtracts one. The half-open a.y <= y split keeps a vertex lying on the scan line
    // from being counted twice.
    bool contains(Fx x, Fx y) const override {
        int winding = 0;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const FxPoint& a = points_[i];
            const FxPoint& b = points_[(i + 1) % points_.size()];
            const Fx side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
            if (a.y <= y) {
                if (b.y > y && side > 0) ++winding;
            } else if (b.y <= y && side < 0) {
                --winding;
            }
        }
        return winding != 0;
    }
    FxBox bounds() const override { return box_; }

private:
    std::vector<FxPoint> points_;
    FxBox box_{};
};

class SegmentShape final : public Shape {
public:
    SegmentShape(FxPoint a, FxPoint b, Fx halfWidth) : a_(a), b_(b), w_(halfWidth) {}

    // Projects the point onto ab. dot <= 0 lies before a and dot >= len2 lies past b, so those
    // cases are round caps tested by distance to the end. Between them, cross² / len2 is the
    // squared distance to the line, compared as cross² <= w² * len2 to avoid division. A
    // zero-length segment is a disc of radius w.
    bool contains(Fx x, Fx y) const override {
        const Fx abx = b_.x - a_.x, aby = b_.y - a_.y;
        const Fx apx = x - a_.x, apy = y - a_.y;
        const Fx dot = apx * abx + apy * aby;
        const Fx len2 = abx * abx + aby * aby;
        if (len2 == 0 || dot <= 0) return apx * apx + apy * apy <= w_ * w_;
        if (dot >= len2) {
            const Fx bpx = x - b_.x, bpy = y - b_.y;
            return bpx * bpx + bpy * bpy <= w_ * w_;
        }
        const Fx cross = apx * aby - apy * abx;
        return cross * cross <= w_ * w_ * len2;
    }
    FxBox bounds() const override {
        return {std::min(a_.x, b_.x) - w_, std::min(a_.y, b_.y) - w_, std::max(a_.x, b_.x) + w_,
                std::max(a_.y, b_.y) + w_};
    }

private:
    FxPoint a_, b_;
    Fx w_;
};

class IntersectShape final : public Shape {
public:
    IntersectShape(ShapePtr a, ShapePtr b) : a_(std::move(a)), b_(std::move(b)) {}
    bool contains(Fx x, Fx y) const override { return a_->contains(x, y) && b_->contains(x, y); }
    FxBox bounds() const override {
        const FxBox p = a_->bounds(), q = b_->bounds();
        // The overlap of the two boxes. When they do not meet, right < left, and Fill's loops run
        // over no pixels.
        return {std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                std::min(p.bottom, q.bottom)};
    }

private:
    ShapePtr a_, b_;
};

class SubtractShape final : public Shape {
public:
    SubtractShape(ShapePtr a, ShapePtr b) : a_(std::move(a)), b_(std::move(b)) {}
    bool contains(Fx x, Fx y) const override { return a_->contains(x, y) && !b_->contains(x, y); }
    // Taking b away only shrinks a, so a's box still bounds the result.
    FxBox bounds() const override { return a_->bounds(); }

private:
    ShapePtr a_, b_;
};

class UnionShape final : public Shape {
public:
    explicit UnionShape(std::vector<ShapePtr> parts) : parts_(std::move(parts)) {}
    bool contains(Fx x, Fx y) const override {
        return std::any_of(parts_.begin(), parts_.end(), [x, y](const ShapePtr& s) { return s->contains(x, y); });
    }
    FxBox bounds() const override {
        // The first part seeds the box, and each part then widens it.
        FxBox box = parts_.front()->bounds();
        for (const ShapePtr& s : parts_) {
            const FxBox b = s->bounds();
            box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                   std::max(box.bottom, b.bottom)};
        }
        return box;
    }

private:
    std::vector<ShapePtr> parts_;
};

class OffsetShape final : public Shape {
public:
    OffsetShape(ShapePtr shape, Fx dx, Fx dy) : shape_(std::move(shape)), dx_(dx), dy_(dy) {}
    // Tests the inverse shift: a shape moved right by dx is asked about x - dx.
    bool contains(Fx x, Fx y) const override { return shape_->contains(x - dx_, y - dy_); }
    FxBox bounds() const override {
        const FxBox b = shape_->bounds();
        return {b.left + dx_, b.top + dy_, b.right + dx_, b.bottom + dy_};
    }

private:
    ShapePtr shape_;
    Fx dx_, dy_;
};

// Stops must be sorted by position. Before the first stop and from the last one on, the end
// colours hold. Otherwise the pair of stops around the position is mixed with weight (at -
// from.at) * 256 / span, so stops at 0 and 100 with at = 25 give weight 64.
Rgba along(const std::vector<Stop>& stops, Fx at) {
    if (at <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& from = stops[i - 1];
        const Stop& to = stops[i];
        if (at < to.at) {
            const Fx span = to.at - from.at;
            return Mix(from.colour, to.colour, static_cast<int>((at - from.at) * 256 / span));
        }
    }
    return stops.back().colour;
}

}  // namespace

ShapePtr RoundRect(Fx left, Fx top, Fx right, Fx bottom, Fx radius) {
    return std::make_shared<RoundRectShape>(left, top, right, bottom, radius);
}
ShapePtr Rect(Fx left, Fx top, Fx right, Fx bottom) { return RoundRect(left, top, right, bottom, 0); }
ShapePtr Ellipse(Fx cx, Fx cy, Fx rx, Fx ry) { return std::make_shared<EllipseShape>(cx, cy, rx, ry); }
ShapePtr Circle(Fx cx, Fx cy, Fx r) { return Ellipse(cx, cy, r, r); }
ShapePtr Polygon(std::vector<FxPoint> points) { return std::make_shared<PolygonShape>(std::move(points)); }
ShapePtr Segment(FxPoint a, FxPoint b, Fx halfWidth) { return std::make_shared<SegmentShape>(a, b, halfWidth); }
ShapePtr Polyline(const std::vector<FxPoint>& points, Fx halfWidth) {
    std::vector<ShapePtr> parts;
    // One round-capped segment for each pair of consecutive points; the overlapping caps fill the
    // joints.
    for (std::size_t i = 1; i < points.size(); ++i) parts.push_back(Segment(points[i - 1], points[i], halfWidth));
    return Unite(std::move(parts));
}
ShapePtr Intersect(ShapePtr a, ShapePtr b) { return std::make_shared<IntersectShape>(std::move(a), std::move(b)); }
ShapePtr Subtract(ShapePtr a, ShapePtr b) { return std::make_shared<SubtractShape>(std::move(a), std::move(b)); }
ShapePtr Unite(std::vector<ShapePtr> parts) { return std::make_shared<UnionShape>(std::move(parts)); }
ShapePtr Offset(ShapePtr shape, Fx dx, Fx dy) { return std::make_shared<OffsetShape>(std::move(shape), dx, dy); }

Paint Solid(Rgba c) {
    return [c](Fx, Fx) { return c; };
}
Paint Vertical(std::vector<Stop> stops) {
    return [stops = std::move(stops)](Fx, Fx y) { return along(stops, y); };
}
Paint Horizontal(std::vector<Stop> stops) {
    return [stops = std::move(stops)](Fx x, Fx) { return along(stops, x); };
}
Paint Radial(Fx cx, Fx cy, Fx rx, Fx ry, std::vector<Stop> stops) {
    return [=, stops = std::move(stops)](Fx x, Fx y) {
        // u and v give the position as 256ths of rx and ry, so the root is 256 on the ellipse. A
        // point rx right of the centre has u = 256 and v = 0, which gives 256.
        const Fx u = (x - cx) * 256 / rx, v = (y - cy) * 256 / ry;
        return along(stops, static_cast<Fx>(ISqrt(static_cast<std::uint64_t>(u * u + v * v))));
    };
}
Paint Fade(Paint paint, Paint alpha) {
    return [paint = std::move(paint), alpha = std::move(alpha)](Fx x, Fx y) {
        Rgba c = paint(x, y);
        // Multiplies the two alphas and divides by 255, rounding. Alpha 255 keeps c.a and 0 clears
        // it; 200 faded by 128 gives (25600 + 127) / 255 = 100.
        c.a = static_cast<std::uint8_t>((c.a * alpha(x, y).a + 127) / 255);
        return c;
    };
}

int Coverage(const Shape& shape, int x, int y) {
    int inside = 0;
    // Samples sit at sub-cell centres, from x*64 + 2 to x*64 + 62 in steps of 4. A fully covered
    // pixel counts 256, and an edge lying on a pixel boundary adds nothing to the neighbour.
    const Fx x0 = Fx{x} * kUnit + kSampleStep / 2, y0 = Fx{y} * kUnit + kSampleStep / 2;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            if (shape.contains(x0 + i * kSampleStep, y0 + j * kSampleStep)) ++inside;
        }
    }
    return inside;
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint) {
    const FxBox box = shape.bounds();
    // Left and top floor to pixel indices, while right and bottom round up by adding kUnit - 1;
    // both are clamped to the canvas. A box from 10 to 130 units covers pixels 0 through 2 (x1 =
    // 193 / 64 = 3, exclusive).
    const int x0 = static_cast<int>(std::max<Fx>(0, floor_div(box.left, kUnit)));
    const int y0 = static_cast<int>(std::max<Fx>(0, floor_div(box.top, kUnit)));
    const int x1 = static_cast<int>(std::min<Fx>(canvas.width(), floor_div(box.right + kUnit - 1, kUnit)));
    const int y1 = static_cast<int>(std::min<Fx>(canvas.height(), floor_div(box.bottom + kUnit - 1, kUnit)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int coverage = Coverage(shape, x, y);
            // The paint is read once, at the pixel centre; coverage only sets how much of it
            // lands.
            if (coverage > 0) canvas.blend(x, y, paint(Fx{x} * kUnit + kUnit / 2, Fx{y} * kUnit + kUnit / 2), coverage);
        }
    }
}

void Fill(Canvas& canvas, const Shape& shape, Rgba colour) { Fill(canvas, shape, Solid(colour)); }

// Binary search keeping lo² <= v < hi². hi starts at 2^32, so mid² never overflows 64 bits. v = 10
// ends with lo = 3.
std::uint64_t ISqrt(std::uint64_t v) {
    std::uint64_t lo = 0, hi = std::uint64_t{1} << 32;
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (mid * mid <= v) lo = mid; else hi = mid;
    }
    return lo;
}

}  // namespace orva::aqua
