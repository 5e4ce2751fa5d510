// Graphite drawn by the skin-file theme in what Aqua leaves out: the
// inactive caption picture, frame edges lit while the window is active,
// caption buttons with hover and down pictures, a shadowed title and a tool
// window of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "skin/skin_file.h"
#include "skin/skin_object_classes.h"
#include "tools/graphite-skin/graphite_source.h"

namespace orva::graphite {
namespace {

TTeSkinFile& Graphite() {
    static TTeSkinFile* theme = [] {
        auto* t = new TTeSkinFile;
        t->LoadedSource().Assign(*MakeGraphiteSource());
        t->ResetTheme();
        return t;
    }();
    return *theme;
}

constexpr std::uint32_t kBackground = 0xFF123456;
constexpr std::uint32_t kAccent = 0xFF6E8FB5;

// A width x height picture of what draw paints over one colour.
struct Drawn {
    TteBitmap surface;
    Drawn(int width, int height, const std::function<void(TCanvas&)>& draw) {
        surface.SetSize(width, height);
        surface.Clear(kBackground);
        draw(surface.GetCanvas());
        GdiFlush();
    }
    std::uint32_t at(int x, int y) const { return surface.GetPixel(x, y); }
};

TteWindowInfo Window(int width, int height, bool active) {
    TteWindowInfo info;
    info.Rect = {0, 0, width, height};
    info.Buttons = {kwbSysMenu, kwbClose, kwbMin, kwbMax};
    if (active) info.DrawState = {kwdsActive};
    info.Caption = L"Graphite";
    return info;
}

Drawn Frame(TteWindowSubclass sc, int width, int height, bool active) {
    return Drawn(width, height, [&](TCanvas& c) { Graphite().WindowDraw(sc, c, Window(width, height, active), "default"); });
}

TEST(GraphiteTheme, InactiveWindowTakesTheCaptionsInactivePictureAndUnlitEdges) {
    const Drawn active = Frame(kwscStandard, 400, 300, true);
    const Drawn inactive = Frame(kwscStandard, 400, 300, false);
    // The caption's bottom rows: the accent, or a grey line.
    EXPECT_EQ(active.at(200, 25), kAccent);
    EXPECT_EQ(inactive.at(200, 25), 0xFF46484Bu);
    // The caption's top highlight.
    EXPECT_EQ(active.at(200, 0), 0xFF5A5F67u);
    EXPECT_EQ(inactive.at(200, 0), 0xFF48494Bu);
    // The inner line of the left, right and bottom edges.
    for (const POINT p : {POINT{3, 150}, POINT{396, 150}, POINT{200, 296}}) {
        EXPECT_EQ(active.at(p.x, p.y), kAccent) << p.x << "," << p.y;
        EXPECT_EQ(inactive.at(p.x, p.y), 0xFF50545Bu) << p.x << "," << p.y;
    }
    // The outer edge is the same either way.
    EXPECT_EQ(active.at(0, 150), 0xFF17181Au);
    EXPECT_EQ(inactive.at(0, 150), 0xFF17181Au);
}

TEST(GraphiteTheme, CaptionButtonsShowTheirHoverAndDownPictures) {
    TTeSkinFile& th = Graphite();
    const TteWindowInfo info = Window(400, 300, true);
    const TRect close = th.WindowGetButtonRect(kwscStandard, info, kwbClose, "default");
    ASSERT_EQ(close.Right - close.Left, 18);
    const auto button = [&](TteWindowButtonDrawState state) {
        TteWindowButtonInfo b;
        b.Rect = close;
        b.ButtonClass = kwbClose;
        b.DrawState = state;
        return Drawn(400, 40, [&](TCanvas& c) { th.WindowDrawButton(kwscStandard, c, b, "default"); });
    };
    // A corner of the plate, clear of the cross: nothing at rest, the red
    // plate under the mouse, the darker one while pressed.
    const int x = close.Left + 3, y = close.Top + (close.Bottom - close.Top) / 2 - 5;
    const Drawn normal = button(kwbdsNormal), hot = button(kwbdsHot), pressed = button(kwbdsPressed);
    EXPECT_NE(normal.at(x, y), 0xFFB5524Eu);
    EXPECT_EQ(hot.at(x, y), 0xFFB5524Eu);
    EXPECT_EQ(pressed.at(x, y), 0xFF8E3C39u);
}

TEST(GraphiteTheme, TitleIsATextObjectDrawnWithItsShadow) {
    TTeSkinFile& th = Graphite();
    auto* title = dynamic_cast<TSeTextObject*>(th.CachedObject(TTeSkinFile::kForm)->FindObjectByKind(skTitle));
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->TextEffect, TSeTextEffect::teShadow);
    const TteWindowInfo info = Window(400, 300, true);
    const TRect rect = th.WindowGetTitleRect(kwscStandard, info, "default");
    const auto count = [&](std::uint32_t colour) {
        const Drawn d(400, 40, [&](TCanvas& c) { th.WindowDrawText(kwscStandard, c, info, rect, "default"); });
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 400; ++x) n += (d.at(x, y) & 0xFFFFFF) == colour;
        return n;
    };
    // The caption text in its light colour, and grey shadow pixels below
    // and right of it; without the effect there are none.
    EXPECT_GT(count(0xECEEF0), 0);
    EXPECT_GT(count(0x808080), 0);
    title->TextEffect = TSeTextEffect::teNone;
    const int plain = count(0x808080);
    title->TextEffect = TSeTextEffect::teShadow;
    EXPECT_EQ(plain, 0);
}

TEST(GraphiteTheme, ToolWindowHasItsOwnSmallerFrame) {
    TTeSkinFile& th = Graphite();
    ASSERT_NE(th.CachedObject(TTeSkinFile::kToolWindow), nullptr);
    const TRect client = th.WindowGetClientRect(kwscToolWindow, {0, 0, 200, 150}, "default");
    EXPECT_EQ(client.Left, 4);
    EXPECT_EQ(client.Top, 18);
    EXPECT_EQ(client.Right, 196);
    EXPECT_EQ(client.Bottom, 146);
    const Drawn active = Frame(kwscToolWindow, 200, 150, true);
    const Drawn inactive = Frame(kwscToolWindow, 200, 150, false);
    EXPECT_EQ(active.at(100, 17), kAccent);
    EXPECT_EQ(inactive.at(100, 17), 0xFF46484Bu);
}

}  // namespace
}  // namespace orva::graphite
