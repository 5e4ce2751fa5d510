/*
 * Defines the gel tone presets and paints gel shapes in layers, each fill over the last: rim,
 * body, glow, highlight. Darker and Lighter derive state variants from a base tone; Shadow and
 * Glow fill a shape into a canvas-sized scratch layer, blur it and composite it back.
 */
#include "tools/aqua-skin/gel.h"

#include <algorithm>

namespace orva::aqua {

namespace tone {

GelTone Blue() { return {Hex(0x1D4F9A), Hex(0x3C7BD9), Hex(0x5D9CEE), Hex(0xB2E4FF), 235}; }
GelTone BlueHot() { return {Hex(0x2560B0), Hex(0x5290EC), Hex(0x77B2F8), Hex(0xC8EEFF), 240}; }
GelTone BluePressed() { return {Hex(0x123A78), Hex(0x245FB8), Hex(0x3D7ED8), Hex(0x84C2F4), 190}; }
GelTone BlueDefault() { return {Hex(0x194690), Hex(0x2E6ED6), Hex(0x4D90EE), Hex(0xA2DCFF), 240}; }
GelTone Pale() { return {Hex(0x6A8DB8), Hex(0xB8D3F0), Hex(0xCFE3F8), Hex(0xF2FAFF), 225}; }
GelTone PaleHot() { return {Hex(0x4B7EC4), Hex(0x96C4F6), Hex(0xB4D8FC), Hex(0xECF9FF), 240}; }
GelTone White() { return {Hex(0x8A8A8A), Hex(0xD6D6D6), Hex(0xE9E9E9), Hex(0xFFFFFF), 225}; }
GelTone WhiteHot() { return {Hex(0x6F8FB8), Hex(0xDCE8F6), Hex(0xEEF5FC), Hex(0xFFFFFF), 235}; }
GelTone WhitePressed() { return {Hex(0x6E6E6E), Hex(0xB4B4B4), Hex(0xC8C8C8), Hex(0xE6E6E6), 170}; }
GelTone Graphite() { return {Hex(0x5E6270), Hex(0x8C909E), Hex(0xA6AAB6), Hex(0xDEE1E8), 220}; }
// Among these tones only Disabled gives its colours partial alpha, 150, so what lies beneath shows
// through.
GelTone Disabled() { return {Hex(0xB4B4B4, 150), Hex(0xE0E0E0, 150), Hex(0xE8E8E8, 150), Hex(0xF6F6F6, 150), 120}; }
GelTone Red() { return {Hex(0x8A1C14), Hex(0xD2382A), Hex(0xEA5A48), Hex(0xFFB8A4), 235}; }
GelTone Amber() { return {Hex(0x8C5A04), Hex(0xDA9A18), Hex(0xF0BC3A), Hex(0xFFEB9C), 235}; }
GelTone Green() { return {Hex(0x2C6A14), Hex(0x4FAE2A), Hex(0x70C848), Hex(0xCDF7A4), 235}; }
GelTone Inactive() { return {Hex(0x9A9A9A), Hex(0xBEBEBE), Hex(0xD2D2D2), Hex(0xF2F2F2), 215}; }

GelTone Darker(const GelTone& t, int weight) {
    const Rgba black = Grey(0);
    const auto d = [&](Rgba c) { return WithAlpha(Mix(c, black, weight), c.a); };
    // Each colour keeps its own alpha while moving towards black; gloss drops to three quarters,
    // e.g. 235 becomes 176.
    return {d(t.rim), d(t.top), d(t.middle), d(t.bottom), static_cast<std::uint8_t>(t.gloss * 3 / 4)};
}

GelTone Lighter(const GelTone& t, int weight) {
    const Rgba white = Grey(255);
    const auto l = [&](Rgba c) { return WithAlpha(Mix(c, white, weight), c.a); };
    // Unlike Darker, rim and gloss stay unchanged; only the three body colours move towards white.
    return {t.rim, l(t.top), l(t.middle), l(t.bottom), t.gloss};
}

}  // namespace tone

void Shadow(Canvas& canvas, const ShapePtr& shape, Fx dx, Fx dy, int blurRadius, std::uint8_t alpha) {
    // Drawing into a separate layer lets the blur soften only the shadow, not what is already on
    // the canvas.
    Canvas layer(canvas.width(), canvas.height());
    Fill(layer, *Offset(shape, dx, dy), Grey(0, alpha));
    Blur(layer, blurRadius);
    canvas.draw(layer, 0, 0);
}

void Glow(Canvas& canvas, const ShapePtr& shape, Rgba colour, int blurRadius) {
    Canvas layer(canvas.width(), canvas.height());
    Fill(layer, *shape, colour);
    Blur(layer, blurRadius);
    canvas.draw(layer, 0, 0);
}

void GelBody(Canvas& canvas, FxBox box, Fx radius, const GelTone& t) {
    const Fx h = box.bottom - box.top;
    const Fx inset = P(1);
    // The inset fill below covers all of this rim but a one-pixel ring.
    Fill(canvas, *RoundRect(box.left, box.top, box.right, box.bottom, radius),
         Vertical({{box.top, t.rim}, {box.bottom, WithAlpha(Mix(t.rim, t.bottom, 96), t.rim.a)}}));
    Fill(canvas, *RoundRect(box.left + inset, box.top + inset, box.right - inset, box.bottom - inset, radius - inset),
         Vertical({{box.top, t.top}, {box.top + h / 2, t.middle}, {box.bottom, t.bottom}}));
    // The highlight: a flatter capsule across the upper half, fading down.
    const Fx hl = box.left + std::max(radius / 2, P(2)), hr = box.right - std::max(radius / 2, P(2));
    // The highlight band starts 1.5 px below the top and ends at 9/20 of the height, e.g. 1.5 to 9
    // px on a 20 px body.
    const Fx ht = box.top + P(3, 2), hb = box.top + h * 9 / 20;
    // Skipped when too small for a band of positive size, e.g. a body no wider than twice
    // max(radius/2, 2 px).
    if (hr > hl && hb > ht) {
        Fill(canvas, *RoundRect(hl, ht, hr, hb, std::max<Fx>(radius - P(2), P(1))),
             Vertical({{ht, Grey(255, t.gloss)}, {hb, Grey(255, static_cast<std::uint8_t>(t.gloss / 5))}}));
    }
}

void GelLight(Canvas& canvas, Fx cx, Fx cy, Fx r, const GelTone& t) {
    // Same layering as GelBody: a full circle for the rim, overdrawn by an inner circle 1 px
    // smaller.
    Fill(canvas, *Circle(cx, cy, r), Vertical({{cy - r, t.rim}, {cy + r, Mix(t.rim, t.bottom, 80)}}));
    const Fx ri = r - P(1);
    Fill(canvas, *Circle(cx, cy, ri), Vertical({{cy - ri, t.top}, {cy, t.middle}, {cy + ri, t.middle}}));
    // The light glows from below, as if lit through the gel.
    Fill(canvas, *Circle(cx, cy, ri),
         Radial(cx, cy + ri * 3 / 5, ri, ri * 4 / 5,
                {{0, t.bottom}, {140, WithAlpha(t.bottom, 150)}, {256, WithAlpha(t.bottom, 0)}}));
    // Highlight half axes are 13/20 and 9/20 of the inner radius, e.g. 3.9 and 2.7 px for an inner
    // radius of 6 px.
    const Fx hw = ri * 13 / 20, hh = ri * 9 / 20;
    // Places the ellipse's top edge half a pixel below the inner circle's top, inside the rim.
    const Fx hcy = cy - ri + hh + P(1, 2);
    Fill(canvas, *Ellipse(cx, hcy, hw, hh),
         Vertical({{hcy - hh, Grey(255, t.gloss)}, {hcy + hh, Grey(255, static_cast<std::uint8_t>(t.gloss / 6))}}));
}

}  // namespace orva::aqua
