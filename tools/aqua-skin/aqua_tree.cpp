/*
 * Describes the Aqua skin's object tree with builder values and flattens it into records. There is
 * one root per control kind, such as the form, check box, scroll bar, menus and bars, and each has
 * children that link to pictures in the artwork sheets, either by a rectangle or by a grid cell.
 * The helpers build the shapes used more than once: caption buttons, the window frame, scroll
 * arrows, the edit frame and selectable items. AquaObjects fixes the order of the top-level
 * objects, and AquaThemeTables fills the colour, system-colour and font tables that go with them.
 */
#include "tools/aqua-skin/aqua_tree.h"

#include "theme/tables_ids.h"
#include "tools/aqua-skin/object_record.h"

#include <initializer_list>
#include <utility>

namespace orva::aqua {

namespace {

constexpr std::uint32_t kFace = 0x00E8E8E8;  // the window's light grey
// Built once from kFace and used for every Root, Button, Picture and CheckGlyph below.
constexpr ObjectKit kKit(kFace);

// A caption light: a system button at the top right of the caption, taking
// its pictures from one column of the caption-light sheet (rows: inactive,
// active, hot, pressed).
struct LightSheet {
    // A sheet file name exactly as listed in the artwork table, since links find bitmaps by name.
    const char* name;
    int cellWidth;
    int cellHeight;
};
// Buttons.bmp is 128x64, so its 16x16 cells give eight columns (one per button kind) by four rows
// (the four looks).
constexpr LightSheet kCaptionLights{"Buttons.bmp", 16, 16};
// toolwinbtn.png is 64x52: four columns of 16 by four rows of 13.
constexpr LightSheet kToolWindowLights{"toolwinbtn.png", 16, 13};

// column picks the button's column of the sheet. The four property names take its rows in order,
// so the plain Bitmap gets the inactive row. The button sits at top 0, at the given left of the
// design width.
Obj CaptionButton(std::string name, std::string action, const LightSheet& sheet, int column, int left, int width,
                  int height) {
    Obj o("TSeSystemButton", std::move(name));
    o.align("saTopRight").colour("clWhite").kind("skSysButton").bounds(left, 0, width, height).tile("tsCenter")
        .cells(sheet.name, sheet.cellWidth, sheet.cellHeight, column, 0, false,
               {"Bitmap", "ActiveBitmap", "BitmapHot", "BitmapPressed"})
        .ident("Action", std::move(action));
    return o;
}

// Fills the caption between its buttons, with the text centred, no effect and a 4-pixel left
// margin.
Obj Title() {
    Obj o("TSeSkinObject", "Title");
    o.align("saClient").colour("clNone").kind("skTitle").ident("TextAlign", "taCenter").ident("TextEffect", "teNone")
        .integer("TextMarginLeft", 4).flag("TextShiftSysIton", true).flag("TextMarginRightStretch", true);
    return o;
}

// The frame below a caption: bottom edge with its corners, the two sides
// (carrying the pinstripe) and the pinstriped client.
void FrameSides(Obj& form, int width, int height, int caption) {
    // Height left for the sides and client once the caption and the 4-pixel bottom edge are taken
    // off: 250 - 24 - 4 = 222 for the form, 150 - 18 - 4 = 128 for the tool window.
    const int side = height - caption - 4;
    // The bottom edge stretches the border sheet's last four rows (y 8 to 12) across the width,
    // with 4-pixel margins at each end.
    Obj bottom("TSeBitmapBoxObject", "Bottom");
    bottom.align("saBottom").colour(kFace).kind("skBottom").bounds(0, height - 4, width, 4).margins(4, 4, 0, 0)
        .link("Bitmap", "border.bmp", 0, 8, 12, 12).stretch();
    Obj left("TSeBitmapSkinObject", "Left");
    // The left side tiles the first four columns of border.bmp's middle band (y 4 to 8); the right
    // side uses columns 8 to 12 of that band.
    left.align("saLeft").colour(kFace).kind("skLeft").bounds(0, caption, 4, side).link("Bitmap", "border.bmp", 0, 4, 4, 8)
        .tile("tsTile");
    Obj right("TSeBitmapSkinObject", "Right");
    right.align("saRight").colour(kFace).kind("skRight").bounds(width - 4, caption, 4, side)
        .link("Bitmap", "border.bmp", 8, 4, 12, 8).tile("tsTile");
    Obj client("TSeBitmapSkinObject", "Client");
    // Fills the area between the sides, inset 4 pixels at each end, tiling the 32x32 pinstripe; it
    // is not masked.
    client.align("saClient").colour(kFace).kind("skClient").masked(false).bounds(4, caption, width - 8, side)
        .link("Bitmap", "pinstripe.bmp", 0, 0, 32, 32).tile("tsTile");
    form.child(std::move(bottom)).child(std::move(left)).child(std::move(right)).child(std::move(client));
}

// A window's caption strip: drawn with its own pixels as the region, so the
// key-coloured top row and corners are cut from the window. Its title comes
// first; later children (the buttons) win hit tests.
Obj Caption(int width, int height, int side, const char* strip, int stripWidth) {
    Obj top("TSeBitmapObject", "Top");
    // The strip's full width, e.g. 357 pixels of topbar.bmp, is stretched to the caption, with
    // margins of side pixels at each end: 8 for the form, 6 for the tool window.
    top.align("saTop").colour(kFace).drawIfOwner(true).kind("skCaption").masked(true).bounds(0, 0, width, height)
        .margins(side, side, 0, 0).link("Bitmap", strip, 0, 0, stripWidth, height).stretch();
    top.child(Title());
    return top;
}

// The caption goes on the root first, then the bottom, sides and client.
Obj Window(std::string name, int width, int height, Obj caption, int captionHeight) {
    Obj form = kKit.Root(std::move(name), width, height);
    form.kind("skForm").child(std::move(caption));
    FrameSides(form, width, height, captionHeight);
    return form;
}

Obj Form() {
    // The 357x24 topbar strip, stretched into a 300x24 caption with 8-pixel ends.
    Obj top = Caption(300, 24, 8, "topbar.bmp", 357);
    Obj sysMenu("TSeSysButtonSkinObject", "SysMenu");
    // A 22x24 system-menu area at the left of the caption, with no picture linked.
    sysMenu.align("saLeft").colour("clNone").kind("skSysButton").bounds(0, 0, 22, 24).ident("Action", "sbaSysMenu");
    top.child(std::move(sysMenu));
    // Stored in the 300-wide design; they keep their distance from the right
    // edge as the window is sized. Restore and roll-down share the places of
    // maximize and roll-up: only one of each pair is shown at a time.
    top.child(CaptionButton("Tray", "sbaTray", kCaptionLights, 6, 196, 17, 24))
        .child(CaptionButton("RollUp", "sbaRollUp", kCaptionLights, 4, 215, 17, 24))
        .child(CaptionButton("RollDown", "sbaRollDown", kCaptionLights, 5, 215, 17, 24))
        .child(CaptionButton("Minimize", "sbaMinimize", kCaptionLights, 1, 234, 17, 24))
        .child(CaptionButton("Maximize", "sbaMaximize", kCaptionLights, 2, 253, 17, 24))
        .child(CaptionButton("Restore", "sbaRestore", kCaptionLights, 3, 253, 17, 24))
        .child(CaptionButton("Close", "sbaClose", kCaptionLights, 0, 272, 17, 24));
    // The buttons step 19 pixels from 196 to 272, so Close ends at 289, 11 pixels inside the
    // 300-wide design.
    return Window("Form", 300, 250, std::move(top), 24);
}

Obj ToolWindow() {
    // An 18-high caption stretched from the 120-wide toolwin.bmp strip, with 6-pixel ends.
    Obj top = Caption(200, 18, 6, "toolwin.bmp", 120);
    // Only a close light, column 0 of the tool-window sheet, at 182 to 198 of the 200-wide design.
    top.child(CaptionButton("Close", "sbaClose", kToolWindowLights, 0, 182, 16, 18));
    return Window("ToolWindow", 200, 150, std::move(top), 18);
}

Obj ScrollButton(std::string name, int column) {
    Obj o = kKit.Button(std::move(name));
    // SCROLLARROWS.BMP is 68x68, four columns by four rows of 17x17 cells. column picks the arrow
    // (0 up, 1 down, 2 left, 3 right, as used below), and the kFourStates properties are filled
    // from that column.
    o.margins(3, 3, 3, 3).stretch().cells("SCROLLARROWS.BMP", 17, 17, column, 0, false, kFourStates);
    return o;
}

Obj EditFrame() {
    Obj o = kKit.Button("Frame");
    // edit.bmp is 48x16, three 16x16 cells: normal at x 0 to 16, the one cell that focused and hot
    // share at 16 to 32, and disabled at 32 to 48.
    o.margins(3, 3, 3, 3).stretch().link("Bitmap", "edit.bmp", 0, 0, 16, 16).link("BitmapFocused", "edit.bmp", 16, 0, 32, 16)
        .link("BitmapHot", "edit.bmp", 16, 0, 32, 16).link("BitmapDisabled", "edit.bmp", 32, 0, 48, 16);
    return o;
}

// White cell at rest, blue selection when hot, focused or pressed.
Obj SelectableItem(const char* sheet, int cellWidth, int cellHeight) {
    // Column 0 is the rest cell and is reused for disabled; column 1 serves hot, focused and
    // pressed. For listitem.png (32x18) with 16-wide cells, that is x 0 to 16 and 16 to 32.
    Obj o = kKit.Button("Item");
    o.stretch().link("Bitmap", sheet, 0, 0, cellWidth, cellHeight).link("BitmapDisabled", sheet, 0, 0, cellWidth, cellHeight);
    for (const char* p : {"BitmapHot", "BitmapFocused", "BitmapPressed"}) o.link(p, sheet, cellWidth, 0, 2 * cellWidth, cellHeight);
    return o;
}

}  // namespace

std::vector<TObjectRecord> AquaObjects() {
    // Top-level objects in stored order: the form first and the tool window last.
    std::vector<Obj> objects;
    objects.push_back(Form());

    // CheckGlyph's last argument picks the CHECKM2.png cell: 1 for checked, 0 for unchecked, 2 for
    // mixed.
    objects.push_back(std::move(kKit.Root("CheckBox", 100, 17)
                                    .child(kKit.CheckGlyph("Checked", "CHECKM2.png", 1))
                                    .child(kKit.CheckGlyph("Unchecked", "CHECKM2.png", 0))
                                    .child(kKit.CheckGlyph("Mixed", "CHECKM2.png", 2))));
    // Only cells 1 and 0 of RADIOM.png are used; the radio button has no Mixed child.
    objects.push_back(std::move(kKit.Root("RadioButton", 100, 17)
                                    .child(kKit.CheckGlyph("Checked", "RADIOM.png", 1))
                                    .child(kKit.CheckGlyph("Unchecked", "RADIOM.png", 0))));
    // Chunks come from "BarHorz" and "BarVert"; there is deliberately no
    // plain "Bar".
    objects.push_back(std::move(
        kKit.Root("ProgressBar", 150, 16)
            .child(std::move(kKit.Picture("Frame").margins(3, 3, 3, 3).stretch().link("Bitmap", "progress.bmp", 0, 0, 16, 16)))
            .child(std::move(kKit.Picture("FrameVert").margins(3, 3, 3, 3).stretch().link("Bitmap", "progress.bmp", 0, 0, 16, 16)))
            .child(std::move(kKit.Picture("BarHorz").tile("tsTile").link("Bitmap", "progbar.png", 0, 0, 32, 14)))
            .child(std::move(kKit.Picture("BarVert").tile("tsTile").link("Bitmap", "progbarv.png", 0, 0, 14, 32)))));
    // The memo's scroll bar asks for no background: not masked.
    objects.push_back(std::move(
        kKit.Root("ScrollBar", 17, 100)
            .masked(false)
            .child(ScrollButton("TopButton", 0))
            .child(ScrollButton("BottomButton", 1))
            .child(ScrollButton("LeftButton", 2))
            .child(ScrollButton("RightButton", 3))
            .child(std::move(kKit.Button("VertSlider").margins(0, 0, 8, 8).stretch().cells("thumbv.png", 17, 32, 0, 0, true, kFourStates)))
            .child(std::move(kKit.Button("HorzSlider").margins(8, 8, 0, 0).stretch().cells("thumbh.png", 32, 17, 0, 0, false, kFourStates)))
            .child(std::move(kKit.Picture("VertFrame").margins(0, 0, 4, 4).stretch().link("Bitmap", "scrolltrackv.bmp", 0, 0, 17, 32)))
            .child(std::move(kKit.Picture("HorzFrame").margins(4, 4, 0, 0).stretch().link("Bitmap", "scrolltrackh.bmp", 0, 0, 32, 17)))));
    // editbtn.png is 51x12, three 17x12 cells side by side, one for each of the three names.
    objects.push_back(std::move(
        kKit.Root("Edit", 121, 21)
            .child(EditFrame())
            .child(std::move(kKit.Button("Button").margins(3, 3, 3, 3).stretch().cells("editbtn.png", 17, 12, 0, 0, true,
                                                                                   {"Bitmap", "BitmapHot", "BitmapPressed"})))));
    // The same frame as the edit. combo.png is 68x21, four 17x21 cells side by side for the
    // kFourStates properties.
    objects.push_back(std::move(
        kKit.Root("ComboBox", 121, 21)
            .child(EditFrame())
            .child(std::move(kKit.Button("Button").margins(4, 4, 4, 4).stretch().cells("combo.png", 17, 21, 0, 0, true, kFourStates)))));
    // A white list frame, items that show the blue selection cell when hot, focused or pressed,
    // and the same check glyphs as the check box.
    objects.push_back(std::move(
        kKit.Root("ListBox", 121, 97)
            .child(std::move(kKit.Picture("Frame").margins(2, 2, 2, 2).stretch().link("Bitmap", "list.bmp", 0, 0, 16, 16)))
            .child(SelectableItem("listitem.png", 16, 18))
            .child(kKit.CheckGlyph("Checked", "CHECKM2.png", 1))
            .child(kKit.CheckGlyph("Unchecked", "CHECKM2.png", 0))
            .child(kKit.CheckGlyph("Mixed", "CHECKM2.png", 2))));
    // spin.png is 60x15, four 15x15 faces side by side.
    objects.push_back(std::move(
        kKit.Root("SpinButton", 15, 15)
            .child(std::move(kKit.Button("Face").margins(3, 3, 3, 3).stretch().cells("spin.png", 15, 15, 0, 0, true, kFourStates)))));
    // The frame tiles the whole 128x85 brushed.bmp; the caption stretches the 16x26 toolbar.bmp
    // over a 185x20 strip at the top.
    objects.push_back(std::move(
        kKit.Root("Panel", 185, 41)
            .child(std::move(kKit.Picture("Frame").tile("tsTile").link("Bitmap", "brushed.bmp", 0, 0, 128, 85)))
            .child(std::move(kKit.Picture("Caption", "saTop").size(185, 20).stretch().link("Bitmap", "toolbar.bmp", 0, 0, 16, 26)))));
    // The scrolling arrows of the tab row name pictures this skin does not
    // have: they stay unresolved and draw nothing.
    objects.push_back(std::move(
        kKit.Root("Tabs", 289, 193)
            .child(std::move(kKit.Picture("Frame").margins(3, 3, 3, 3).stretch().link("Bitmap", "tabframe.bmp", 0, 0, 16, 16)))
            .child(std::move(kKit.Button("Tab").margins(5, 5, 5, 2).stretch().cells("tabs.png", 40, 22, 0, 0, true,
                                                                               {"Bitmap", "BitmapHot", "BitmapFocused"})))
            .child(std::move(Obj("TSeBitmapSkinObject", "TabLeft").align("saLeft").colour(kFace).size(16, 22)
                                 .link("Bitmap", "tableft.png", 0, 0, 16, 22)))
            .child(std::move(Obj("TSeBitmapSkinObject", "TabRight").align("saRight").colour(kFace).size(16, 22)
                                 .link("Bitmap", "tabright.png", 0, 0, 16, 22)))));
    // The horizontal track stretches the top 24x8 band of trackbar.bmp, and the vertical one the
    // band at x 8 to 16, y 8 to 24. The centred 12x18 thumb takes its faces from thumb.png, which
    // is 48x18, four cells side by side.
    objects.push_back(std::move(
        kKit.Root("TrackBar", 150, 24)
            .child(std::move(kKit.Picture("Track").margins(4, 4, 0, 0).stretch().link("Bitmap", "trackbar.bmp", 0, 0, 24, 8)))
            .child(std::move(kKit.Picture("TrackVert").margins(0, 0, 4, 4).stretch().link("Bitmap", "trackbar.bmp", 8, 8, 16, 24)))
            .child(std::move(kKit.Button("Thumb", "saCenter").size(12, 18).stretch().cells("thumb.png", 12, 18, 0, 0, true, kFourStates)))));
    // An item at rest shows the bar's own picture, menubar.bmp without its top and bottom rows,
    // while hot, focused and pressed use menuitem.png's second 16-wide cell. Min and Restore use
    // columns 1 and 3 of Buttons.bmp from row 1, the active row, so the three names get the
    // active, hot and pressed rows.
    objects.push_back(std::move(
        kKit.Root("MenuBar", 300, 22)
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "menubar.bmp", 0, 0, 16, 22)))
            .child(std::move(kKit.Button("Item").stretch().link("Bitmap", "menubar.bmp", 0, 1, 16, 21)
                                 .link("BitmapHot", "menuitem.png", 16, 0, 32, 20).link("BitmapFocused", "menuitem.png", 16, 0, 32, 20)
                                 .link("BitmapPressed", "menuitem.png", 16, 0, 32, 20)))
            .child(std::move(kKit.Button("Min", "saRight").size(16, 16).tile("tsCenter")
                                 .cells("Buttons.bmp", 16, 16, 1, 1, false, {"Bitmap", "BitmapHot", "BitmapPressed"})))
            .child(std::move(kKit.Button("Restore", "saRight").size(16, 16).tile("tsCenter")
                                 .cells("Buttons.bmp", 16, 16, 3, 1, false, {"Bitmap", "BitmapHot", "BitmapPressed"})))
            .child(std::move(kKit.Button("Close", "saRight").size(16, 16).tile("tsCenter")
                                 .cells("MDICLOSEBUTTON.png", 16, 16, 0, 0, false, kFourStates)))));
    // The popup frame and 4-high separator stretch with 3-pixel ends; upbutton and downbutton
    // reuse scroll-arrow columns 0 and 1.
    objects.push_back(std::move(
        kKit.Root("PopupMenu", 120, 100)
            .child(std::move(kKit.Picture("Frame").margins(3, 3, 3, 3).stretch().link("Bitmap", "menuframe.bmp", 0, 0, 16, 16)))
            .child(SelectableItem("menuitem.png", 16, 20))
            .child(std::move(kKit.Picture("Separator").margins(3, 3, 0, 0).stretch().link("Bitmap", "menusep.bmp", 0, 0, 16, 4)))
            .child(std::move(kKit.Button("upbutton").margins(3, 3, 3, 3).stretch().cells("SCROLLARROWS.BMP", 17, 17, 0, 0, false, kFourStates)))
            .child(std::move(kKit.Button("downbutton").margins(3, 3, 3, 3).stretch().cells("SCROLLARROWS.BMP", 17, 17, 1, 0, false, kFourStates)))));
    // Brushed metal tiled behind the bar, a 6-wide grabber on the left and a 12-wide chevron on
    // the right. chevron.png is 24x24, two 12x24 cells for Bitmap and BitmapHot. The faces share
    // toolbtn.png with the tool bar.
    objects.push_back(std::move(
        kKit.Root("ControlBar", 300, 30)
            .child(std::move(kKit.Picture("Back").tile("tsTile").link("Bitmap", "brushed.bmp", 0, 0, 128, 85)))
            .child(std::move(kKit.Button("Face").margins(4, 4, 4, 4).stretch().cells("toolbtn.png", 24, 24, 0, 0, true, kFourStates)))
            .child(std::move(kKit.Picture("Grabber", "saLeft").size(6, 30).tile("tsTile").link("Bitmap", "grabber.bmp", 0, 0, 6, 24)))
            .child(std::move(kKit.Button("Chevron", "saRight").size(12, 30).tile("tsCenter")
                                 .cells("chevron.png", 12, 24, 0, 0, true, {"Bitmap", "BitmapHot"})))));
    // The frame stretches the 16x26 toolbar.bmp. toolbtn.png is 96x24, four 24x24 faces side by
    // side.
    objects.push_back(std::move(
        kKit.Root("ToolBar", 300, 26)
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "toolbar.bmp", 0, 0, 16, 26)))
            .child(std::move(kKit.Button("Face").margins(4, 4, 4, 4).stretch().cells("toolbtn.png", 24, 24, 0, 0, true, kFourStates)))));
    // Same frame as the list box. grid.bmp is 32x36: fixed cells use rows 0 to 18 and ordinary
    // cells rows 18 to 36.
    objects.push_back(std::move(
        kKit.Root("Grid", 200, 120)
            .child(std::move(kKit.Picture("Frame").margins(2, 2, 2, 2).stretch().link("Bitmap", "list.bmp", 0, 0, 16, 16)))
            .child(std::move(kKit.Picture("Fixed").margins(0, 1, 0, 1).stretch().link("Bitmap", "grid.bmp", 0, 0, 32, 18)))
            .child(std::move(kKit.Picture("Cell").margins(0, 1, 0, 1).stretch().link("Bitmap", "grid.bmp", 0, 18, 32, 36)))));
    // The pinstripe shows round the capsule: its face is masked.
    objects.push_back(std::move(
        kKit.Root("Button", 75, 25)
            .child(std::move(kKit.Button("Face").masked(true).margins(12, 12, 8, 8).stretch()
                                 .cells("BOTON.png", 34, 23, 0, 0, false,
                                        {"Bitmap", "BitmapHot", "BitmapPressed", "BitmapFocused", "BitmapDisabled"})))));
    // speedbtn.png is 92x22, four 23x22 faces side by side.
    objects.push_back(std::move(
        kKit.Root("SpeedButton", 23, 22)
            .child(std::move(kKit.Button("Face").margins(4, 4, 4, 4).stretch().cells("speedbtn.png", 23, 22, 0, 0, true, kFourStates)))));
    // header.bmp is 96x18: the frame stretches its first 32x18 cell, and the sections take all
    // three cells side by side for normal, hot and pressed.
    objects.push_back(std::move(
        kKit.Root("Header", 200, 18)
            .child(std::move(kKit.Picture("Frame").margins(3, 3, 3, 3).stretch().link("Bitmap", "header.bmp", 0, 0, 32, 18)))
            .child(std::move(kKit.Button("Section").margins(3, 3, 3, 3).stretch().cells("header.bmp", 32, 18, 0, 0, true,
                                                                                   {"Bitmap", "BitmapHot", "BitmapPressed"})))));
    // The gripper is placed at 288,10 in the 300x22 design, so its 12x12 box ends at the right and
    // bottom edges (288 + 12 = 300, 10 + 12 = 22).
    objects.push_back(std::move(
        kKit.Root("StatusBar", 300, 22)
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "status.bmp", 0, 0, 16, 22)))
            .child(std::move(kKit.Picture("Panel").margins(2, 2, 2, 2).stretch().link("Bitmap", "status.bmp", 0, 0, 16, 22)))
            .child(std::move(kKit.Picture("Gripper", "saNone").bounds(288, 10, 12, 12).tile("tsCenter").link("Bitmap", "gripper.png", 0, 0, 12, 12)))));
    // A single inner panel stretched from the 16x16 panel.bmp with 2-pixel margins.
    objects.push_back(std::move(
        kKit.Root("Container", 185, 41)
            .child(std::move(kKit.Picture("Panel").margins(2, 2, 2, 2).stretch().link("Bitmap", "panel.bmp", 0, 0, 16, 16)))));
    // The tool window comes last, after every control root.
    objects.push_back(ToolWindow());

    std::vector<TObjectRecord> records;
    // Each builder is consumed by the rvalue record() call, so objects must not be used after this
    // loop.
    for (Obj& o : objects) records.push_back(std::move(o).record());
    return records;
}

AquaTables AquaThemeTables() {
    // Value-initialised, so any colour not set below stays 0 and any font not set stays empty
    // until the default fill.
    AquaTables t{};
    constexpr std::uint32_t kWhite = 0x00FFFFFF, kDisabled = 0x00F4F4F4;
    // Colours are indexed by the enum value, matching FillTables, which reads index i back as
    // colour i.
    const auto colour = [&t](TteThemeColor c, std::uint32_t value) { t.colours[static_cast<std::size_t>(c)] = value; };
    colour(ktcCaptionNormal, 0x00DCDCDC);
    colour(ktcCaptionInactive, 0x00EEEEEE);
    colour(ktcWindowBorder, 0x00A0A0A0);
    // Window, panel and dock backgrounds all take kFace, the same grey as the frame pieces.
    for (const TteThemeColor c : {ktcWindow, ktcPanelNormal, ktcPanelDisabled, ktcBarDock}) colour(c, kFace);
    colour(ktcBorder, 0x00404040);
    colour(ktcButtonNormal, 0x00F0F0F0);
    colour(ktcButtonFocused, 0x00F0F0F0);
    colour(ktcButtonHot, 0x00F7F7F7);
    colour(ktcButtonPressed, 0x00C8C8C8);
    colour(ktcButtonDisabled, kDisabled);
    // Edit boxes, lists, trees and grids have white backgrounds except when disabled.
    for (const TteThemeColor c : {ktcEditNormal, ktcEditHot, ktcEditFocused, ktcList, ktcTree, ktcGrid}) colour(c, kWhite);
    colour(ktcEditDisabled, kDisabled);
    colour(ktcEditSelection, 0x00FFD5B5);
    colour(ktcHint, 0x00E1FFFF);

    // Each system colour maps to its own identifier, in the order the table
    // stores them (clActiveCaption twice, as the table has it).
    t.sysColours = {0x8000000A, 0x80000002, 0x8000000C, 0x80000001, 0x8000000F, 0x80000014, 0x80000010,
                    0x80000012, 0x80000009, 0x20000000, 0x80000002, 0x80000011, 0x8000000D, 0x8000000E,
                    0x8000000B, 0x80000003, 0x80000013, 0x80000018, 0x80000017, 0x80000004, 0x80000007,
                    0x80000000, 0x80000015, 0x80000016, 0x80000005, 0x80000006};

    // In these font strings the last three numbers change with the text colour wanted: 0,0,0 by
    // default, 128,128,128 on disabled or inactive text, 255,255,255 on the selection.
    const auto font = [&t](TteThemeFont f, const char* text) { t.fonts[static_cast<std::size_t>(f)] = text; };
    // Every font gets the default first, then the lines below override some of them; only the two
    // caption fonts are size 9.
    for (std::string& f : t.fonts) f = "Tahoma,8,1,0,0,0";
    font(ktfCaptionTextNormal, "Tahoma,9,1,0,0,0");
    font(ktfCaptionTextInactive, "Tahoma,9,1,128,128,128");
    font(ktfSmCaptionTextInactive, "Tahoma,8,1,128,128,128");
    for (const TteThemeFont f :
         {ktfStaticTextDisabled, ktfPanelTextDisabled, ktfButtonTextDisabled, ktfCheckBoxTextDisabled,
          ktfRadioButtonTextDisabled, ktfGroupBoxTextDisabled, ktfWindowTextDisabled, ktfEditBoxTextDisabled,
          ktfMenuItemTextDisabled, ktfToolItemTextDisabled, ktfHeaderSectionTextDisabled, ktfStatusPanelTextDisabled,
          ktfTabTextInactiveDisabled, ktfTabTextActiveDisabled, ktfListItemTextDisabled, ktfPopupMenuItemTextDisabled}) {
        // All disabled text, tab text included, gets the same grey size-8 font.
        font(f, "Tahoma,8,1,128,128,128");
    }
    // White on the blue selection.
    for (const TteThemeFont f : {ktfMenuItemTextHot, ktfMenuItemTextSelected, ktfPopupMenuItemTextHot,
                                 ktfPopupMenuItemTextSelected, ktfListItemTextSelected}) {
        font(f, "Tahoma,8,1,255,255,255");
    }
    return t;
}

}  // namespace orva::aqua
