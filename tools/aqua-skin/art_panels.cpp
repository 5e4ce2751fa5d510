// Frames, bars, lists and menus: the flatter parts of the skin.
#include <cstdint>

#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

namespace {

void Line(Canvas& c, int x0, int y0, int x1, int y1, Rgba colour) {
    Fill(c, *Rect(P(x0), P(y0), P(x1), P(y1)), colour);
}

// A framed box: 1-pixel outline, optional inner highlight, filled body.
Pixels FramedBox(int w, int h, Rgba outline, Rgba body, bool highlight) {
    Canvas c(w, h);
    Line(c, 0, 0, w, h, outline);
    Line(c, 1, 1, w - 1, h - 1, body);
    if (highlight) {
        Line(c, 1, 1, w - 1, 2, Mix(body, kWhite, 180));
        Line(c, 1, 2, 2, h - 1, Mix(body, kWhite, 180));
    }
    return ToOpaque(c, kWindow);
}

// A bar background: top line, a gradient, bottom line.
Pixels BarGradient(int w, int h, Rgba topLine, std::vector<Stop> body, Rgba bottomLine) {
    Canvas c(w, h);
    Fill(c, *Rect(0, 0, P(w), P(h)), Vertical(std::move(body)));
    Line(c, 0, 0, w, 1, topLine);
    Line(c, 0, h - 1, w, h, bottomLine);
    return ToOpaque(c, kWindow);
}

// Two cells side by side: a white one and the blue selection.
Pixels SelectionCells(int w, int h) {
    Canvas c(w, h);
    const int cw = w / 2;
    Line(c, 0, 0, cw, h, kWhite);
    Fill(c, *Rect(P(cw), 0, P(w), P(h)), Vertical({{0, Hex(0x5F9BEE)}, {P(h), Hex(0x2C66D4)}}));
    Line(c, cw, 0, w, 1, Hex(0x7BB0F4));
    return ToStraight(c);
}

// A deterministic pseudo-random sequence (a 32-bit LCG), the same on every
// machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // -range..range
    int next(int range) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(2 * range + 1)) - range;
    }

private:
    std::uint32_t state_;
};

}  // namespace

// Edit frames, 16 x 16: normal (grey border with an inner shadow), focused
// (a blue ring in the 3-pixel margin), disabled; all white inside but the
// disabled one.
Pixels PaintEditFrames(int w, int h) {
    Canvas c(w, h);
    Cells(c, 3, 1, 16, 16, [](Canvas& cell, int col, int) {
        if (col == 1) {
            Line(cell, 0, 0, 16, 16, Hex(0x6C9BDC));
            Line(cell, 1, 1, 15, 15, Hex(0x92BCF0));
            Line(cell, 2, 2, 14, 14, Hex(0xCFE2F8));
            Line(cell, 3, 3, 13, 13, kWhite);
        } else if (col == 0) {
            Line(cell, 0, 0, 16, 16, Grey(0x9C));
            Line(cell, 0, 0, 16, 1, Grey(0x84));
            Line(cell, 1, 1, 15, 15, Grey(0xF2));
            Line(cell, 1, 1, 15, 2, Grey(0xD8));
            Line(cell, 2, 2, 14, 14, kWhite);
        } else {
            Line(cell, 0, 0, 16, 16, Grey(0xC4));
            Line(cell, 1, 1, 15, 15, Grey(0xF4));
        }
    });
    return ToOpaque(c, kWindow);
}

// Tab faces, 40 x 22: normal, hot, active (blue gel). Rounded top corners;
// inactive tabs close their bottom edge, the active one opens into the page.
Pixels PaintTabs(int w, int h) {
    Canvas c(w, h);
    Cells(c, 3, 1, 40, 22, [](Canvas& cell, int col, int) {
        const Fx W = P(40), H = P(22);
        const auto outer = RoundRect(P(1), P(1), W - P(1), H + P(6), P(5));
        const auto inner = RoundRect(P(2), P(2), W - P(2), H + P(6), P(4));
        Fill(cell, *outer, Grey(0x9A));
        if (col == 2) {
            const GelTone t = tone::Blue();
            Fill(cell, *inner, Vertical({{P(2), t.top}, {H / 2, t.middle}, {H, t.bottom}}));
            Fill(cell, *Intersect(inner, RoundRect(P(4), P(3), W - P(4), H / 2, P(3))),
                 Vertical({{P(3), Grey(255, t.gloss)}, {H / 2, Grey(255, 40)}}));
        } else {
            const Rgba top = col == 1 ? kWhite : Grey(0xFA);
            const Rgba bottom = col == 1 ? Hex(0xE2ECF8) : Grey(0xDA);
            Fill(cell, *inner, Vertical({{P(2), top}, {H / 2, Mix(top, bottom, 96)}, {H / 2 + P(1), Mix(top, bottom, 180)}, {H, bottom}}));
            Line(cell, 0, 21, 40, 22, Grey(0x9A));
        }
    });
    return ToOpaque(c, kWindow);
}

Pixels PaintTabFrame(int w, int h) { return FramedBox(w, h, Grey(0x9A), Grey(0xE6), true); }

// Header sections, 32 x 18: normal, hot, pressed (blue), with a separator
// on the right and a grey line under them.
Pixels PaintHeader(int w, int h) {
    Canvas c(w, h);
    Cells(c, 3, 1, 32, 18, [](Canvas& cell, int col, int) {
        const Fx H = P(18);
        if (col == 2) {
            const GelTone t = tone::Blue();
            Fill(cell, *Rect(0, 0, P(32), H), Vertical({{0, t.top}, {H / 2, t.middle}, {H, t.bottom}}));
            Fill(cell, *Rect(0, 0, P(32), H / 2), Vertical({{0, Grey(255, 200)}, {H / 2, Grey(255, 40)}}));
        } else {
            const Rgba tint = col == 1 ? Hex(0xE4EEFA) : Grey(0xE6);
            Fill(cell, *Rect(0, 0, P(32), H), Vertical({{0, kWhite}, {H / 2, Mix(kWhite, tint, 110)}, {H / 2 + P(1), tint}, {H, Mix(tint, kWhite, 80)}}));
        }
        Line(cell, 31, 3, 32, 15, Grey(0xB8));
        Line(cell, 0, 17, 32, 18, Grey(0xA0));
    });
    return ToOpaque(c, kWindow);
}

Pixels PaintMenuBar(int w, int h) {
    return BarGradient(w, h, kWhite, {{0, kWhite}, {P(h) / 2, Grey(0xEE)}, {P(h), Grey(0xDC)}}, Grey(0xAE));
}

Pixels PaintMenuItems(int w, int h) { return SelectionCells(w, h); }

Pixels PaintMenuFrame(int w, int h) { return FramedBox(w, h, Grey(0xA8), kWhite, false); }

// A separator: a grey line over a white one, on white.
Pixels PaintMenuSeparator(int w, int h) {
    Canvas c(w, h);
    Line(c, 0, 0, w, h, kWhite);
    Line(c, 0, 1, w, 2, Grey(0xD4));
    return ToOpaque(c, kWindow);
}

Pixels PaintToolBar(int w, int h) {
    return BarGradient(w, h, kWhite, {{0, Grey(0xF6)}, {P(h) / 2, Grey(0xE4)}, {P(h), Grey(0xD0)}}, Grey(0xA8));
}

Pixels PaintStatusBar(int w, int h) {
    return BarGradient(w, h, Grey(0xA8), {{0, Grey(0xF2)}, {P(h), Grey(0xD8)}}, Grey(0xD0));
}

// A column of embossed dots.
Pixels PaintGrabber(int w, int h) {
    Canvas c(w, h);
    Line(c, 0, 0, w, h, kWindow);
    for (int y = 3; y + 2 < h; y += 3) {
        Line(c, 2, y, 3, y + 1, Grey(0x8C));
        Line(c, 3, y + 1, 4, y + 2, kWhite);
    }
    return ToOpaque(c, kWindow);
}

// Size grip: embossed dots in a triangle towards the bottom-right corner.
Pixels PaintGripper(int w, int h) {
    Canvas c(w, h);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            if (i + j < 3) continue;
            const int x = 3 * i, y = 3 * j;
            Line(c, x + 1, y + 1, x + 2, y + 2, kWhite);
            Line(c, x, y, x + 1, y + 1, Grey(0x8C));
            c.blend(x + 1, y, Grey(0x8C, 90));
            c.blend(x, y + 1, Grey(0x8C, 90));
        }
    }
    return ToStraight(c);
}

Pixels PaintPanel(int w, int h) { return FramedBox(w, h, Grey(0xB4), kWindow, true); }

Pixels PaintList(int w, int h) { return FramedBox(w, h, Grey(0x9C), kWhite, false); }

Pixels PaintListItems(int w, int h) { return SelectionCells(w, h); }

// A fixed (heading) cell over a plain cell, 32 x 18 each.
Pixels PaintGrid(int w, int h) {
    Canvas c(w, h);
    Fill(c, *Rect(0, 0, P(w), P(18)), Vertical({{0, kWhite}, {P(9), Grey(0xF0)}, {P(10), Grey(0xE6)}, {P(18), Grey(0xEC)}}));
    Line(c, w - 1, 0, w, 18, Grey(0xB4));
    Line(c, 0, 17, w, 18, Grey(0xA0));
    Line(c, 0, 18, w, h, kWhite);
    Line(c, w - 1, 18, w, h, Grey(0xDC));
    Line(c, 0, h - 1, w, h, Grey(0xDC));
    return ToOpaque(c, kWindow);
}

// Brushed metal: horizontal streaks of smoothed noise. The smoothing wraps
// around the width and rows are independent, so the texture tiles both ways.
Pixels PaintBrushedMetal(int w, int h) {
    Canvas c(w, h);
    Noise noise(0x41717561);  // "Aqua"
    std::vector<int> row(static_cast<std::size_t>(w)), smooth(row.size());
    const auto at = [&](int x) -> int& { return row[static_cast<std::size_t>((x % w + w) % w)]; };
    for (int y = 0; y < h; ++y) {
        const int shade = noise.next(5);
        for (int x = 0; x < w; ++x) at(x) = noise.next(24);
        for (int pass = 0; pass < 2; ++pass) {
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -6; k <= 6; ++k) sum += at(x + k);
                smooth[static_cast<std::size_t>(x)] = sum / 13;
            }
            row = smooth;
        }
        for (int x = 0; x < w; ++x) {
            const int v = 0xD8 + shade + 2 * at(x) + noise.next(2);
            c.blend(x, y, Grey(static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v)));
        }
    }
    return ToOpaque(c, kWindow);
}

}  // namespace orva::aqua
