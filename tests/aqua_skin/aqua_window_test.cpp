// The Aqua skin under Windows: the window region its frame gives, and the
// tables the window's text and colours come from.
#include <gtest/gtest.h>

#include <windows.h>

#include "skin/skin_object_classes.h"
#include "theme/tables_ids.h"
#include "tools/aqua-skin/aqua_source.h"

namespace orva::aqua {
namespace {

// Created on the first call and kept for the whole run. Unlike a suite fixture, whatever one test
// sets on the form (buttons, state, bounds) carries over into the next test.
TSeSkinSource& Source() {
    static const auto source = MakeAquaSource();
    return *source;
}

TEST(AquaWindow, FrameRegionCutsTheKeyColouredTopRowAndCorners) {
    TSeSkinObject& form = *Source().GetForm();
    // Buttons, state, active flag and bounds are all set here, so the region does not depend on
    // what an earlier test left behind.
    form.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    form.SetState(ssNormal);
    form.SetActive(true);
    form.SetBoundsRect({0, 0, 300, 250});
    const tk::Region region = form.GetRegion();
    ASSERT_TRUE(region.valid());
    RECT box{};
    GetRgnBox(region.get(), &box);
    EXPECT_EQ(box.left, 0);
    // A box top of 1 means row 0 lies wholly outside the region.
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right, 300);
    EXPECT_EQ(box.bottom, 250);
    const struct {
        int x, y;
        bool inside;
    } points[] = {{150, 0, false}, {0, 0, false},  {299, 0, false}, {150, 1, true},  {0, 1, false},
                  {299, 1, false}, {0, 6, true},   {299, 6, true},  {0, 24, true},   {2, 100, true},
                  {150, 100, true}, {297, 200, true}, {0, 249, true}, {299, 249, true}, {280, 12, true}};
    // PtInRegion returns nonzero when the point is inside. Columns 0 and 299 are out on rows 0 and
    // 1 but in from row 6 down, which traces the cut top corners.
    for (const auto& p : points) EXPECT_EQ(PtInRegion(region.get(), p.x, p.y) != 0, p.inside) << p.x << "," << p.y;
}

TEST(AquaWindow, ButtonFaceIsMaskedSoThePinstripeShowsRoundIt) {
    TSeSkinObject* face = Source().GetObjectByName("Button\\Face");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->Masked);
    EXPECT_FALSE(Source().GetObjectByName("ScrollBar")->Masked);
}

TEST(AquaWindow, TablesHoldTheSkinsColoursAndFonts) {
    TSeSkinSource& s = Source();
    EXPECT_EQ(s.Colors().GetColor(ktcWindow), TColor(0x00E8E8E8));
    EXPECT_EQ(s.Colors().GetColor(ktcCaptionNormal), TColor(0x00DCDCDC));
    EXPECT_EQ(s.Colors().GetColor(ktcHint), TColor(0x00E1FFFF));
    // Every row keeps its own identifier, the repeated one too.
    EXPECT_EQ(s.SysColors().Entry(0), TColor(0x8000000A));
    EXPECT_EQ(s.SysColors().Entry(10), TColor(0x80000002));
    EXPECT_EQ(s.SysColors().Entry(25), TColor(0x80000006));
    TFont& caption = s.Fonts().GetFont(ktfCaptionTextNormal);
    EXPECT_EQ(caption.Name(), L"Tahoma");
    EXPECT_EQ(caption.Size(), 9);
    // Charset 1 matches the third field of the font row.
    EXPECT_EQ(caption.Charset(), 1);
    EXPECT_EQ(s.Fonts().GetFont(ktfButtonTextDisabled).Color(), TColor(0x00808080));
    EXPECT_EQ(s.Fonts().GetFont(ktfPopupMenuItemTextHot).Color(), TColor(0x00FFFFFF));
}

}  // namespace
}  // namespace orva::aqua
