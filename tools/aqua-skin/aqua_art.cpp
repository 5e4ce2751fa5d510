/*
 * Builds every skin bitmap from a fixed table of recipes, each giving a stored name, a size, the
 * key-colour and alpha flags, and the painter that fills it. DrawAquaBitmaps runs the painters in
 * table order and rejects any result whose pixel count is not width times height. Also defined
 * here are small painting helpers: the pinstripe row colour, a grid of cells painted one by one,
 * the state for a cell index, and the white and blue gel tones for each state.
 */
#include "tools/aqua-skin/aqua_art.h"

#include <stdexcept>

#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

namespace {

// One stored bitmap: its name and size as stored, the flags copied into AquaBitmap, and a painter
// that must return exactly width x height pixels.
struct BitmapRecipe {
    const char* name;
    int width;
    int height;
    bool transparent;
    bool alphaBlend;
    Pixels (*paint)(int width, int height);
};

// Names keep their extensions and letter case: links find bitmaps by them.
constexpr BitmapRecipe kBitmaps[] = {
    {"topbar.bmp", 357, 24, true, false, PaintTopBar},
    {"border.bmp", 12, 12, false, false, PaintBorder},
    {"Buttons.bmp", 128, 64, false, true, PaintCaptionLights},
    {"BOTON.png", 34, 115, false, true, PaintPushButtons},
    {"CHECKM2.png", 52, 39, false, true, PaintCheckBoxes},
    {"RADIOM.png", 52, 26, false, true, PaintRadioButtons},
    {"SCROLLARROWS.BMP", 68, 68, false, false, PaintScrollArrows},
    {"MDICLOSEBUTTON.png", 16, 64, false, true, PaintMdiClose},
    {"editbtn.png", 51, 12, false, true, PaintEditButtons},
    {"pinstripe.bmp", 32, 32, false, false, PaintPinstripe},
    {"scrolltrackv.bmp", 17, 32, false, false, PaintScrollTrackV},
    {"scrolltrackh.bmp", 32, 17, false, false, PaintScrollTrackH},
    {"thumbv.png", 68, 32, false, true, PaintThumbV},
    {"thumbh.png", 32, 68, false, true, PaintThumbH},
    {"edit.bmp", 48, 16, false, false, PaintEditFrames},
    {"combo.png", 68, 21, false, true, PaintComboButtons},
    {"spin.png", 60, 15, false, true, PaintSpinFaces},
    {"progress.bmp", 16, 16, false, false, PaintProgressGroove},
    {"progbar.png", 32, 14, false, true, PaintProgressBar},
    {"progbarv.png", 14, 32, false, true, PaintProgressBarV},
    {"trackbar.bmp", 24, 24, false, false, PaintTrackBar},
    {"thumb.png", 48, 18, false, true, PaintTrackThumbs},
    {"tabs.png", 120, 22, false, false, PaintTabs},
    {"tabframe.bmp", 16, 16, false, false, PaintTabFrame},
    {"header.bmp", 96, 18, false, false, PaintHeader},
    {"menubar.bmp", 16, 22, false, false, PaintMenuBar},
    {"menuitem.png", 32, 20, false, true, PaintMenuItems},
    {"menuframe.bmp", 16, 16, false, false, PaintMenuFrame},
    {"menusep.bmp", 16, 4, false, false, PaintMenuSeparator},
    {"toolbar.bmp", 16, 26, false, false, PaintToolBar},
    {"toolbtn.png", 96, 24, false, true, PaintToolButtons},
    {"grabber.bmp", 6, 24, false, false, PaintGrabber},
    {"status.bmp", 16, 22, false, false, PaintStatusBar},
    {"gripper.png", 12, 12, false, true, PaintGripper},
    {"panel.bmp", 16, 16, false, false, PaintPanel},
    {"list.bmp", 16, 16, false, false, PaintList},
    {"listitem.png", 32, 18, false, true, PaintListItems},
    {"grid.bmp", 32, 36, false, false, PaintGrid},
    {"speedbtn.png", 92, 22, false, true, PaintSpeedButtons},
    {"toolwin.bmp", 120, 18, true, false, PaintToolWindowCaption},
    {"toolwinbtn.png", 64, 52, false, true, PaintToolWindowLights},
    {"chevron.png", 24, 24, false, true, PaintChevron},
    {"brushed.bmp", 128, 85, false, false, PaintBrushedMetal},
};

}  // namespace

// Rows alternate in pairs: y 0 and 1 are light, 2 and 3 dark, 4 and 5 light again, so the stripe
// repeats every four rows.
Rgba Pinstripe(int y) { return (y / 2) % 2 == 0 ? kStripeLight : kStripeDark; }

// Rows outer, columns inner; each cell is painted on its own new canvas, then drawn at
// col*cellWidth, row*cellHeight, so cell (2, 1) of 16x16 cells lands at (32, 16).
void Cells(Canvas& sheet, int cols, int rows, int cellWidth, int cellHeight,
           const std::function<void(Canvas& cell, int col, int row)>& paint) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            Canvas cell(cellWidth, cellHeight);
            paint(cell, col, row);
            sheet.draw(cell, col * cellWidth, row * cellHeight);
        }
    }
}

// The state whose value is index mod 4, so the states repeat every four cells: indices 2 and 6
// both give value 2.
State StateOf(int index) { return static_cast<State>(index % 4); }

// A value outside the four named states falls out of the switch and gets the normal white tone.
GelTone WhiteGel(State s) {
    switch (s) {
    case State::Normal: return tone::White();
    case State::Hot: return tone::WhiteHot();
    case State::Pressed: return tone::WhitePressed();
    case State::Disabled: return tone::Disabled();
    }
    return tone::White();
}

// Same mapping for the blue gel; Disabled gives the same tone as in WhiteGel.
GelTone BlueGel(State s) {
    switch (s) {
    case State::Normal: return tone::Blue();
    case State::Hot: return tone::BlueHot();
    case State::Pressed: return tone::BluePressed();
    case State::Disabled: return tone::Disabled();
    }
    return tone::Blue();
}

// The result keeps the table's order, which is the order the skin stores them in.
std::vector<AquaBitmap> DrawAquaBitmaps() {
    std::vector<AquaBitmap> bitmaps;
    for (const BitmapRecipe& recipe : kBitmaps) {
        AquaBitmap b{recipe.name, recipe.width, recipe.height, recipe.transparent, recipe.alphaBlend,
                     recipe.paint(recipe.width, recipe.height)};
        // Sizes are multiplied in size_t, e.g. 357 x 24 = 8568 for topbar.bmp. A painter that
        // returns any other count throws logic_error naming the bitmap, and no list is returned.
        if (b.pixels.size() != static_cast<std::size_t>(recipe.width) * static_cast<std::size_t>(recipe.height)) {
            throw std::logic_error(std::string("painter gave the wrong size for ") + recipe.name);
        }
        bitmaps.push_back(std::move(b));
    }
    return bitmaps;
}

}  // namespace orva::aqua
