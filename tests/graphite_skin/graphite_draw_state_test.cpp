// Every draw of the skin-file theme reads its working trees and writes only
// the canvas: the state, activity, press, caption text and font a draw
// shows are handed down the draw, never set on the objects, so no draw
// depends on the one before it. Graphite reaches every family that draws.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "skin/skin_file.h"
#include "tests/skin/skin_tree_snapshot.h"
#include "tools/graphite-skin/graphite_source.h"

namespace orva::graphite {
namespace {

std::unique_ptr<TTeSkinFile> FreshGraphite() {
    auto theme = std::make_unique<TTeSkinFile>();
    theme->LoadedSource().Assign(*MakeGraphiteSource());
    theme->ResetTheme();
    return theme;
}

// Every cached tree of the theme, one after the other.
std::string SnapshotTheme(const TTeSkinFile& theme) {
    std::string out;
    for (int slot = 0; slot < TTeSkinFile::kSlotCount; ++slot) {
        out += "#" + std::to_string(slot) + ":";
        if (const TSeSkinObject* tree = theme.CachedObject(slot)) out += SnapshotTree(*tree);
    }
    return out;
}

// Takes a snapshot of the whole theme while it is drawn, so that a field
// changed for one draw and put back afterwards shows too.
class TWitness : public TSeSkinObject {
 public:
    TWitness(TSeSkinObject& owner, const TTeSkinFile& theme) : TSeSkinObject(&owner), theme_(theme) {
        Align = saClient;
    }
    void DrawIn(TteBitmap&, const TRect&, const TSeDrawState&) override { seen = SnapshotTheme(theme_); }
    std::string seen;

 private:
    const TTeSkinFile& theme_;
};

const TRect kWindow{0, 0, 300, 200};

TteWindowInfo Window(bool active, const char* caption = "Graphite") {
    TteWindowInfo info;
    info.Rect = kWindow;
    if (active) info.DrawState = {kwdsActive};
    info.Buttons = {kwbSysMenu, kwbClose, kwbMin, kwbMax};
    info.Caption = std::wstring(caption, caption + std::char_traits<char>::length(caption));
    return info;
}

// One draw path, asked in one of two states that look different (0 and 1).
struct DrawPath {
    const char* what;
    std::function<void(TTeSkinFile&, TCanvas&, int)> draw;
};

template <typename Info, typename State>
Info StateAt(TRect rect, State state) {
    Info info{};
    info.Rect = rect;
    info.DrawState = state;
    return info;
}

const DrawPath kPaths[] = {
    {"frame", [](TTeSkinFile& t, TCanvas& c, int v) { t.WindowDraw(kwscStandard, c, Window(v == 0), "default"); }},
    {"frame of a named tree",
     [](TTeSkinFile& t, TCanvas& c, int v) { t.WindowDraw(kwscStandard, c, Window(v == 0), "Form"); }},
    {"caption text",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.WindowDrawText(kwscStandard, c, Window(v == 0, v == 0 ? "One" : "Another"), {24, 0, 240, 24}, "default");
     }},
    {"caption text of a named tree",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.WindowDrawText(kwscStandard, c, Window(v == 0), {24, 0, 240, 24}, "Form");
     }},
    {"caption button",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.WindowDrawButton(kwscStandard, c, {{270, 2, 288, 22}, kwbClose, v == 0 ? kwbdsPressed : kwbdsInactive},
                            "default");
     }},
    {"caption button, hot",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.WindowDrawButton(kwscStandard, c, {{250, 2, 268, 22}, kwbMax, v == 0 ? kwbdsHot : kwbdsNormal}, "default");
     }},
    {"tool window frame",
     [](TTeSkinFile& t, TCanvas& c, int v) { t.WindowDraw(kwscToolWindow, c, Window(v == 0), "default"); }},
    {"button",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.ButtonDraw(kbscButton, c, StateAt<TteButtonInfo>({0, 0, 75, 25}, v == 0 ? kbdsPressed : kbdsFocused),
                      "default");
     }},
    {"memo",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.MemoDraw(kmscMemo, c, StateAt<TteMemoInfo>({0, 0, 80, 60}, v == 0 ? kmdsDisabled : kmdsNormal), "default");
     }},
    {"scroll button",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.ScrollDrawButton(ksscScrollBar, c, {{0, 0, 17, 17}, ksbcUp, v == 0 ? ksbdsPressed : ksbdsHot}, "default");
     }},
    {"tab item",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.TabDrawItem(ktscTab, c, {{0, 0, 60, 22}, ktisTopMiddle, v == 0 ? ktidsHot : ktidsActive}, "default");
     }},
    {"header section",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.HeaderDrawSection(khscHeader, c, {{0, 0, 60, 20}, khssFirst, v == 0 ? khdsPressed : khdsHot}, "default");
     }},
    {"list item",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.ListDrawItem(klscListBox, c, StateAt<TteListItemInfo>({0, 0, 80, 18}, v == 0 ? klidsHot : klidsDisabled),
                        "default");
     }},
    {"list glyph",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         TteListGlyphInfo glyph;
         glyph.Rect = {0, 0, 21, 21};
         glyph.Glyph = klgChecked;
         t.ListDrawGlyph(klscListBox, c, StateAt<TteListItemInfo>({0, 0, 80, 21}, v == 0 ? klidsHot : klidsDisabled),
                         glyph, "default");
     }},
    {"tool item",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.ToolDrawItem(ktscToolBar, c, {{0, 0, 24, 24}, kticNormal, v == 0 ? mtidsHot : mtidsDisabled}, "default");
     }},
    {"bar button",
     [](TTeSkinFile& t, TCanvas& c, int v) {
         t.BarDrawButton(kbscOutlookBar, c, {{0, 0, 18, 18}, kbbcClose, v == 0 ? kbbdsHot : kbbdsPressed}, "default");
     }},
};

TEST(GraphiteDrawState, NoDrawChangesTheTreesItDrawsFrom) {
    for (const DrawPath& path : kPaths) {
        const auto theme = FreshGraphite();
        // Witnesses in the frame (drawn with the window) and in the title
        // (drawn with the caption text).
        TSeSkinObject* form = theme->CachedObject(TTeSkinFile::kForm);
        TSeSkinObject* title = form->FindObjectByKind(skTitle);
        ASSERT_NE(title, nullptr);
        TWitness* witnesses[] = {new TWitness(*form, *theme), new TWitness(*title, *theme)};
        TteBitmap surface;
        surface.SetSize(kWindow.Right, kWindow.Bottom);
        // The first draw places the objects at the rectangles asked for;
        // after it, a draw in another state, or the first state again, must
        // find and leave every tree as it is.
        path.draw(*theme, surface.GetCanvas(), 1);
        const std::string placed = SnapshotTheme(*theme);
        for (int variant : {0, 1, 0}) {
            for (TWitness* w : witnesses) w->seen.clear();
            path.draw(*theme, surface.GetCanvas(), variant);
            EXPECT_EQ(SnapshotTheme(*theme), placed) << path.what << ", state " << variant;
            for (const TWitness* w : witnesses) {
                if (!w->seen.empty()) {
                    EXPECT_EQ(w->seen, placed) << path.what << " while drawing";
                }
            }
        }
    }
}

}  // namespace
}  // namespace orva::graphite
