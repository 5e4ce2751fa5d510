// Push buttons and the other small gel faces.
#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

namespace {

// A gel face filling the cell but for a pixel of air, with its soft shadow.
void Face(Canvas& cell, FxBox box, Fx radius, const GelTone& t, bool shadow = true) {
    if (shadow) Shadow(cell, RoundRect(box.left, box.top, box.right, box.bottom, radius), 0, P(1, 2), 1, 55);
    GelBody(cell, box, radius, t);
}

}  // namespace

// Five 34 x 23 capsules: normal, hot, pressed, focused (the default
// button, with a blue glow) and disabled. Drawn with 12-pixel sides and
// 8-pixel caps kept; the middle is shaded along y only, so it stretches.
Pixels PaintPushButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 1, 5, 34, 23, [](Canvas& cell, int, int row) {
        const FxBox body{P(1), P(1), P(33), P(21)};
        const Fx radius = P(10);
        const auto shape = RoundRect(body.left, body.top, body.right, body.bottom, radius);
        switch (row) {
        case 0: Shadow(cell, shape, 0, P(1), 1, 70); GelBody(cell, body, radius, tone::Pale()); break;
        case 1: Shadow(cell, shape, 0, P(1), 1, 70); GelBody(cell, body, radius, tone::PaleHot()); break;
        case 2: Shadow(cell, shape, 0, P(1, 2), 1, 50); GelBody(cell, body, radius, tone::BluePressed()); break;
        case 3:
            Glow(cell, RoundRect(body.left - P(1), body.top - P(1), body.right + P(1), body.bottom + P(1), radius + P(1)),
                 Hex(0x4A90F0, 170), 1);
            GelBody(cell, body, radius, tone::BlueDefault());
            break;
        default: GelBody(cell, body, radius, tone::Disabled()); break;
        }
    });
    return ToStraight(c);
}

// 13 x 13 boxes. Rows: unchecked (white gel), checked (blue gel, white
// tick), mixed (blue gel, white bar); columns: normal, hot, pressed,
// disabled.
Pixels PaintCheckBoxes(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 3, 13, 13, [](Canvas& cell, int col, int row) {
        const State s = StateOf(col);
        const FxBox box{P(1, 2), P(1, 2), P(25, 2), P(23, 2)};
        // A softer gloss: on so small a box a full one reads as a second bar.
        GelTone t = row == 0 ? WhiteGel(s) : BlueGel(s);
        t.gloss = static_cast<std::uint8_t>(t.gloss / 2);
        Face(cell, box, P(3), t, s != State::Disabled);
        const Rgba ink = s == State::Disabled ? kGlyphDisabled : kWhite;
        if (row == 1) Tick(cell, P(13, 2), P(6), P(3), P(4, 5), ink);
        if (row == 2) Minus(cell, P(13, 2), P(6), P(3), P(4, 5), ink);
    });
    return ToStraight(c);
}

// Round 13 x 13 buttons, rows unchecked and checked, columns as the boxes.
Pixels PaintRadioButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 2, 13, 13, [](Canvas& cell, int col, int row) {
        const State s = StateOf(col);
        const Fx cx = P(13, 2), cy = P(6), r = P(23, 4);
        if (s != State::Disabled) Shadow(cell, Circle(cx, cy, r), 0, P(1, 2), 1, 55);
        GelLight(cell, cx, cy, r, row == 0 ? WhiteGel(s) : BlueGel(s));
        if (row == 1) Dot(cell, cx, cy + P(1, 4), P(9, 4), s == State::Disabled ? kGlyphDisabled : Hex(0x0E2452, 235));
    });
    return ToStraight(c);
}

// The up/down faces of an edit's buttons: normal, hot, pressed, 17 x 12.
Pixels PaintEditButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 3, 1, 17, 12, [](Canvas& cell, int col, int) {
        Face(cell, {P(1, 2), P(1, 2), P(33, 2), P(11)}, P(3), WhiteGel(StateOf(col)));
    });
    return ToStraight(c);
}

// Drop-down buttons, 17 x 21, with the up-and-down arrows of a pop-up list.
Pixels PaintComboButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 1, 17, 21, [](Canvas& cell, int col, int) {
        const State s = StateOf(col);
        Face(cell, {P(1, 2), P(1, 2), P(33, 2), P(20)}, P(4), BlueGel(s), s != State::Disabled);
        const Rgba ink = s == State::Disabled ? kGlyphDisabled : kWhite;
        Arrow(cell, P(17, 2), P(7), P(5, 2), Direction::Up, ink);
        Arrow(cell, P(17, 2), P(27, 2), P(5, 2), Direction::Down, ink);
    });
    return ToStraight(c);
}

// Spin button faces, 15 x 15; the theme draws the arrows on them.
Pixels PaintSpinFaces(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 1, 15, 15, [](Canvas& cell, int col, int) {
        const State s = StateOf(col);
        Face(cell, {P(1, 2), P(1, 2), P(29, 2), P(14)}, P(3), WhiteGel(s), s != State::Disabled);
    });
    return ToStraight(c);
}

// Tool buttons, 24 x 24: flat at rest and disabled, a soft rounded well
// when hot, a darker one when pressed.
Pixels PaintToolButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 1, 24, 24, [](Canvas& cell, int col, int) {
        const State s = StateOf(col);
        const auto outer = RoundRect(P(1), P(1), P(23), P(23), P(5));
        const auto inner = RoundRect(P(2), P(2), P(22), P(22), P(4));
        if (s == State::Hot) {
            Fill(cell, *outer, Grey(0x80, 110));
            Fill(cell, *inner, Vertical({{P(2), Grey(255, 230)}, {P(22), Grey(0xE4, 200)}}));
        } else if (s == State::Pressed) {
            Fill(cell, *outer, Grey(0x60, 140));
            Fill(cell, *inner, Vertical({{P(2), Grey(0xB0, 200)}, {P(22), Grey(0xD4, 180)}}));
        } else {
            // Resting faces are nearly clear: only the faintest rim.
            Fill(cell, *Subtract(outer, inner), Grey(0x80, s == State::Normal ? 24 : 12));
        }
    });
    return ToStraight(c);
}

// Speed buttons, 23 x 22: white gel, blue-tinted when hot, grey when down.
Pixels PaintSpeedButtons(int w, int h) {
    Canvas c(w, h);
    Cells(c, 4, 1, 23, 22, [](Canvas& cell, int col, int) {
        const State s = StateOf(col);
        Face(cell, {P(1, 2), P(1, 2), P(45, 2), P(41, 2)}, P(4), WhiteGel(s), s != State::Disabled);
    });
    return ToStraight(c);
}

// The chevron of a tool bar that does not fit: 12 x 24, at rest and hot.
Pixels PaintChevron(int w, int h) {
    Canvas c(w, h);
    Cells(c, 2, 1, 12, 24, [](Canvas& cell, int col, int) {
        if (col == 1) Face(cell, {P(1, 2), P(1, 2), P(23, 2), P(45, 2)}, P(4), tone::WhiteHot());
        const Fx cx = P(6), cy = P(12);
        Chevron(cell, cx - P(3, 2), cy, P(2), P(3, 5), Direction::Right, kGlyph);
        Chevron(cell, cx + P(3, 2), cy, P(2), P(3, 5), Direction::Right, kGlyph);
    });
    return ToStraight(c);
}

}  // namespace orva::aqua
