// The families of the skin-file theme that draw from parts Graphite has and
// Aqua lacks: the dock and its tool bars, the bar dock, the bar with its
// caption and buttons, the tab row's scroll buttons and the list's check
// glyphs; and the base theme's drawing when a skin lacks the part.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "skin/skin_file.h"
#include "tools/graphite-skin/graphite_source.h"

namespace orva::graphite {
namespace {

constexpr std::uint32_t kBackground = 0x123456u;

// Graphite, less the named parts.
std::unique_ptr<TTeSkinFile> GraphiteWithout(std::initializer_list<const char*> parts) {
    auto theme = std::make_unique<TTeSkinFile>();
    TSeSkinSource& source = theme->LoadedSource();
    source.Assign(*MakeGraphiteSource());
    for (const char* path : parts) {
        TSeSkinObject* part = source.GetObjectByName(path);
        EXPECT_NE(part, nullptr) << path;
        if (part == nullptr) continue;
        if (TComponent* owner = part->Owner()) {
            owner->RemoveComponent(part);
            delete part;
        } else {
            source.Remove(part);  // a top-level tree, owned by the source
        }
    }
    theme->ResetTheme();
    return theme;
}

TTeSkinFile& Graphite() {
    static const std::unique_ptr<TTeSkinFile> theme = GraphiteWithout({});
    return *theme;
}

// The colour draw leaves at (x, y) of a width x height picture.
std::uint32_t PixelAfter(int x, int y, const std::function<void(TCanvas&)>& draw, int width = 64, int height = 40) {
    TteBitmap surface;
    surface.SetSize(width, height);
    surface.Clear(0xFF000000u | kBackground);
    draw(surface.GetCanvas());
    GdiFlush();
    return surface.GetPixel(x, y) & 0x00FFFFFFu;  // GDI fills leave alpha as it was
}

template <typename Info>
Info At(TRect rect) {
    Info info{};
    info.Rect = rect;
    return info;
}

TEST(GraphiteFamilies, DockToolsBarDockAndBarAreDefinedByTheirTrees) {
    TTeSkinFile& th = Graphite();
    EXPECT_TRUE(th.IsDockDefined(kdscDock, "default"));
    EXPECT_TRUE(th.IsToolDefined(ktscToolBar, "default"));
    EXPECT_TRUE(th.IsBarDockDefined(kbdscBarDock, "default"));
    EXPECT_TRUE(th.IsBarDefined(kbscOutlookBar, "default"));
    const auto bare = GraphiteWithout({"ControlBar", "ScrollBox", "Panel"});
    EXPECT_FALSE(bare->IsDockDefined(kdscDock, "default"));
    EXPECT_FALSE(bare->IsToolDefined(ktscToolBar, "default"));
    EXPECT_FALSE(bare->IsBarDockDefined(kbdscBarDock, "default"));
    EXPECT_FALSE(bare->IsBarDefined(kbscOutlookBar, "default"));
    // A named tree answers for itself.
    EXPECT_TRUE(bare->IsToolDefined(ktscToolBar, "ToolBar"));
}

TEST(GraphiteFamilies, DockToolBarAndBarBackgroundsComeFromTheirParts) {
    TTeSkinFile& th = Graphite();
    const TRect r{0, 0, 60, 26};
    // The dock's back and the bar dock's frame: the dock picture's middle.
    EXPECT_EQ(PixelAfter(30, 13, [&](TCanvas& c) { th.DockDraw(kdscDock, c, At<TteDockInfo>(r), "default"); }), 0x292B2Fu);
    EXPECT_EQ(PixelAfter(30, 13, [&](TCanvas& c) { th.BarDockDraw(kbdscBarDock, c, At<TteBarDockInfo>(r), "default"); }),
              0x292B2Fu);
    // The tool bar's frame: a dark top line, a light one below it.
    EXPECT_EQ(PixelAfter(30, 0, [&](TCanvas& c) { th.ToolDraw(ktscToolBar, c, At<TteToolInfo>(r), "default"); }), 0x17181Au);
    EXPECT_EQ(PixelAfter(30, 1, [&](TCanvas& c) { th.ToolDraw(ktscToolBar, c, At<TteToolInfo>(r), "default"); }), 0x50545Bu);
    // The bar: the panel picture's middle, and its caption strip.
    EXPECT_EQ(PixelAfter(30, 13, [&](TCanvas& c) { th.BarDraw(kbscOutlookBar, c, At<TteBarInfo>(r), "default"); }), 0x33363Au);
    TteBarCaptionInfo caption;
    caption.Rect = {0, 0, 60, 22};
    EXPECT_EQ(PixelAfter(30, 0, [&](TCanvas& c) { th.BarDrawCaption(kbscOutlookBar, c, caption, "default"); }), 0x17181Au);
}

TEST(GraphiteFamilies, ToolItemsTakeTheirStatesPicture) {
    TTeSkinFile& th = Graphite();
    const struct {
        TteToolItemDrawState state;
        std::uint32_t middle;
    } cases[] = {{mtidsNormal, kBackground},   {mtidsHot, 0x4C5058u},     {mtidsPressed, 0x2C2E32u},
                 {mtidsChecked, 0x2C2E32u},   {mtidsCheckedHot, 0x2C2E32u}};
    for (const auto& c : cases) {
        TteToolItemInfo item{{0, 0, 24, 24}, kticNormal, c.state};
        EXPECT_EQ(PixelAfter(12, 12, [&](TCanvas& cv) { th.ToolDrawItem(ktscToolBar, cv, item, "default"); }), c.middle)
            << int(c.state);
    }
    // Nothing for a space; the separator and the grip have pictures.
    TteToolItemInfo space{{0, 0, 24, 24}, kticSpace, mtidsNormal};
    EXPECT_EQ(PixelAfter(12, 12, [&](TCanvas& cv) { th.ToolDrawItem(ktscToolBar, cv, space, "default"); }), kBackground);
    TteToolItemInfo separator{{0, 0, 4, 24}, kticSeparator, mtidsNormal};
    EXPECT_NE(PixelAfter(1, 12, [&](TCanvas& cv) { th.ToolDrawItem(ktscToolBar, cv, separator, "default"); }), kBackground);
    TteToolItemInfo grip{{0, 0, 6, 24}, kticGripperVert, mtidsNormal};
    EXPECT_NE(PixelAfter(3, 5, [&](TCanvas& cv) { th.ToolDrawItem(ktscToolBar, cv, grip, "default"); }), kBackground);
}

TEST(GraphiteFamilies, BarButtonsTabScrollButtonsAndListGlyphs) {
    TTeSkinFile& th = Graphite();
    // The bar's hide button under the mouse: the red plate.
    TteBarButtonInfo hide{{0, 0, 18, 18}, kbbcClose, kbbdsHot};
    EXPECT_EQ(PixelAfter(3, 4, [&](TCanvas& c) { th.BarDrawButton(kbscOutlookBar, c, hide, "default"); }), 0xB5524Eu);
    TteBarButtonInfo rollUp{{0, 0, 18, 18}, kbbcUp, kbbdsHot};
    EXPECT_EQ(PixelAfter(3, 4, [&](TCanvas& c) { th.BarDrawButton(kbscOutlookBar, c, rollUp, "default"); }), 0x555A62u);
    // The tab scroller's buttons: the face of the state.
    for (const auto cls : {ktbcLeft, ktbcRight}) {
        TteTabButtonInfo normal{{0, 0, 16, 16}, cls, ktbdsNormal}, hot{{0, 0, 16, 16}, cls, ktbdsHot};
        EXPECT_EQ(PixelAfter(2, 2, [&](TCanvas& c) { th.TabDrawButton(ktscTab, c, normal, "default"); }), 0x42454Bu);
        EXPECT_EQ(PixelAfter(2, 2, [&](TCanvas& c) { th.TabDrawButton(ktscTab, c, hot, "default"); }), 0x4A4E55u);
    }
    // The list's glyphs, centred at their own size: the 13 x 13 box sits
    // at (4, 4) of a 21 x 21 rectangle.
    const auto glyph = [&](TteListGlyph g, int x, int y, TteListItemDrawState state = klidsNormal) {
        TteListGlyphInfo info;
        info.Rect = {0, 0, 21, 21};
        info.Glyph = g;
        return PixelAfter(x, y, [&](TCanvas& c) { th.ListDrawGlyph(klscListBox, c, {{0, 0, 64, 21}, state}, info, "default"); });
    };
    EXPECT_EQ(glyph(klgUnchecked, 10, 10), 0x222427u);
    EXPECT_EQ(glyph(klgChecked, 5, 10), 0x6E8FB5u);
    EXPECT_EQ(glyph(klgMixed, 10, 10), 0xF4F5F6u);
    EXPECT_EQ(glyph(klgChecked, 5, 10, klidsDisabled), 0x303236u);
    EXPECT_EQ(glyph(klgChecked, 3, 10), kBackground);
}

TEST(GraphiteFamilies, APartTheSkinLacksIsDrawnAsTheBaseThemeDrawsIt) {
    const auto th = GraphiteWithout({"ControlBar\\Separator", "ControlBar\\Frame", "Tabs\\LeftButton", "ListBox\\Mixed",
                                     "Panel\\ButtonHide"});
    TteToolItemInfo separator{{0, 0, 4, 24}, kticSeparator, mtidsNormal};
    EXPECT_EQ(PixelAfter(1, 12, [&](TCanvas& c) { th->ToolDrawItem(ktscToolBar, c, separator, "default"); }), 0xC0C0C0u);
    EXPECT_EQ(PixelAfter(30, 13, [&](TCanvas& c) { th->ToolDraw(ktscToolBar, c, At<TteToolInfo>({0, 0, 60, 26}), "default"); }),
              0xC0C0C0u);
    TteTabButtonInfo left{{0, 0, 16, 16}, ktbcLeft, ktbdsNormal};
    EXPECT_EQ(PixelAfter(5, 5, [&](TCanvas& c) { th->TabDrawButton(ktscTab, c, left, "default"); }), 0xC0C0C0u);
    TteBarButtonInfo hide{{0, 0, 18, 18}, kbbcClose, kbbdsHot};
    EXPECT_EQ(PixelAfter(5, 5, [&](TCanvas& c) { th->BarDrawButton(kbscOutlookBar, c, hide, "default"); }), 0xC0C0C0u);
    TteListGlyphInfo mixed;
    mixed.Rect = {0, 0, 21, 21};
    mixed.Glyph = klgMixed;
    EXPECT_EQ(PixelAfter(10, 10, [&](TCanvas& c) { th->ListDrawGlyph(klscListBox, c, {{0, 0, 64, 21}, klidsNormal}, mixed, "default"); }),
              kBackground);
    // What the skin still has is still drawn from it.
    TteTabButtonInfo right{{0, 0, 16, 16}, ktbcRight, ktbdsNormal};
    EXPECT_EQ(PixelAfter(2, 2, [&](TCanvas& c) { th->TabDrawButton(ktscTab, c, right, "default"); }), 0x42454Bu);
}

}  // namespace
}  // namespace orva::graphite
