#pragma once
// Small glyphs drawn on the gels: caption-button marks, arrows, ticks.
// Centres and sizes are fixed point (see shapes.h); strokes have round ends.
#include "tools/aqua-skin/raster.h"
#include "tools/aqua-skin/shapes.h"

namespace orva::aqua {

enum class Direction { Up, Down, Left, Right };

// x of half extent `size`.
void Cross(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour);
void Minus(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour);
void Plus(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour);
// Two overlapping small squares: the restore mark.
void Restore(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour);
// A solid triangle pointing in the direction, `size` from the centre to the tip.
void Arrow(Canvas& canvas, Fx cx, Fx cy, Fx size, Direction direction, Rgba colour);
// An open chevron (two strokes) pointing in the direction.
void Chevron(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Direction direction, Rgba colour);
// A check mark fitting a box of half extent `size`.
void Tick(Canvas& canvas, Fx cx, Fx cy, Fx size, Fx halfWidth, Rgba colour);
void Dot(Canvas& canvas, Fx cx, Fx cy, Fx r, Rgba colour);

}  // namespace orva::aqua
