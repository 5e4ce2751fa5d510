// The window's frame: caption strips, borders, the client's pinstripe and
// the round caption lights.
#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

namespace {

// A glossy light-grey strip with rounded top corners. Its top row is left
// empty, so it comes out as the key colour and the window's region starts
// one row lower; the corners go the same way.
Pixels CaptionStrip(int w, int h, int radius) {
    Canvas c(w, h);
    const Fx W = P(w), H = P(h), r = P(radius);
    Fill(c, *RoundRect(0, P(1), W, H + r, r), kOutline);
    const Fx top = P(2), mid = H / 2 + P(1);
    Fill(c, *RoundRect(P(1), top, W - P(1), H + r, r - P(1)),
         Vertical({{top, Grey(0xFD)}, {mid, Grey(0xEC)}, {mid + P(1, 2), Grey(0xE0)}, {H - P(1), Grey(0xD2)}}));
    // Faint pinstripes across the lower, darker half of the gloss.
    for (int y = h / 2 + 1; y < h - 1; ++y) {
        if ((y / 2) % 2 == 1) Fill(c, *Intersect(Rect(P(1), P(y), W - P(1), P(y + 1)),
                                                 RoundRect(P(1), top, W - P(1), H + r, r - P(1))), Grey(0, 7));
    }
    // A crisp white line under the outline, as light catches the top edge.
    Fill(c, *Intersect(Rect(0, top, W, top + P(1)), RoundRect(P(1), top, W - P(1), H + r, r - P(1))),
         Grey(255, 200));
    Fill(c, *Rect(0, H - P(1), W, H), kOutline);
    return ToKeyed(c, Grey(0xB8));
}

// The light of column `col` in a sheet of caption lights: its tone, and the
// mark it shows when hovered or pressed.
GelTone LightTone(int col) {
    switch (col) {
    case 0: return tone::Red();
    case 1: return tone::Amber();
    case 2: case 3: return tone::Green();
    case 4: case 5: return tone::Blue();
    default: return tone::Graphite();
    }
}

void LightMark(Canvas& c, int col, Fx cx, Fx cy, Fx s, Rgba ink) {
    const Fx w = s * 3 / 10;
    switch (col) {
    case 0: Cross(c, cx, cy, s * 3 / 4, w, ink); break;
    case 1: Minus(c, cx, cy, s, w, ink); break;
    case 2: Plus(c, cx, cy, s, w, ink); break;
    case 3: Restore(c, cx, cy, s, w * 3 / 4, ink); break;
    case 4: Arrow(c, cx, cy - s / 8, s, Direction::Up, ink); break;
    case 5: Arrow(c, cx, cy + s / 8, s, Direction::Down, ink); break;
    case 6: Dot(c, cx, cy, s * 3 / 5, ink); break;
    default:  // help: a question mark
        Fill(c, *Polyline({{cx - s * 3 / 5, cy - s / 2}, {cx - s / 4, cy - s}, {cx + s / 4, cy - s},
                           {cx + s * 3 / 5, cy - s / 2}, {cx, cy}, {cx, cy + s / 5}}, w),
             ink);
        Dot(c, cx, cy + s * 4 / 5, w * 5 / 4, ink);
        break;
    }
}

// Rows: inactive window (grey), active, hot (with the mark), pressed.
void CaptionLight(Canvas& cell, int col, int row, Fx radius) {
    const Fx cx = P(cell.width()) / 2, cy = P(cell.height()) / 2;
    Shadow(cell, Circle(cx, cy, radius), 0, P(1, 2), 1, 70);
    GelTone t = row == 0 ? tone::Inactive() : LightTone(col);
    if (row == 2) t = tone::Lighter(t, 40);
    if (row == 3) t = tone::Darker(t, 70);
    GelLight(cell, cx, cy, radius, t);
    if (row >= 2) LightMark(cell, col, cx, cy + P(1, 4), radius * 3 / 7, WithAlpha(Mix(t.rim, Grey(0), 90), 225));
}

}  // namespace

Pixels PaintTopBar(int w, int h) { return CaptionStrip(w, h, 5); }

Pixels PaintToolWindowCaption(int w, int h) { return CaptionStrip(w, h, 4); }

Pixels PaintPinstripe(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) Fill(c, *Rect(0, P(y), P(w), P(y + 1)), Pinstripe(y));
    return ToOpaque(c, kWindow);
}

// Three by three cells of 4 x 4: the frame's corners and edges. The side
// edges carry the client's pinstripe in phase (both tile from the caption's
// bottom edge); a lighter inner column keeps the outline soft.
Pixels PaintBorder(int w, int h) {
    Canvas c(w, h);
    const int cell = w / 3;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int cx = x / cell, cy = y / cell, lx = x % cell, ly = y % cell;
            Rgba p = Pinstripe(ly);
            if (cy == 2) p = Grey(static_cast<std::uint8_t>(0xE6 - 8 * ly));  // bottom lip, darkening down
            if ((cx == 0 && lx == 1) || (cy == 0 && ly == 1)) p = Mix(p, kWhite, 160);
            if ((cx == 0 && lx == 0) || (cx == 2 && lx == cell - 1) || (cy == 0 && ly == 0) ||
                (cy == 2 && ly == cell - 1)) {
                p = kOutline;
            }
            c.blend(x, y, p);
        }
    }
    return ToOpaque(c, kWindow);
}

// Eight columns of 16 x 16 lights: close, minimize, maximize, restore,
// roll up, roll down, tray, help; rows inactive, active, hot, pressed.
Pixels PaintCaptionLights(int w, int h) {
    Canvas c(w, h);
    Cells(c, 8, 4, 16, 16, [](Canvas& cell, int col, int row) { CaptionLight(cell, col, row, P(7)); });
    return ToStraight(c);
}

// The small close light of a maximized child window: normal, hot,
// pressed, disabled, top to bottom.
Pixels PaintMdiClose(int w, int h) {
    Canvas c(w, h);
    Cells(c, 1, 4, 16, 16, [](Canvas& cell, int, int row) {
        const Fx cx = P(8), cy = P(8), r = P(6);
        Shadow(cell, Circle(cx, cy, r), 0, P(1, 2), 1, 60);
        GelTone t = row == 3 ? tone::Inactive() : tone::Red();
        if (row == 1) t = tone::Lighter(t, 40);
        if (row == 2) t = tone::Darker(t, 70);
        GelLight(cell, cx, cy, r, t);
        if (row < 3) Cross(cell, cx, cy + P(1, 4), P(2), P(3, 5), WithAlpha(Mix(t.rim, Grey(0), 90), 225));
    });
    return ToStraight(c);
}

// Close, minimize, maximize, restore in 16 x 13 cells; rows as the caption
// lights.
Pixels PaintToolWindowLights(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 4, 16, 13, [](Canvas& cell, int col, int row) { CaptionLight(cell, col, row, P(11, 2)); });
    return ToStraight(c);
}

}  // namespace orva::aqua
