#pragma once
// The gel look shared by the Aqua artwork: a dark rim, a body that deepens
// towards the top and glows towards the bottom, and a soft white highlight
// across the upper half; plus the soft shadows and glows around it. Bodies
// are shaded along y only, so the middle of a capsule can be stretched
// sideways without showing it.
#include "tools/aqua-skin/raster.h"
#include "tools/aqua-skin/shapes.h"

namespace orva::aqua {

struct GelTone {
    Rgba rim;
    Rgba top;
    Rgba middle;
    Rgba bottom;
    std::uint8_t gloss;  // highlight opacity at its top
};

// The tones of the skin's gels.
namespace tone {
GelTone Blue();
GelTone BlueHot();
GelTone BluePressed();
GelTone BlueDefault();
GelTone Pale();         // light blue, the resting button
GelTone PaleHot();
GelTone White();        // white gel of unchecked boxes and plain faces
GelTone WhiteHot();
GelTone WhitePressed();
GelTone Graphite();
GelTone Disabled();
GelTone Red();
GelTone Amber();
GelTone Green();
GelTone Inactive();     // caption lights of an inactive window
// The same tone darkened for a pressed state (weight 0..256 towards black).
GelTone Darker(const GelTone& t, int weight);
// ... or made lighter for a hot state.
GelTone Lighter(const GelTone& t, int weight);
}  // namespace tone

// Soft shadow of the shape: black at the given alpha, moved and blurred.
void Shadow(Canvas& canvas, const ShapePtr& shape, Fx dx, Fx dy, int blurRadius, std::uint8_t alpha);
// A soft halo of the colour around the shape.
void Glow(Canvas& canvas, const ShapePtr& shape, Rgba colour, int blurRadius);

// A gel rounded rectangle (a capsule when the radius is half the height).
void GelBody(Canvas& canvas, FxBox box, Fx radius, const GelTone& t);
// A round gel light.
void GelLight(Canvas& canvas, Fx cx, Fx cy, Fx r, const GelTone& t);

}  // namespace orva::aqua
