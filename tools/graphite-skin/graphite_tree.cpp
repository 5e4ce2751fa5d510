/*
 * Describes the Graphite skin as a tree of Aqua `Obj` builders and fills its theme tables. Small
 * helpers compose the parts: caption, caption buttons, frame edges, framed pictures and state
 * cells. `Window` and the control roots join those parts into top-level objects, all sharing
 * `kBack` as their backing colour. `GraphiteObjects` pushes the roots in a fixed order and moves
 * each builder into a `TObjectRecord`. `GraphiteThemeTables` sets the colour and font entries by
 * enum index and copies Aqua's system-colour table unchanged.
 */
#include "tools/graphite-skin/graphite_tree.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "theme/tables_ids.h"
#include "tools/aqua-skin/object_record.h"

namespace orva::graphite {

namespace {

using aqua::kFourStates;
using aqua::Obj;

// The frame edges, the client, the bar buttons and the window and panel table colours all use this
// same value, so they blend into one background.
constexpr std::uint32_t kBack = 0x00332F2D;  // TColor (0x00BBGGRR) of the client, RGB(0x2D, 0x2F, 0x33)
constexpr aqua::ObjectKit kKit(kBack);

// A caption button: a system button whose normal, hover and down pictures
// come from one column of the caption-button sheet, centred in the caption.
Obj CaptionButton(std::string name, std::string action, int column, int left, int height) {
    // Each button is 18 pixels wide and spans the full caption height. `left` is an absolute x
    // inside the caption; for the 300-wide form, Close at 278 ends at 296. `column` picks the
    // picture from the 18-by-18 cells of `capbuttons.png` in row 0.
    Obj o("TSeSysButtonSkinObject", std::move(name));
    o.align("saTopRight").colour("clNone").kind("skSysButton").bounds(left, 0, 18, height).tile("tsCenter")
        .cells("capbuttons.png", 18, 18, column, 0, false, {"Bitmap", "BitmapHover", "BitmapDown"})
        .ident("Action", std::move(action));
    return o;
}

// The caption: the active strip, the inactive one when the window is not
// active, stretched along x; a shadowed title on it.
Obj Caption(int width, int height, const char* active, const char* inactive) {
    // Both strips link a 32-pixel-wide slice of the full caption height, from (0,0) to
    // (32,height); `tsStretch` spreads that slice across `width`.
    Obj top("TSeFormBitmapSkinObject", "Top");
    top.align("saTop").colour(kBack).drawIfOwner(true).kind("skCaption").masked(false).bounds(0, 0, width, height)
        .link("Bitmap", active, 0, 0, 32, height).link("InactiveBitmap", inactive, 0, 0, 32, height).tile("tsStretch");
    // With `saClient`, the title fills whatever part of the caption the buttons leave free.
    Obj title("TSeTextObject", "Title");
    title.align("saClient").colour("clNone").kind("skTitle").ident("TextAlign", "taLeft").ident("TextEffect", "teShadow")
        .integer("TextMarginLeft", 6).flag("TextShiftSysIton", true).flag("TextMarginRightStretch", true);
    top.child(std::move(title));
    return top;
}

// A side of the frame: its accented picture while the window is active.
Obj Edge(std::string name, std::string align, std::string kind, int left, int top, int right, int bottom) {
    // The rectangle is given as corners, and the same corners are read from both images, so
    // `edges.bmp` and `edges-active.bmp` must share one layout. For example, Bottom's 0,8,12,12 is
    // a 12-by-4 piece.
    Obj o("TSeActiveBitmap", std::move(name));
    o.align(std::move(align)).colour(kBack).kind(std::move(kind)).stretch()
        .link("Bitmap", "edges.bmp", left, top, right, bottom).link("ActiveBitmap", "edges-active.bmp", left, top, right, bottom);
    return o;
}

// Lays a 4-pixel frame around the client. The caption sits on top, Left and Right run down from
// `captionHeight`, and Bottom takes the last 4 rows. The client is inset 4 pixels on each side.
Obj Window(std::string name, int width, int height, Obj caption, int captionHeight) {
    Obj form = kKit.Root(std::move(name), width, height);
    form.kind("skForm").child(std::move(caption));
    // This is the height between the caption and the bottom edge. For the form it is 250 - 26 - 4
    // = 220, and for the tool window 150 - 18 - 4 = 128.
    const int side = height - captionHeight - 4;
    form.child(std::move(Edge("Bottom", "saBottom", "skBottom", 0, 8, 12, 12).bounds(0, height - 4, width, 4).margins(4, 4, 0, 0)))
        .child(std::move(Edge("Left", "saLeft", "skLeft", 0, 4, 4, 8).bounds(0, captionHeight, 4, side)))
        .child(std::move(Edge("Right", "saRight", "skRight", 8, 4, 12, 8).bounds(width - 4, captionHeight, 4, side)));
    Obj client("TSeBitmapSkinObject", "Client");
    client.align("saClient").colour(kBack).kind("skClient").masked(false).bounds(4, captionHeight, width - 8, side)
        .link("Bitmap", "client.bmp", 0, 0, 8, 8).tile("tsTile");
    form.child(std::move(client));
    return form;
}

// The caption buttons step 20 pixels apart, from 198 to 278. Pairs that are never shown together
// reuse one x. Their columns are Close 0, Minimize 1, Maximize 2, Restore 3, RollUp 4, RollDown 5
// and Tray 6. SysMenu has no picture, only its action and a 24-pixel slot at the left.
Obj Form() {
    constexpr int kHeight = 26;
    Obj top = Caption(300, kHeight, "caption.bmp", "caption-inactive.bmp");
    Obj sysMenu("TSeSysButtonSkinObject", "SysMenu");
    sysMenu.align("saLeft").colour("clNone").kind("skSysButton").bounds(0, 0, 24, kHeight).ident("Action", "sbaSysMenu");
    top.child(std::move(sysMenu));
    // Restore shares maximize's place and roll-down roll-up's.
    top.child(CaptionButton("Tray", "sbaTray", 6, 198, kHeight))
        .child(CaptionButton("RollUp", "sbaRollUp", 4, 218, kHeight))
        .child(CaptionButton("RollDown", "sbaRollDown", 5, 218, kHeight))
        .child(CaptionButton("Minimize", "sbaMinimize", 1, 238, kHeight))
        .child(CaptionButton("Maximize", "sbaMaximize", 2, 258, kHeight))
        .child(CaptionButton("Restore", "sbaRestore", 3, 258, kHeight))
        .child(CaptionButton("Close", "sbaClose", 0, 278, kHeight));
    // The caption height is passed again so the edges and client start right below the caption.
    return Window("Form", 300, 250, std::move(top), kHeight);
}

// A smaller window with only a Close button. It sits at 181, so with 18 pixels it ends at 199,
// inside the 200-pixel width.
Obj ToolWindow() {
    constexpr int kHeight = 18;
    Obj top = Caption(200, kHeight, "toolcaption.bmp", "toolcaption-inactive.bmp");
    top.child(CaptionButton("Close", "sbaClose", 0, 181, kHeight));
    return Window("ToolWindow", 200, 150, std::move(top), kHeight);
}

// Links one size-by-size square from the image origin, with the same margin on all four sides. For
// example, 16 and 2 give a 16-by-16 picture with 2-pixel margins.
Obj Framed(std::string name, const char* bitmap, int size, int margin) {
    Obj o = kKit.Picture(std::move(name));
    o.margins(margin, margin, margin, margin).stretch().link("Bitmap", bitmap, 0, 0, size, size);
    return o;
}

// The calls below use columns 0 to 3 for Top, Bottom, Left and Right in `scrollarrows.bmp`.
Obj ScrollButton(std::string name, int column) {
    Obj o = kKit.Button(std::move(name));
    o.margins(3, 3, 3, 3).stretch().cells("scrollarrows.bmp", 16, 16, column, 0, false, kFourStates);
    return o;
}

// `field.bmp` holds three 16-by-16 cells side by side. Normal is at 0–16, focused and hot share
// 16–32, and disabled is at 32–48.
Obj Field() {
    Obj o = kKit.Button("Frame");
    o.margins(2, 2, 2, 2).stretch().link("Bitmap", "field.bmp", 0, 0, 16, 16).link("BitmapFocused", "field.bmp", 16, 0, 32, 16)
        .link("BitmapHot", "field.bmp", 16, 0, 32, 16).link("BitmapDisabled", "field.bmp", 32, 0, 48, 16);
    return o;
}

// The list's items: a plain cell, the selection when hot, focused or
// pressed.
Obj ListItem() {
    // `listitem.bmp` holds two 16-by-18 cells. The plain and disabled states share the first one.
    Obj o = kKit.Button("Item");
    o.stretch().link("Bitmap", "listitem.bmp", 0, 0, 16, 18).link("BitmapDisabled", "listitem.bmp", 0, 0, 16, 18);
    for (const char* p : {"BitmapHot", "BitmapFocused", "BitmapPressed"}) o.link(p, "listitem.bmp", 16, 0, 32, 18);
    return o;
}

// Shared by the dock's tool bar and the plain tool bar, so both draw their buttons from the same
// 24-by-24 cells.
Obj ToolFace(std::string name) {
    Obj o = kKit.Button(std::move(name));
    o.margins(4, 4, 4, 4).stretch().cells("toolbtn.png", 24, 24, 0, 0, true, kFourStates);
    return o;
}

// The parts below are placed where the theme asks; their own places only
// keep them apart when a whole tree is drawn.
Obj TabArrow(std::string name, int column) {
    // x is 289 - 32 + 16 × column, which gives 257 for column 0 and 273 for column 1. The second
    // arrow therefore ends at 289, the width of the Tabs root.
    Obj o = kKit.Button(std::move(name), "saTopRight");
    o.bounds(289 - 32 + 16 * column, 0, 16, 16).margins(3, 3, 3, 3).stretch().cells("tabarrows.bmp", 16, 16, column, 0, false, kFourStates);
    return o;
}

// Reuses the caption-button sheet, but names the three pictures `Bitmap`, `BitmapHot` and
// `BitmapPressed`, as a button object uses them. The Panel's calls below pass columns 4, 5 and 0,
// the same cells the form's RollUp, RollDown and Close use.
Obj BarButton(std::string name, int column, int left) {
    Obj o("TSeButtonObject", std::move(name));
    o.align("saTopRight").bounds(left, 2, 18, 18).colour(kBack).stretch().cells("capbuttons.png", 18, 18, column, 0, false,
                                                     {"Bitmap", "BitmapHot", "BitmapPressed"});
    return o;
}

}  // namespace

// The push order here is the order of the records returned. The `std::move` around each chain lets
// `push_back` take the finished tree as an rvalue.
std::vector<TObjectRecord> GraphiteObjects() {
    std::vector<Obj> objects;
    objects.push_back(Form());
    objects.push_back(ToolWindow());
    // The five states are taken from 24-by-22 cells of `button.png`, starting at column 0.
    objects.push_back(std::move(kKit.Root("Button", 75, 25)
                                    .child(std::move(kKit.Button("Face").masked(true).margins(4, 4, 4, 4).stretch()
                                                         .cells("button.png", 24, 22, 0, 0, true,
                                                                {"Bitmap", "BitmapHot", "BitmapFocused", "BitmapPressed", "BitmapDisabled"})))));
    // Glyph index 1 is checked, 0 is unchecked and 2 is mixed. The radio button and the list box
    // below use the same indices, and the radio button has no mixed state.
    objects.push_back(std::move(kKit.Root("CheckBox", 100, 17)
                                    .child(kKit.CheckGlyph("Checked", "check.png", 1))
                                    .child(kKit.CheckGlyph("Unchecked", "check.png", 0))
                                    .child(kKit.CheckGlyph("Mixed", "check.png", 2))));
    objects.push_back(std::move(kKit.Root("RadioButton", 100, 17)
                                    .child(kKit.CheckGlyph("Checked", "radio.png", 1))
                                    .child(kKit.CheckGlyph("Unchecked", "radio.png", 0))));
    // Both sliders share the `thumb.png` cells, and both frames share `scrolltrack.bmp`. Only the
    // arrow buttons differ, by column.
    objects.push_back(std::move(
        kKit.Root("ScrollBar", 16, 100)
            .masked(false)
            .child(ScrollButton("TopButton", 0))
            .child(ScrollButton("BottomButton", 1))
            .child(ScrollButton("LeftButton", 2))
            .child(ScrollButton("RightButton", 3))
            .child(std::move(kKit.Button("VertSlider").margins(5, 5, 5, 5).stretch().cells("thumb.png", 16, 16, 0, 0, true, kFourStates)))
            .child(std::move(kKit.Button("HorzSlider").margins(5, 5, 5, 5).stretch().cells("thumb.png", 16, 16, 0, 0, true, kFourStates)))
            .child(Framed("VertFrame", "scrolltrack.bmp", 16, 2))
            .child(Framed("HorzFrame", "scrolltrack.bmp", 16, 2))));
    objects.push_back(std::move(kKit.Root("Edit", 121, 21).child(Field())));
    // The horizontal and vertical frames use one picture. The bars tile an 8-by-12 strip
    // horizontally and a 12-by-8 strip vertically.
    objects.push_back(std::move(
        kKit.Root("ProgressBar", 150, 16)
            .child(Framed("Frame", "progress.bmp", 16, 2))
            .child(Framed("FrameVert", "progress.bmp", 16, 2))
            .child(std::move(kKit.Picture("BarHorz").tile("tsTile").link("Bitmap", "progbar.bmp", 0, 0, 8, 12)))
            .child(std::move(kKit.Picture("BarVert").tile("tsTile").link("Bitmap", "progbarv.bmp", 0, 0, 12, 8)))));
    objects.push_back(std::move(kKit.Root("ListBox", 121, 97)
                                    .child(Framed("Frame", "list.bmp", 16, 2))
                                    .child(ListItem())
                                    .child(kKit.CheckGlyph("Checked", "check.png", 1))
                                    .child(kKit.CheckGlyph("Unchecked", "check.png", 0))
                                    .child(kKit.CheckGlyph("Mixed", "check.png", 2))));
    // The width of 289 matches the arithmetic in `TabArrow`, which puts the right arrow's far edge
    // on the root's edge.
    objects.push_back(std::move(
        kKit.Root("Tabs", 289, 193)
            .child(Framed("Frame", "tabframe.bmp", 16, 2))
            .child(std::move(kKit.Button("Tab").margins(4, 4, 4, 2).stretch().cells("tabs.bmp", 40, 22, 0, 0, true,
                                                                               {"Bitmap", "BitmapHot", "BitmapFocused"})))
            .child(TabArrow("LeftButton", 0))
            .child(TabArrow("RightButton", 1))));
    objects.push_back(std::move(
        kKit.Root("Header", 200, 20)
            .child(std::move(kKit.Picture("Frame").margins(2, 2, 2, 2).stretch().link("Bitmap", "header.bmp", 0, 0, 32, 20)))
            .child(std::move(kKit.Button("Section").margins(2, 2, 2, 2).stretch().cells("header.bmp", 32, 20, 0, 0, true,
                                                                                   {"Bitmap", "BitmapHot", "BitmapPressed"})))));
    // The gripper has no alignment, so it is placed absolutely. At 288,10 with size 12, it ends
    // exactly at the root's corner, 300 by 22.
    objects.push_back(std::move(
        kKit.Root("StatusBar", 300, 22)
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "status.bmp", 0, 0, 16, 22)))
            .child(std::move(kKit.Picture("Panel").margins(2, 2, 3, 3).stretch().link("Bitmap", "statuspanel.bmp", 0, 0, 16, 22)))
            .child(std::move(kKit.Picture("Gripper", "saNone").bounds(288, 10, 12, 12).tile("tsCenter").link("Bitmap", "gripper.png", 0, 0, 12, 12)))));
    // The dock and its tool bars.
    objects.push_back(std::move(
        kKit.Root("ControlBar", 300, 30)
            .child(Framed("Back", "dock.bmp", 16, 2))
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "toolbar.bmp", 0, 0, 16, 26)))
            .child(ToolFace("Face"))
            .child(std::move(kKit.Picture("Separator").tile("tsStretch").link("Bitmap", "toolsep.png", 0, 0, 4, 24)))
            .child(std::move(kKit.Picture("Grabber").tile("tsTile").link("Bitmap", "grabber.png", 0, 0, 6, 24)))));
    // Reuses ControlBar's frame picture and tool face, so a free tool bar looks the same as a
    // docked one.
    objects.push_back(std::move(
        kKit.Root("ToolBar", 300, 26)
            .child(std::move(kKit.Picture("Frame").stretch().link("Bitmap", "toolbar.bmp", 0, 0, 16, 26)))
            .child(ToolFace("Face"))));
    // The bar family's panel: a frame, a caption and its three buttons.
    objects.push_back(std::move(
        kKit.Root("Panel", 185, 120)
            .child(Framed("Frame", "panel.bmp", 16, 2))
            .child(std::move(kKit.Picture("Caption", "saTop").size(185, 22).stretch().link("Bitmap", "barcaption.bmp", 0, 0, 16, 22)))
            .child(BarButton("ButtonRollup", 4, 123))
            .child(BarButton("ButtonRollDown", 5, 143))
            .child(BarButton("ButtonHide", 0, 163))));
    // The bar dock and the scroll box's frame.
    objects.push_back(std::move(kKit.Root("ScrollBox", 185, 120).child(Framed("Frame", "dock.bmp", 16, 2))));
    // The same `panel.bmp` frame as the Panel root, here on a shorter 41-pixel container.
    objects.push_back(std::move(kKit.Root("Container", 185, 41).child(Framed("Panel", "panel.bmp", 16, 2))));

    std::vector<TObjectRecord> records;
    // `record()` is called on an rvalue, so each builder is consumed as it is converted.
    for (Obj& o : objects) records.push_back(std::move(o).record());
    return records;
}

// Only the entries named below are set. The rest keep the contents `AquaTables` starts with after
// value-initialization.
aqua::AquaTables GraphiteThemeTables() {
    aqua::AquaTables t{};
    // Each entry is stored at the index equal to the enum value, so tables and enums must stay in
    // step.
    const auto colour = [&t](TteThemeColor c, std::uint32_t value) { t.colours[static_cast<std::size_t>(c)] = value; };
    colour(ktcCaptionNormal, 0x004D4743);
    colour(ktcCaptionInactive, 0x003D3B3A);
    colour(ktcWindowBorder, 0x001A1817);
    // These take the client's background so windows and panels match the drawn client area.
    for (const TteThemeColor c : {ktcWindow, ktcPanelNormal, ktcPanelDisabled}) colour(c, kBack);
    colour(ktcBarDock, 0x002F2B29);
    colour(ktcBorder, 0x005B5450);
    colour(ktcButtonNormal, 0x004B4542);
    colour(ktcButtonFocused, 0x004B4542);
    colour(ktcButtonHot, 0x00554E4A);
    colour(ktcButtonPressed, 0x00363230);
    colour(ktcButtonDisabled, 0x003A3634);
    // Editors, lists, trees and grids share one fill, darker than the window. It is RGB(0x22,
    // 0x24, 0x27) in TColor's 0x00BBGGRR order.
    for (const TteThemeColor c : {ktcEditNormal, ktcEditHot, ktcEditFocused, ktcList, ktcTree, ktcGrid}) colour(c, 0x00272422);
    colour(ktcEditDisabled, 0x002F2C2A);
    // In TColor order this is RGB(0x46, 0x60, 0x7F).
    colour(ktcEditSelection, 0x007F6046);
    colour(ktcHint, 0x00403B38);

    // Each system colour maps to its own identifier, as Aqua's.
    t.sysColours = aqua::AquaThemeTables().sysColours;

    const auto font = [&t](TteThemeFont f, const char* text) { t.fonts[static_cast<std::size_t>(f)] = text; };
    // Every font gets this default first; the calls below then overwrite single entries. Moving
    // this fill after them would erase the overrides.
    for (std::string& f : t.fonts) f = "Tahoma,8,1,216,218,221";
    font(ktfCaptionTextNormal, "Tahoma,9,1,236,238,240");
    font(ktfCaptionTextInactive, "Tahoma,9,1,140,142,146");
    font(ktfSmCaptionTextNormal, "Tahoma,8,1,236,238,240");
    font(ktfSmCaptionTextInactive, "Tahoma,8,1,140,142,146");
    for (const TteThemeFont f :
         {ktfStaticTextDisabled, ktfPanelTextDisabled, ktfButtonTextDisabled, ktfCheckBoxTextDisabled,
          ktfRadioButtonTextDisabled, ktfGroupBoxTextDisabled, ktfWindowTextDisabled, ktfEditBoxTextDisabled,
          ktfMenuItemTextDisabled, ktfToolItemTextDisabled, ktfHeaderSectionTextDisabled, ktfStatusPanelTextDisabled,
          ktfTabTextInactiveDisabled, ktfTabTextActiveDisabled, ktfListItemTextDisabled, ktfPopupMenuItemTextDisabled}) {
        // All disabled text states share one entry, whose last three numbers differ from the
        // default's.
        font(f, "Tahoma,8,1,106,109,114");
    }
    for (const TteThemeFont f : {ktfListItemTextSelected, ktfMenuItemTextSelected, ktfPopupMenuItemTextSelected}) {
        // Selected items in lists and menus get their own entry, separate from the default.
        font(f, "Tahoma,8,1,255,255,255");
    }
    return t;
}

}  // namespace orva::graphite
