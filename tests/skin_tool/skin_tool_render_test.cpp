// The skin tool's render command: the Aqua window frame compared pixel by
// pixel with the skin's own bitmaps where the skin fixes the colour, the
// push button's states, and a small skin in each filter.
#include <gtest/gtest.h>

#include <set>

#include "tests/skin_tool/skin_tool_fixture.h"
#include "tools/skin-tool/png_file.h"
#include "tools/skin-tool/skin_input.h"

namespace orva::skintool::test {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t At(const Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
}

// What a skin bitmap's pixel looks like once drawn: the key colour of a
// keyed bitmap is not drawn at all.
std::uint32_t Drawn(const TteBitmap& b, int x, int y) {
    const std::uint32_t p = b.GetPixel(x, y);
    return b.Transparent && (p & 0x00FFFFFFu) == 0x007F007Fu ? 0u : p | kOpaque;
}

const TteBitmap& Named(const LoadedSkin& skin, const std::string& name) {
    const TteBitmapList& list = skin.source->Bitmaps();
    for (int i = 0; i < list.Count(); ++i) {
        if (list.GetImage(i)->Name == name) return *list.GetImage(i);
    }
    throw std::runtime_error("no bitmap " + name);
}

class SkinToolRender : public SkinTool {
protected:
    Picture Render(const std::string& skin, const std::string& path, const std::string& size,
                   const std::string& state = "normal") {
        const std::string out = Path(path.substr(0, path.find('\\')) + "-" + state + ".png");
        const ToolRun run = Tool({"render", skin, path, size, "--state", state, out});
        EXPECT_EQ(run.result, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return ReadPng(out);
    }
};

TEST_F(SkinToolRender, AquaFormShowsTheSkinsCaptionBordersAndClientAndNeverTheKeyColour) {
    const LoadedSkin skin = LoadSkin(Aqua());
    const TteBitmap& topbar = Named(skin, "topbar.bmp");
    const TteBitmap& border = Named(skin, "border.bmp");
    const TteBitmap& pinstripe = Named(skin, "pinstripe.bmp");
    const Picture form = Render(Aqua(), "Form", "385x250");
    ASSERT_EQ(form.width, 385);
    ASSERT_EQ(form.height, 250);
    for (std::uint32_t p : form.pixels) {
        ASSERT_TRUE(p == 0u || (p >> 24) == 0xFFu) << std::hex << p;
        ASSERT_NE(p & 0x00FFFFFFu, 0x007F007Fu) << "the key colour shows";
    }
    for (int x = 0; x < 385; ++x) ASSERT_EQ(At(form, x, 0), 0u) << "the caption's top row is keyed, x " << x;
    // The caption strip's ends are its bitmap's eight-pixel margins, unscaled
    // (the right end lies beyond the close button).
    for (int y = 0; y < 24; ++y) {
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(At(form, i, y), Drawn(topbar, i, y)) << "left end " << i << "," << y;
            ASSERT_EQ(At(form, 377 + i, y), Drawn(topbar, 349 + i, y)) << "right end " << i << "," << y;
        }
    }
    // Side borders: border.bmp's middle row of cells, tiled down from the caption.
    for (int y = 24; y < 246; ++y) {
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(At(form, i, y), Drawn(border, i, 4 + (y - 24) % 4)) << "left " << i << "," << y;
            ASSERT_EQ(At(form, 381 + i, y), Drawn(border, 8 + i, 4 + (y - 24) % 4)) << "right " << i << "," << y;
        }
    }
    // The client: the pinstripe tiled from its top-left corner.
    for (int y = 24; y < 246; y += 7) {
        for (int x = 4; x < 381; x += 11) {
            ASSERT_EQ(At(form, x, y), Drawn(pinstripe, (x - 4) % 32, (y - 24) % 32)) << "client " << x << "," << y;
        }
    }
}

TEST_F(SkinToolRender, AquaButtonLooksDifferentInEachState) {
    std::set<std::vector<std::uint32_t>> looks;
    for (const char* state : {"normal", "hot", "pressed", "focused", "disabled"}) {
        const Picture button = Render(Aqua(), "Button", "75x25", state);
        ASSERT_EQ(button.width, 75);
        ASSERT_EQ(button.height, 25);
        EXPECT_EQ(At(button, 37, 12) >> 24, 0xFFu) << state << ": the capsule covers the middle";
        looks.insert(button.pixels);
    }
    EXPECT_EQ(looks.size(), 5u);
}

class SkinToolRenderFilters : public SkinToolRender, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(EachFilter, SkinToolRenderFilters, ::testing::Values("uskn", "kskn", "xskn", "mskn"));

TEST_P(SkinToolRenderFilters, SmallSkinFormDrawsItsCaptionAndLeavesTheRestClear) {
    const Picture form = Render(TinySkin(GetParam()), "form", "20x30");
    ASSERT_EQ(form.width, 20);
    EXPECT_EQ(At(form, 0, 0), 0u) << "keyed pixel of the caption";
    EXPECT_EQ(At(form, 1, 0), 0xFFC0C0C0u);
    EXPECT_EQ(At(form, 10, 10), 0xFFC0C0C0u);
    EXPECT_EQ(At(form, 10, 28), 0u) << "the client's link names no bitmap, so nothing covers it";
}

}  // namespace
}  // namespace orva::skintool::test
