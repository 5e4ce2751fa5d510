#pragma once
// Shared by the painters of the Aqua bitmaps (not used outside them).
#include <functional>

#include "tools/aqua-skin/gel.h"
#include "tools/aqua-skin/glyphs.h"
#include "tools/aqua-skin/raster.h"
#include "tools/aqua-skin/shapes.h"

namespace orva::aqua {

// The skin's greys.
inline constexpr Rgba kWindow = Grey(0xE8);
inline constexpr Rgba kStripeLight = Grey(0xED);
inline constexpr Rgba kStripeDark = Grey(0xE3);
inline constexpr Rgba kOutline = Grey(0xA0);
inline constexpr Rgba kWhite = Grey(0xFF);
inline constexpr Rgba kGlyph = Grey(0x3C);
inline constexpr Rgba kGlyphDisabled = Grey(0xB0);

// The pinstripe of the client area: two light rows, two dark rows.
Rgba Pinstripe(int y);

// Paints a sheet of cols x rows cells, each on a canvas of its own so that
// shadows and glows never bleed into a neighbour.
void Cells(Canvas& sheet, int cols, int rows, int cellWidth, int cellHeight,
           const std::function<void(Canvas& cell, int col, int row)>& paint);

// Four-state cells (normal, hot, pressed, disabled) of a gel tone family.
enum class State { Normal, Hot, Pressed, Disabled };
State StateOf(int index);
// The white and the blue gel families by state.
GelTone WhiteGel(State s);
GelTone BlueGel(State s);

// Painters, one per bitmap: each returns width x height pixels.
Pixels PaintTopBar(int w, int h);
Pixels PaintBorder(int w, int h);
Pixels PaintCaptionLights(int w, int h);
Pixels PaintMdiClose(int w, int h);
Pixels PaintPinstripe(int w, int h);
Pixels PaintToolWindowCaption(int w, int h);
Pixels PaintToolWindowLights(int w, int h);

Pixels PaintPushButtons(int w, int h);
Pixels PaintCheckBoxes(int w, int h);
Pixels PaintRadioButtons(int w, int h);
Pixels PaintEditButtons(int w, int h);
Pixels PaintComboButtons(int w, int h);
Pixels PaintSpinFaces(int w, int h);
Pixels PaintToolButtons(int w, int h);
Pixels PaintSpeedButtons(int w, int h);
Pixels PaintChevron(int w, int h);

Pixels PaintScrollArrows(int w, int h);
Pixels PaintScrollTrackV(int w, int h);
Pixels PaintScrollTrackH(int w, int h);
Pixels PaintThumbV(int w, int h);
Pixels PaintThumbH(int w, int h);
Pixels PaintProgressGroove(int w, int h);
Pixels PaintProgressBar(int w, int h);
Pixels PaintProgressBarV(int w, int h);
Pixels PaintTrackBar(int w, int h);
Pixels PaintTrackThumbs(int w, int h);

Pixels PaintEditFrames(int w, int h);
Pixels PaintTabs(int w, int h);
Pixels PaintTabFrame(int w, int h);
Pixels PaintHeader(int w, int h);
Pixels PaintMenuBar(int w, int h);
Pixels PaintMenuItems(int w, int h);
Pixels PaintMenuFrame(int w, int h);
Pixels PaintMenuSeparator(int w, int h);
Pixels PaintToolBar(int w, int h);
Pixels PaintGrabber(int w, int h);
Pixels PaintStatusBar(int w, int h);
Pixels PaintGripper(int w, int h);
Pixels PaintPanel(int w, int h);
Pixels PaintList(int w, int h);
Pixels PaintListItems(int w, int h);
Pixels PaintGrid(int w, int h);
Pixels PaintBrushedMetal(int w, int h);

}  // namespace orva::aqua
