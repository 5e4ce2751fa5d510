// Scroll bars, progress bars and track bars.
#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

namespace {

// The same picture with x and y swapped: a horizontal part becomes the
// vertical one, its light still falling across the bar.
Pixels Transpose(const Pixels& p, int w, int h) {
    Pixels out(p.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            out[static_cast<std::size_t>(x) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y)] =
                p[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        }
    }
    return out;
}

// A rounded groove with a grey rim and an inner shadow along its upper edge.
void Groove(Canvas& c, Fx left, Fx top, Fx right, Fx bottom, Fx radius) {
    Fill(c, *RoundRect(left, top, right, bottom, radius), Vertical({{top, Grey(0x9A)}, {bottom, Grey(0xB8)}}));
    Fill(c, *RoundRect(left + P(1), top + P(1), right - P(1), bottom - P(1), radius - P(1)),
         Vertical({{top + P(1), Grey(0xC6)}, {top + (bottom - top) * 2 / 5, Grey(0xE2)}, {bottom - P(1), Grey(0xF6)}}));
}

// A horizontal scroll track, 32 x 17: a rounded groove along the bar,
// separated from what it scrolls by a grey line on its top edge.
Pixels HorizontalTrack(int w, int h) {
    Canvas c(w, h);
    Fill(c, *Rect(0, 0, P(w), P(h)), Vertical({{0, Grey(0xE4)}, {P(h), Grey(0xF2)}}));
    Groove(c, 0, P(3), P(w), P(h - 3), P(4));
    Fill(c, *Rect(0, 0, P(w), P(1)), Grey(0xC4));
    return ToOpaque(c, kWindow);
}

// Four horizontal capsule thumbs, 32 x 17 each, stacked: normal, hot,
// pressed, disabled. Ends fit in 8 pixels; the middle stretches.
Pixels HorizontalThumbs(int w, int h) {
    Canvas c(w, h);
    Cells(c, 1, 4, 32, 17, [](Canvas& cell, int, int row) {
        const State s = StateOf(row);
        const FxBox body{P(1, 2), P(2), P(63, 2), P(15)};
        if (s != State::Disabled) Shadow(cell, RoundRect(body.left, body.top, body.right, body.bottom, P(13, 2)), 0, P(1, 2), 1, 50);
        GelBody(cell, body, P(13, 2), BlueGel(s));
    });
    return ToStraight(c);
}

// A tileable blue bar with diagonal stripes, 32 x 14.
Pixels HorizontalBar(int w, int h) {
    Canvas c(w, h);
    const Fx W = P(w), H = P(h);
    // Wider than the tile so no side rim shows: the bar continues.
    GelBody(c, {-P(8), 0, W + P(8), H}, P(3), tone::Blue());
    const auto inside = Rect(0, P(1), W, H - P(1));
    for (int k = -1; k <= w / 16; ++k) {
        const Fx x = P(16 * k);
        Fill(c, *Intersect(inside, Polygon({{x, H}, {x + P(7), H}, {x + P(17), 0}, {x + P(10), 0}})), Grey(255, 56));
    }
    return ToStraight(c);
}

}  // namespace

// 17 x 17 arrow buttons: columns up, down, left, right; rows normal, hot,
// pressed (blue), disabled. Shaded across the bar, like the track.
Pixels PaintScrollArrows(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 4, 17, 17, [](Canvas& cell, int col, int row) {
        const State s = StateOf(row);
        const bool vertical = col < 2;  // up and down sit on a vertical bar
        const Fx n = P(17);
        const auto across = [vertical](std::vector<Stop> stops) {
            return vertical ? Horizontal(std::move(stops)) : Vertical(std::move(stops));
        };
        Fill(cell, *Rect(0, 0, n, n), Grey(0xA4));
        if (s == State::Pressed) {
            const GelTone t = tone::BluePressed();
            Fill(cell, *Rect(P(1), P(1), n - P(1), n - P(1)),
                 across({{P(1), t.top}, {n / 2, t.middle}, {n - P(1), t.bottom}}));
        } else {
            const Rgba edge = s == State::Hot ? Hex(0xDDEBFA) : Grey(0xE6);
            const Rgba mid = s == State::Hot ? Hex(0xF6FBFF) : kWhite;
            Fill(cell, *Rect(P(1), P(1), n - P(1), n - P(1)),
                 across({{P(1), edge}, {n * 2 / 5, mid}, {n - P(1), Mix(edge, Grey(0xC8), 128)}}));
        }
        const Direction d = col == 0 ? Direction::Up : col == 1 ? Direction::Down : col == 2 ? Direction::Left : Direction::Right;
        const Rgba ink = s == State::Disabled ? kGlyphDisabled : s == State::Pressed ? kWhite : kGlyph;
        Arrow(cell, n / 2, n / 2, P(7, 2), d, ink);
    });
    return ToOpaque(c, kWindow);
}

Pixels PaintScrollTrackH(int w, int h) { return HorizontalTrack(w, h); }
Pixels PaintScrollTrackV(int w, int h) { return Transpose(HorizontalTrack(h, w), h, w); }
Pixels PaintThumbH(int w, int h) { return HorizontalThumbs(w, h); }
Pixels PaintThumbV(int w, int h) { return Transpose(HorizontalThumbs(h, w), h, w); }
Pixels PaintProgressBar(int w, int h) { return HorizontalBar(w, h); }
Pixels PaintProgressBarV(int w, int h) { return Transpose(HorizontalBar(h, w), h, w); }

// The progress groove, 16 x 16 with 3-pixel rounded corners.
Pixels PaintProgressGroove(int w, int h) {
    Canvas c(w, h);
    Groove(c, 0, 0, P(w), P(h), P(3));
    return ToOpaque(c, kWindow);
}

// Track grooves: a horizontal one in the top 8 rows (ends within 4 pixels),
// a vertical one below it.
Pixels PaintTrackBar(int w, int h) {
    Canvas c(w, h);
    Groove(c, 0, P(2), P(w), P(6), P(2));
    Fill(c, *RoundRect(P(10), P(8), P(14), P(24), P(2)), Horizontal({{P(10), Grey(0x9A)}, {P(14), Grey(0xB8)}}));
    Fill(c, *RoundRect(P(11), P(9), P(13), P(23), P(1)), Horizontal({{P(11), Grey(0xC6)}, {P(13), Grey(0xF6)}}));
    return ToOpaque(c, kWindow);
}

// Slider knobs, 12 x 18, pointing down: normal, hot, pressed, disabled.
Pixels PaintTrackThumbs(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 1, 12, 18, [](Canvas& cell, int col, int) {
        const State s = StateOf(col);
        const GelTone t = s == State::Pressed ? tone::BluePressed() : s == State::Hot ? tone::WhiteHot()
                        : s == State::Disabled ? tone::Disabled() : tone::White();
        const auto outer = Unite({RoundRect(P(1), P(1, 2), P(11), P(11), P(3)),
                                  Polygon({{P(1), P(8)}, {P(11), P(8)}, {P(6), P(17)}})});
        const auto inner = Unite({RoundRect(P(2), P(3, 2), P(10), P(11), P(2)),
                                  Polygon({{P(2), P(8)}, {P(10), P(8)}, {P(6), P(31, 2)}})});
        if (s != State::Disabled) Shadow(cell, outer, 0, P(1, 2), 1, 55);
        Fill(cell, *outer, Vertical({{0, t.rim}, {P(17), Mix(t.rim, t.bottom, 96)}}));
        Fill(cell, *inner, Vertical({{P(3, 2), t.top}, {P(8), t.middle}, {P(15), t.bottom}}));
        Fill(cell, *RoundRect(P(3), P(2), P(9), P(7), P(2)),
             Vertical({{P(2), Grey(255, t.gloss)}, {P(7), Grey(255, static_cast<std::uint8_t>(t.gloss / 5))}}));
    });
    return ToStraight(c);
}

}  // namespace orva::aqua
