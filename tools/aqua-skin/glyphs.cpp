/*
 * Each glyph is built as one shape from stroked segments, polylines, a polygon or a circle and
 * filled once in a single colour. Directional glyphs give points along and across their pointing
 * axis; turn maps them to canvas points, so one outline serves all four directions.
 */
#include "tools/aqua-skin/glyphs.h"

namespace orva::aqua {

namespace {

// (along, across) in the arrow's frame to canvas coordinates.
FxPoint turn(Fx cx, Fx cy, Fx along, Fx across, Direction d) {
    // along points towards the tip; Up subtracts it from y because y grows downward.
    switch (d) {
    case Direction::Up: return {cx + across, cy - along};
    case Direction::Down: return {cx + across, cy + along};
    case Direction::Left: return {cx - along, cy + across};
    case Direction::Right: return {cx + along, cy + across};
    }
    // Reached only for a value outside the four enumerators.
    return {cx, cy};
}

}  // namespace

void Cross(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour) {
    // Uniting the strokes first means their overlap at the centre is covered once, not blended
    // twice.
    Fill(canvas,
         *Unite({Segment({cx - size, cy - size}, {cx + size, cy + size}, halfWidth),
                 Segment({cx - size, cy + size}, {cx + size, cy - size}, halfWidth)}),
         colour);
}

void Minus(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour) {
    Fill(canvas, *Segment({cx - size, cy}, {cx + size, cy}, halfWidth), colour);
}

void Plus(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour) {
    Fill(canvas,
         *Unite({Segment({cx - size, cy}, {cx + size, cy}, halfWidth),
                 Segment({cx, cy - size}, {cx, cy + size}, halfWidth)}),
         colour);
}

void Restore(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour) {
    // e.g. size 10: half side 6, centres offset by 4 each way, so the squares overlap.
    const Fx s = size * 3 / 5, d = size * 2 / 5;
    const auto square = [&](Fx x, Fx y) {
        return Polyline({{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}, {x - s, y - s}}, halfWidth);
    };
    Fill(canvas, *Unite({square(cx + d, cy - d), square(cx - d, cy + d)}), colour);
}

void Arrow(Canvas& canvas, Fx cx, Fx cy, Fx size, Direction direction, Rgba colour) {
    // The triangle's centre of mass sits on the centre.
    const Fx tip = size, base = -size / 2, half = size * 7 / 8;
    // e.g. size 8: tip 8 ahead, base 4 behind, 7 to each side.
    Fill(canvas,
         *Polygon({turn(cx, cy, tip, 0, direction), turn(cx, cy, base, half, direction),
                   turn(cx, cy, base, -half, direction)}),
         colour);
}

void Chevron(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Direction direction, Rgba colour) {
    Fill(canvas,
         *Polyline({turn(cx, cy, -size / 2, -size, direction), turn(cx, cy, size / 2, 0, direction),
                    turn(cx, cy, -size / 2, size, direction)},
                   halfWidth),
         colour);
}

void Tick(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour) {
    // The stroke dips from the left end to a low point left of centre, then rises further to the
    // right.
    Fill(canvas,
         *Polyline({{cx - size, cy}, {cx - size / 3, cy + size * 2 / 3}, {cx + size, cy - size * 4 / 5}}, halfWidth),
         colour);
}

void Dot(Canvas& canvas, Fx cx, Fx cy, Fx r, Rgba colour) { Fill(canvas, *Circle(cx, cy, r), colour); }

}  // namespace orva::aqua
