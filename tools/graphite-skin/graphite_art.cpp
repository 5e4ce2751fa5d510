// Graphite's artwork: dark, matte and flat. Square frames with a one-pixel
// lighter edge, flat faces with rounded corners where a control stands on
// its own, one muted steel-blue accent for what is active, selected or
// focused. No key colour and nothing near magenta: the basic layout's
// reader would turn such pixels into holes.
#include "tools/graphite-skin/graphite_art.h"

#include <functional>
#include <stdexcept>

#include "tools/aqua-skin/art_sheet.h"

namespace orva::graphite {

namespace {

using namespace aqua;

constexpr Rgba kBack = Hex(0x2D2F33);      // client and dialogs
constexpr Rgba kEdge = Hex(0x17181A);      // outer edge of frames
constexpr Rgba kRaised = Hex(0x3A3D42);    // borders, bars, faces
constexpr Rgba kLight = Hex(0x50545B);     // one-pixel highlights
constexpr Rgba kSunken = Hex(0x222427);    // fields and tracks
constexpr Rgba kAccent = Hex(0x6E8FB5);    // active, selected, focused
constexpr Rgba kInk = Hex(0xD8DADD);       // glyphs
constexpr Rgba kInkDim = Hex(0x6A6D72);    // disabled glyphs
constexpr Rgba kDanger = Hex(0xB5524E);    // the close button under the mouse

void Box(Canvas& c, int x0, int y0, int x1, int y1, Rgba colour) { Fill(c, *Rect(P(x0), P(y0), P(x1), P(y1)), colour); }

// A square frame: outline, then body.
void Framed(Canvas& c, int x, int y, int w, int h, Rgba outline, Rgba body) {
    Box(c, x, y, x + w, y + h, outline);
    Box(c, x + 1, y + 1, x + w - 1, y + h - 1, body);
}

// Paints one cell per (col, row) of a sheet on a canvas of its own.
Pixels Sheet(int w, int h, int cols, int rows, bool opaque,
             const std::function<void(Canvas& cell, int col, int row)>& paint) {
    Canvas c(w, h);
    if (opaque) c.fill(kBack);
    Cells(c, cols, rows, w / cols, h / rows, paint);
    return opaque ? ToOpaque(c, kBack) : ToStraight(c);
}

// Four states by column: normal, hot, pressed, disabled.
Rgba FaceTone(int state) {
    switch (state) {
    case 1: return Hex(0x4A4E55);
    case 2: return Hex(0x303236);
    case 3: return Hex(0x34363A);
    default: return Hex(0x42454B);
    }
}
Rgba InkFor(int state) { return state == 3 ? kInkDim : kInk; }

// --- the window ---

// The caption: a quiet vertical shade with a highlight on top; the active
// one ends in the accent, the inactive one in a grey line. Uniform along x,
// so it stretches to any width.
Pixels Caption(int w, int h, bool active) {
    Canvas c(w, h);
    const Rgba top = active ? Hex(0x43474D) : Hex(0x3A3B3D);
    const Rgba bottom = active ? Hex(0x34373C) : Hex(0x333435);
    Fill(c, *Rect(0, 0, P(w), P(h)), Vertical({{0, top}, {P(h), bottom}}));
    Box(c, 0, 0, w, 1, active ? Hex(0x5A5F67) : Hex(0x48494B));
    Box(c, 0, h - 2, w, h, active ? kAccent : Hex(0x46484B));
    return ToOpaque(c, kBack);
}
Pixels PaintCaption(int w, int h) { return Caption(w, h, true); }
Pixels PaintCaptionInactive(int w, int h) { return Caption(w, h, false); }

// Nine parts of 4 x 4 around the client: a dark outer edge, the border,
// and an inner line in the accent when the window is active.
Pixels Edges(int w, int h, bool active) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, kEdge, kRaised);
    const Rgba inner = active ? kAccent : kLight;
    Box(c, 3, 3, w - 3, 4, inner);
    Box(c, 3, h - 4, w - 3, h - 3, inner);
    Box(c, 3, 3, 4, h - 3, inner);
    Box(c, w - 4, 3, w - 3, h - 3, inner);
    Box(c, 4, 4, w - 4, h - 4, kBack);
    return ToOpaque(c, kBack);
}
Pixels PaintEdges(int w, int h) { return Edges(w, h, false); }
Pixels PaintEdgesActive(int w, int h) { return Edges(w, h, true); }

Pixels PaintClient(int w, int h) {
    Canvas c(w, h);
    c.fill(kBack);
    return ToOpaque(c, kBack);
}

// Caption buttons, 18 x 18: columns close, minimize, maximize, restore,
// roll up, roll down, tray; rows normal, hover, down. At rest only the
// mark shows; under the mouse a flat rounded plate (red for close).
Pixels PaintCaptionButtons(int w, int h) {
    return Sheet(w, h, 7, 3, false, [](Canvas& c, int col, int row) {
        if (row > 0) {
            Rgba plate = row == 1 ? Hex(0x555A62) : Hex(0x2A2C30);
            if (col == 0) plate = row == 1 ? kDanger : Hex(0x8E3C39);
            Fill(c, *RoundRect(P(1), P(1), P(17), P(17), P(3)), plate);
        }
        const Fx m = P(9), s = P(4), stroke = P(3, 4);
        const Rgba ink = row == 2 ? Hex(0xB8BBC0) : kInk;
        switch (col) {
        case 0: Cross(c, m, m, s, stroke, ink); break;
        case 1: Fill(c, *Rect(P(5), P(11), P(13), P(25, 2)), ink); break;
        case 2:
            Fill(c, *Subtract(Rect(P(5), P(5), P(13), P(13)), Rect(P(6), P(7), P(12), P(12))), ink);
            break;
        case 3: Restore(c, m, m, s, stroke, ink); break;
        case 4: Arrow(c, m, m, P(3), Direction::Up, ink); break;
        case 5: Arrow(c, m, m, P(3), Direction::Down, ink); break;
        default: Dot(c, m, P(12), P(2), ink); break;
        }
    });
}

// --- controls ---

// Push button faces, 24 x 22: normal, hot, focused, pressed, disabled.
Pixels PaintButtons(int w, int h) {
    return Sheet(w, h, 5, 1, false, [](Canvas& c, int col, int) {
        static constexpr int kState[] = {0, 1, 0, 2, 3};
        const Rgba border = col == 2 ? kAccent : col == 4 ? Hex(0x404246) : Hex(0x5C6068);
        Fill(c, *RoundRect(0, 0, P(c.width()), P(c.height()), P(3)), border);
        Fill(c, *RoundRect(P(1), P(1), P(c.width() - 1), P(c.height() - 1), P(2)), FaceTone(kState[col]));
    });
}

// Check boxes, 13 x 13: columns normal, hot, pressed, disabled; rows
// unchecked, checked, mixed.
Pixels PaintCheckBoxes(int w, int h) {
    return Sheet(w, h, 4, 3, false, [](Canvas& c, int col, int row) {
        const bool on = row > 0;
        const Rgba border = col == 3 ? Hex(0x44474B) : on ? kAccent : Hex(0x6A6F77);
        Fill(c, *RoundRect(0, 0, P(13), P(13), P(2)), border);
        Rgba body = on ? (col == 1 ? Hex(0x7C9DC2) : col == 2 ? Hex(0x5A7799) : kAccent) : kSunken;
        if (col == 3) body = Hex(0x303236);
        Fill(c, *RoundRect(P(1), P(1), P(12), P(12), P(1)), body);
        const Rgba ink = col == 3 ? kInkDim : Hex(0xF4F5F6);
        if (row == 1) Tick(c, P(13, 2), P(13, 2), P(7, 2), P(3, 4), ink);
        if (row == 2) Box(c, 3, 6, 10, 8, ink);
    });
}

// Radio buttons, 13 x 13: columns as the check boxes; rows off, on.
Pixels PaintRadioButtons(int w, int h) {
    return Sheet(w, h, 4, 2, false, [](Canvas& c, int col, int row) {
        const Fx m = P(13, 2);
        const Rgba border = col == 3 ? Hex(0x44474B) : row == 1 ? kAccent : Hex(0x6A6F77);
        Fill(c, *Circle(m, m, P(13, 2)), border);
        Fill(c, *Circle(m, m, P(11, 2)), col == 1 ? Hex(0x2A2D31) : col == 3 ? Hex(0x303236) : kSunken);
        if (row == 1) Dot(c, m, m, P(5, 2), col == 3 ? kInkDim : kAccent);
    });
}

// Scroll arrows, 16 x 16: columns up, down, left, right; rows normal, hot,
// pressed, disabled.
Pixels PaintScrollArrows(int w, int h) {
    return Sheet(w, h, 4, 4, true, [](Canvas& c, int col, int row) {
        Framed(c, 0, 0, 16, 16, kEdge, FaceTone(row));
        static constexpr Direction kDir[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
        Arrow(c, P(8), P(8), P(3), kDir[col], InkFor(row));
    });
}

Pixels PaintScrollTrack(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, kEdge, kSunken);
    return ToOpaque(c, kBack);
}

// Thumbs, 16 x 16 in four states; square, so one sheet serves both bars.
Pixels PaintThumbs(int w, int h) {
    return Sheet(w, h, 4, 1, false, [](Canvas& c, int col, int) {
        const Rgba body = col == 1 ? Hex(0x6A7079) : col == 2 ? kAccent : col == 3 ? Hex(0x3A3C40) : Hex(0x565B63);
        Fill(c, *RoundRect(P(2), P(2), P(14), P(14), P(3)), body);
    });
}

// Field frames, 16 x 16: normal, focused (the accent), disabled.
Pixels PaintFields(int w, int h) {
    return Sheet(w, h, 3, 1, true, [](Canvas& c, int col, int) {
        Framed(c, 0, 0, 16, 16, col == 1 ? kAccent : col == 2 ? Hex(0x3A3C40) : Hex(0x55595F),
               col == 2 ? Hex(0x2A2C2F) : kSunken);
    });
}

Pixels PaintProgressGroove(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, kEdge, kSunken);
    return ToOpaque(c, kBack);
}

// A chunk of the bar with a one-pixel gap, along x or along y.
Pixels Chunk(int w, int h, bool horizontal) {
    Canvas c(w, h);
    c.fill(kSunken);
    if (horizontal) {
        Fill(c, *Rect(0, 0, P(w - 1), P(h)), Vertical({{0, Hex(0x86A4C6)}, {P(h), Hex(0x5B7A9E)}}));
    } else {
        Fill(c, *Rect(0, 0, P(w), P(h - 1)), Horizontal({{0, Hex(0x86A4C6)}, {P(w), Hex(0x5B7A9E)}}));
    }
    return ToOpaque(c, kBack);
}
Pixels PaintProgressChunk(int w, int h) { return Chunk(w, h, true); }
Pixels PaintProgressChunkV(int w, int h) { return Chunk(w, h, false); }

// Tabs, 40 x 22: normal, hot, active (lit by the accent along its top).
Pixels PaintTabs(int w, int h) {
    return Sheet(w, h, 3, 1, true, [](Canvas& c, int col, int) {
        Framed(c, 0, 0, 40, 23, kEdge, col == 2 ? kBack : col == 1 ? Hex(0x44484E) : kRaised);
        if (col == 2) Box(c, 1, 1, 39, 3, kAccent);
    });
}

Pixels PaintTabFrame(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, kEdge, kBack);
    return ToOpaque(c, kBack);
}

// The tab row's scroll buttons, 16 x 16: columns left, right; rows normal,
// hot, pressed, disabled.
Pixels PaintTabArrows(int w, int h) {
    return Sheet(w, h, 2, 4, true, [](Canvas& c, int col, int row) {
        Framed(c, 0, 0, 16, 16, kEdge, FaceTone(row));
        Chevron(c, P(8), P(8), P(3), P(3, 4), col == 0 ? Direction::Left : Direction::Right, InkFor(row));
    });
}

// Header sections, 32 x 20: normal, hot, pressed; a divider on the right.
Pixels PaintHeader(int w, int h) {
    return Sheet(w, h, 3, 1, true, [](Canvas& c, int col, int) {
        Box(c, 0, 0, 32, 20, col == 1 ? Hex(0x44484E) : col == 2 ? Hex(0x303236) : kRaised);
        Box(c, 0, 19, 32, 20, kEdge);
        Box(c, 31, 3, 32, 17, kLight);
    });
}

Pixels Bar(int w, int h, Rgba top, Rgba bottom) {
    Canvas c(w, h);
    Fill(c, *Rect(0, 0, P(w), P(h)), Vertical({{0, top}, {P(h), bottom}}));
    Box(c, 0, 0, w, 1, kEdge);
    Box(c, 0, 1, w, 2, kLight);
    return ToOpaque(c, kBack);
}
Pixels PaintStatusBar(int w, int h) { return Bar(w, h, kRaised, Hex(0x35383C)); }
Pixels PaintToolBar(int w, int h) { return Bar(w, h, Hex(0x3E4146), Hex(0x34373B)); }
Pixels PaintBarCaption(int w, int h) { return Bar(w, h, Hex(0x474B51), Hex(0x3A3D42)); }

Pixels PaintStatusPanel(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 2, w, h - 2, Hex(0x303236), Hex(0x34373B));
    return ToOpaque(c, kBack);
}

// The size grip: six light dots on a diagonal. Every picture that blends
// has soft edges: the basic layout's reader tells a blended picture by its
// partly covered pixels.
Pixels PaintGripper(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < 3; ++y) {
        for (int x = 2 - y; x < 3; ++x) Dot(c, P(4 * x + 2), P(4 * y + 2), P(1), kLight);
    }
    return ToStraight(c);
}

Pixels PaintListFrame(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, Hex(0x55595F), kSunken);
    return ToOpaque(c, kBack);
}

// List items, 16 x 18: at rest, then selected.
Pixels PaintListItems(int w, int h) {
    return Sheet(w, h, 2, 1, true, [](Canvas& c, int col, int) {
        Box(c, 0, 0, 16, 18, col == 1 ? Hex(0x46607F) : kSunken);
        if (col == 1) Box(c, 0, 0, 2, 18, kAccent);
    });
}

// Tool buttons, 24 x 24: normal (nothing), hot, pressed, checked.
Pixels PaintToolButtons(int w, int h) {
    return Sheet(w, h, 4, 1, false, [](Canvas& c, int col, int) {
        if (col == 0) return;
        const Rgba plate = col == 1 ? Hex(0x4C5058) : col == 2 ? Hex(0x2C2E32) : Hex(0x3F5269);
        Fill(c, *RoundRect(P(1), P(1), P(23), P(23), P(3)), plate);
    });
}

Pixels PaintToolSeparator(int w, int h) {
    Canvas c(w, h);
    Box(c, 1, 3, 2, h - 3, WithAlpha(kEdge, 200));
    Box(c, 2, 3, 3, h - 3, WithAlpha(kLight, 200));
    return ToStraight(c);
}

// The tool bar's grip: a column of dots.
Pixels PaintGrabber(int w, int h) {
    Canvas c(w, h);
    for (int y = 5; y + 1 <= h - 4; y += 4) Dot(c, P(3), P(y), P(1), kLight);
    return ToStraight(c);
}

Pixels PaintDock(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, Hex(0x26282B), Hex(0x292B2F));
    return ToOpaque(c, kBack);
}

Pixels PaintPanel(int w, int h) {
    Canvas c(w, h);
    Framed(c, 0, 0, w, h, kEdge, Hex(0x33363A));
    return ToOpaque(c, kBack);
}

struct Recipe {
    const char* name;
    int width;
    int height;
    bool alphaBlend;
    Pixels (*paint)(int width, int height);
};

// Names keep their extensions: links find bitmaps by them.
constexpr Recipe kBitmaps[] = {
    {"caption.bmp", 32, 26, false, PaintCaption},
    {"caption-inactive.bmp", 32, 26, false, PaintCaptionInactive},
    {"toolcaption.bmp", 32, 18, false, PaintCaption},
    {"toolcaption-inactive.bmp", 32, 18, false, PaintCaptionInactive},
    {"edges.bmp", 12, 12, false, PaintEdges},
    {"edges-active.bmp", 12, 12, false, PaintEdgesActive},
    {"client.bmp", 8, 8, false, PaintClient},
    {"capbuttons.png", 126, 54, true, PaintCaptionButtons},
    {"button.png", 120, 22, true, PaintButtons},
    {"check.png", 52, 39, true, PaintCheckBoxes},
    {"radio.png", 52, 26, true, PaintRadioButtons},
    {"scrollarrows.bmp", 64, 64, false, PaintScrollArrows},
    {"scrolltrack.bmp", 16, 16, false, PaintScrollTrack},
    {"thumb.png", 64, 16, true, PaintThumbs},
    {"field.bmp", 48, 16, false, PaintFields},
    {"progress.bmp", 16, 16, false, PaintProgressGroove},
    {"progbar.bmp", 8, 12, false, PaintProgressChunk},
    {"progbarv.bmp", 12, 8, false, PaintProgressChunkV},
    {"tabs.bmp", 120, 22, false, PaintTabs},
    {"tabframe.bmp", 16, 16, false, PaintTabFrame},
    {"tabarrows.bmp", 32, 64, false, PaintTabArrows},
    {"header.bmp", 96, 20, false, PaintHeader},
    {"status.bmp", 16, 22, false, PaintStatusBar},
    {"statuspanel.bmp", 16, 22, false, PaintStatusPanel},
    {"gripper.png", 12, 12, true, PaintGripper},
    {"list.bmp", 16, 16, false, PaintListFrame},
    {"listitem.bmp", 32, 18, false, PaintListItems},
    {"toolbar.bmp", 16, 26, false, PaintToolBar},
    {"toolbtn.png", 96, 24, true, PaintToolButtons},
    {"toolsep.png", 4, 24, true, PaintToolSeparator},
    {"grabber.png", 6, 24, true, PaintGrabber},
    {"dock.bmp", 16, 16, false, PaintDock},
    {"panel.bmp", 16, 16, false, PaintPanel},
    {"barcaption.bmp", 16, 22, false, PaintBarCaption},
};

}  // namespace

std::vector<SkinBitmap> DrawGraphiteBitmaps() {
    std::vector<SkinBitmap> bitmaps;
    for (const Recipe& r : kBitmaps) {
        SkinBitmap b{r.name, r.width, r.height, false, r.alphaBlend, r.paint(r.width, r.height)};
        if (b.pixels.size() != static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height)) {
            throw std::logic_error(std::string("painter gave the wrong size for ") + r.name);
        }
        bitmaps.push_back(std::move(b));
    }
    return bitmaps;
}

}  // namespace orva::graphite
