// The Aqua skin's 43 bitmaps: names, sizes, flags and the pixel rules that
// the skin's drawing relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/aqua-skin/aqua_art.h"

namespace orva::aqua {
namespace {

constexpr std::uint32_t kNoColour = 0x33333333;  // the engine's "no colour"

const std::vector<AquaBitmap>& Art() {
    static const std::vector<AquaBitmap> art = DrawAquaBitmaps();
    return art;
}

const AquaBitmap& Find(const std::string& name) {
    const auto& art = Art();
    const auto it = std::find_if(art.begin(), art.end(), [&](const AquaBitmap& b) { return b.name == name; });
    if (it == art.end()) throw std::runtime_error("no bitmap " + name);
    return *it;
}

std::uint32_t PixelAt(const AquaBitmap& b, int x, int y) {
    return b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)];
}

bool IsKey(std::uint32_t p) { return (p & 0xFFFFFF) == (kKeyColour & 0xFFFFFF); }

TEST(AquaArt, FortyThreeBitmapsWithUniqueNamesWhateverTheCase) {
    ASSERT_EQ(Art().size(), 43u);
    std::set<std::string> folded;
    for (const AquaBitmap& b : Art()) {
        std::string f = b.name;
        std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(folded.insert(f).second) << b.name;
        EXPECT_EQ(b.pixels.size(), static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height)) << b.name;
    }
    EXPECT_EQ(Art().front().name, "topbar.bmp");
}

struct Expected {
    const char* name;
    int width;
    int height;
    bool transparent;
    bool alphaBlend;
};

// The bitmaps whose names, sizes and flags the window's drawing depends on.
TEST(AquaArt, NamedBitmapsHaveTheirSizesAndFlags) {
    const Expected expected[] = {
        {"topbar.bmp", 357, 24, true, false},     {"border.bmp", 12, 12, false, false},
        {"Buttons.bmp", 128, 64, false, true},    {"BOTON.png", 34, 115, false, true},
        {"CHECKM2.png", 52, 39, false, true},     {"RADIOM.png", 52, 26, false, true},
        {"SCROLLARROWS.BMP", 68, 68, false, false}, {"MDICLOSEBUTTON.png", 16, 64, false, true},
        {"pinstripe.bmp", 32, 32, false, false},  {"edit.bmp", 48, 16, false, false},
        {"toolwin.bmp", 120, 18, true, false},
    };
    for (const Expected& e : expected) {
        const AquaBitmap& b = Find(e.name);
        EXPECT_EQ(b.width, e.width) << e.name;
        EXPECT_EQ(b.height, e.height) << e.name;
        EXPECT_EQ(b.transparent, e.transparent) << e.name;
        EXPECT_EQ(b.alphaBlend, e.alphaBlend) << e.name;
    }
}

TEST(AquaArt, CaptionStripsStartWithAKeyColouredRowAndRoundedCorners) {
    for (const char* name : {"topbar.bmp", "toolwin.bmp"}) {
        const AquaBitmap& b = Find(name);
        for (int x = 0; x < b.width; ++x) ASSERT_EQ(PixelAt(b, x, 0), kKeyColour) << name << " x " << x;
        // The corners are cut; the middle of row 1 is the visible outline.
        EXPECT_EQ(PixelAt(b, 0, 1), kKeyColour) << name;
        EXPECT_EQ(PixelAt(b, b.width - 1, 1), kKeyColour) << name;
        EXPECT_FALSE(IsKey(PixelAt(b, b.width / 2, 1))) << name;
        // Below the corners every pixel is opaque.
        for (int y = 7; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) ASSERT_EQ(PixelAt(b, x, y) >> 24, 0xFFu) << name << " " << x << "," << y;
        }
    }
}

// The centre of the caption strip is stretched sideways between its 8-pixel
// sides, so every row of it must be one colour.
TEST(AquaArt, CaptionStripCentreIsUniformAlongEachRow) {
    const AquaBitmap& b = Find("topbar.bmp");
    for (int y = 0; y < b.height; ++y) {
        for (int x = 8; x < b.width - 8; ++x) ASSERT_EQ(PixelAt(b, x, y), PixelAt(b, 8, y)) << x << "," << y;
    }
}

TEST(AquaArt, KeyColourOnlyInTransparentBitmapsAndAlphaOnlyInBlendedOnes) {
    for (const AquaBitmap& b : Art()) {
        bool partial = false;
        for (const std::uint32_t p : b.pixels) {
            const std::uint32_t alpha = p >> 24;
            ASSERT_NE(p, kNoColour) << b.name;
            if (!b.transparent) {
                ASSERT_FALSE(IsKey(p)) << b.name;
            } else if (IsKey(p)) {
                ASSERT_EQ(p, kKeyColour) << b.name;
            }
            if (!b.alphaBlend && !IsKey(p)) {
                ASSERT_EQ(alpha, 0xFFu) << b.name;
            }
            partial = partial || (alpha > 0 && alpha < 255);
        }
        if (b.alphaBlend && b.name != "menuitem.png" && b.name != "listitem.png" && b.name != "progbar.png" &&
            b.name != "progbarv.png") {
            EXPECT_TRUE(partial) << b.name << " is marked for blending but has no soft pixel";
        }
    }
}

TEST(AquaArt, PinstripeIsTwoLightRowsThenTwoDarkRows) {
    const AquaBitmap& b = Find("pinstripe.bmp");
    for (int y = 0; y < b.height; ++y) {
        const std::uint32_t want = (y % 4) < 2 ? 0xFFEDEDED : 0xFFE3E3E3;
        for (int x = 0; x < b.width; ++x) ASSERT_EQ(PixelAt(b, x, y), want) << x << "," << y;
    }
}

// The side borders tile from the caption's bottom edge as the client's
// pinstripe does, so their inner columns carry the same stripes.
TEST(AquaArt, SideBordersCarryThePinstripeInPhase) {
    const AquaBitmap& border = Find("border.bmp");
    const AquaBitmap& stripe = Find("pinstripe.bmp");
    for (int y = 4; y < 8; ++y) {
        EXPECT_EQ(PixelAt(border, 2, y), PixelAt(stripe, 0, y - 4)) << y;
        EXPECT_EQ(PixelAt(border, 9, y), PixelAt(stripe, 0, y - 4)) << y;
        EXPECT_EQ(PixelAt(border, 0, y), 0xFFA0A0A0u) << "left outline " << y;
        EXPECT_EQ(PixelAt(border, 11, y), 0xFFA0A0A0u) << "right outline " << y;
    }
    for (int x = 0; x < 12; ++x) EXPECT_EQ(PixelAt(border, x, 11), 0xFFA0A0A0u) << "bottom outline " << x;
}

// Links into the caption lights take 16 x 16 cells; the light must sit
// inside its cell with clear air around it, so that cells never touch.
TEST(AquaArt, CaptionLightsStayInsideTheirCells) {
    const AquaBitmap& b = Find("Buttons.bmp");
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (x % 16 == 0 || y % 16 == 0) {
                ASSERT_LT(PixelAt(b, x, y) >> 24, 0x40u) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(PixelAt(b, 8, 8) >> 24, 0xFFu);
}

TEST(AquaArt, DrawingTwiceGivesTheSameBytes) {
    const std::vector<AquaBitmap> again = DrawAquaBitmaps();
    ASSERT_EQ(again.size(), Art().size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].pixels, Art()[i].pixels) << again[i].name;
}

}  // namespace
}  // namespace orva::aqua
