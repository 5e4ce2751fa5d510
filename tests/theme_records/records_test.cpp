// Each record builder stores its arguments in the record's fields, in the
// record's order, whatever order it takes them in.
#include <gtest/gtest.h>

#include <functional>

#include "bitmap/te_bitmap.h"
#include "theme/theme_records.h"

namespace {

// What a builder stored: the rectangle and up to two more fields, as the
// numbers they were given as.
struct Stored {
  TRect Rect;
  int First = 0;
  int Second = 0;
};

// A named way to build one record from a shared rectangle and two numbers, so that one loop can
// check every builder; the name is streamed into each failed expectation.
struct Builder {
  const char* name;
  // Builds the record from the rectangle and the numbers a and b, passed
  // as the builder's later arguments in its own order; returns the fields
  // that a and b were meant for.
  std::function<Stored(const TRect&, int, int)> build;
};

// Turns a test number into the enumeration a builder takes, so one pair of ints can feed builders
// of many different enumeration types.
template <typename E>
E As(int v) {
  return static_cast<E>(v);
}

// Reads back only the rectangle; the 1 and 2 are placeholders that the rectangle-only loop never
// checks.
template <typename Info>
Stored RectOf(const Info& info) {
  return {info.Rect, 1, 2};
}

// Builders whose record holds just a rectangle; each one ignores both numbers.
const Builder kRectOnly[] = {
    {"HintInfo", [](const TRect& r, int, int) { return RectOf(HintInfo(r)); }},
    {"ScrollInfo", [](const TRect& r, int, int) { return RectOf(ScrollInfo(r)); }},
    {"PanelInfo", [](const TRect& r, int, int) { return RectOf(PanelInfo(r)); }},
    {"TrackInfo", [](const TRect& r, int, int) { return RectOf(TrackInfo(r)); }},
    {"SplitterInfo", [](const TRect& r, int, int) { return RectOf(SplitterInfo(r)); }},
    {"MemoGutterInfo", [](const TRect& r, int, int) { return RectOf(MemoGutterInfo(r)); }},
    {"TabInfo", [](const TRect& r, int, int) { return RectOf(TabInfo(r)); }},
    {"HeaderInfo", [](const TRect& r, int, int) { return RectOf(HeaderInfo(r)); }},
    {"StatusInfo", [](const TRect& r, int, int) { return RectOf(StatusInfo(r)); }},
    {"BarDockInfo", [](const TRect& r, int, int) { return RectOf(BarDockInfo(r)); }},
    {"BarInfo", [](const TRect& r, int, int) { return RectOf(BarInfo(r)); }},
    {"MenuInfo", [](const TRect& r, int, int) { return RectOf(MenuInfo(r)); }},
    {"DockInfo", [](const TRect& r, int, int) { return RectOf(DockInfo(r)); }},
    {"ToolInfo", [](const TRect& r, int, int) { return RectOf(ToolInfo(r)); }},
    {"ListInfo", [](const TRect& r, int, int) { return RectOf(ListInfo(r)); }},
    {"ListColumnInfo", [](const TRect& r, int, int) { return RectOf(ListColumnInfo(r)); }},
    {"TreeInfo", [](const TRect& r, int, int) { return RectOf(TreeInfo(r)); }},
    {"GridInfo", [](const TRect& r, int, int) { return RectOf(GridInfo(r)); }},
};

// For records with one enumerated field, First is the draw state and Second is fixed at 2, so the
// shared check that Second equals 2 passes without a second field.
template <typename Info>
Stored StateOf(const Info& info) {
  return {info.Rect, static_cast<int>(info.DrawState), 2};
}

// Returns the class as First and the draw state as Second, for builders whose arguments a and b
// are the class and then the state.
template <typename Info>
Stored ClassAndState(const Info& info) {
  return {info.Rect, static_cast<int>(info.ButtonClass), static_cast<int>(info.DrawState)};
}

// Returns the draw state as First and the class as Second, for builders whose argument a is the
// state; First and Second therefore follow the argument order, not the record's field order.
template <typename Info>
Stored StateAndClass(const Info& info) {
  return {info.Rect, static_cast<int>(info.DrawState), static_cast<int>(info.ButtonClass)};
}

// Builders whose records hold enumerated fields besides the rectangle; each lambda maps a to First
// and b to Second through its helper, so a builder that swaps its fields reads back as First 2 and
// Second 1.
const Builder kWithFields[] = {
    // A rectangle and a draw state (b unused).
    {"ButtonInfo", [](const TRect& r, int a, int) { return StateOf(ButtonInfo(r, As<TteButtonDrawState>(a))); }},
    {"CheckInfo", [](const TRect& r, int a, int) { return StateOf(CheckInfo(r, As<TteCheckDrawState>(a))); }},
    {"EditInfo", [](const TRect& r, int a, int) { return StateOf(EditInfo(r, As<TteEditDrawState>(a))); }},
    {"MemoInfo", [](const TRect& r, int a, int) { return StateOf(MemoInfo(r, As<TteMemoDrawState>(a))); }},
    {"BoxInfo", [](const TRect& r, int a, int) { return StateOf(BoxInfo(r, As<TteBoxDrawState>(a))); }},
    {"ListItemInfo", [](const TRect& r, int a, int) { return StateOf(ListItemInfo(r, As<TteListItemDrawState>(a))); }},
    {"TreeItemInfo", [](const TRect& r, int a, int) { return StateOf(TreeItemInfo(r, As<TteTreeItemDrawState>(a))); }},
    // A rectangle, a class (a) and a draw state (b).
    {"PanelButtonInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(PanelButtonInfo(r, As<TtePanelButtonClass>(a), As<TtePanelButtonDrawState>(b)));
     }},
    {"TrackBarInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(TrackBarInfo(r, As<TteTrackBarClass>(a), As<TteTrackBarDrawState>(b)));
     }},
    {"TrackThumbInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(TrackThumbInfo(r, As<TteTrackThumbClass>(a), As<TteTrackThumbDrawState>(b)));
     }},
    {"TabItemInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(TabItemInfo(r, As<TteTabItemClass>(a), As<TteTabItemDrawState>(b)));
     }},
    {"TabButtonInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(TabButtonInfo(r, As<TteTabButtonClass>(a), As<TteTabButtonDrawState>(b)));
     }},
    {"BarButtonInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(BarButtonInfo(r, As<TteBarButtonClass>(a), As<TteBarButtonDrawState>(b)));
     }},
    {"BarItemInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(BarItemInfo(r, As<TteBarItemClass>(a), As<TteBarItemDrawState>(b)));
     }},
    {"MenuItemInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(MenuItemInfo(r, As<TteMenuItemClass>(a), As<TteMenuItemDrawState>(b)));
     }},
    {"ToolItemInfo",
     [](const TRect& r, int a, int b) {
       return ClassAndState(ToolItemInfo(r, As<TteToolItemClass>(a), As<TteToolItemDrawState>(b)));
     }},
    // The state (a) taken first and stored after the class.
    {"ScrollButtonInfo",
     [](const TRect& r, int a, int b) {
       return StateAndClass(ScrollButtonInfo(r, As<TteScrollButtonDrawState>(a), As<TteScrollButtonClass>(b)));
     }},
    {"ScrollAreaInfo",
     [](const TRect& r, int a, int b) {
       return StateAndClass(ScrollAreaInfo(r, As<TteScrollAreaDrawState>(a), As<TteScrollAreaClass>(b)));
     }},
    // The state (a) first and stored first.
    {"EditButtonInfo",
     [](const TRect& r, int a, int b) {
       return StateAndClass(EditButtonInfo(r, As<TteEditButtonDrawState>(a), As<TteEditButtonClass>(b)));
     }},
    {"GridItemInfo",
     [](const TRect& r, int a, int b) {
       return StateAndClass(GridItemInfo(r, As<TteGridItemDrawState>(a), As<TteGridItemClass>(b)));
     }},
    // The rest, each in its record's order.
    {"ProgressInfo",
     [](const TRect& r, int a, int b) {
       // Progress takes a part and then a draw state; Part is expected to equal a and DrawState to
       // equal b.
       const TteProgressInfo i = ProgressInfo(r, As<TteProgressPart>(a), As<TteProgressDrawState>(b));
       return Stored{i.Rect, i.Part, i.DrawState};
     }},
    {"SplitterButtonInfo",
     [](const TRect& r, int a, int) {
       const TteSplitterButtonInfo i = SplitterButtonInfo(r, As<TteSplitterButtonClass>(a));
       // Only one enumerated field, so Second is the placeholder 2.
       return Stored{i.Rect, i.ButtonClass, 2};
     }},
    {"HeaderSectionInfo",
     [](const TRect& r, int a, int b) {
       // The section state comes from a and the draw state from b.
       const TteHeaderSectionInfo i = HeaderSectionInfo(r, As<TteSectionState>(a), As<TteSectionDrawState>(b));
       return Stored{i.Rect, i.SectionState, i.DrawState};
     }},
    {"StatusPanelInfo",
     [](const TRect& r, int a, int) {
       const TteStatusPanelInfo i = StatusPanelInfo(r, As<TteStatusPanelClass>(a));
       return Stored{i.Rect, i.ButtonClass, 2};
     }},
    {"WindowGripperInfo",
     [](const TRect& r, int a, int) {
       // The gripper flag is a boolean, so a is turned into one by comparing it with zero and read
       // back as 1 or 0; with a = 1 the check expects true, which is stored as 1.
       const TteWindowGripperInfo i = WindowGripperInfo(r, a != 0);
       return Stored{i.Rect, i.Gripper ? 1 : 0, 2};
     }},
};

// One rectangle and the numbers 1 and 2 are used for every builder; because 1 and 2 differ, a
// builder that puts a into the wrong field fails.
TEST(ThemeRecords, EachBuilderStoresItsArgumentsInTheirFields) {
  const TRect rect{3, 5, 70, 90};
  // Rectangle-only records are checked for the rectangle alone.
  for (const Builder& b : kRectOnly) {
    const Stored s = b.build(rect, 1, 2);
    EXPECT_EQ(s.Rect, rect) << b.name;
  }
  // 1 and 2 tell the fields apart; each enumeration is stored in a byte, so
  // both are values of it even where it has fewer members.
  for (const Builder& b : kWithFields) {
    const Stored s = b.build(rect, 1, 2);
    EXPECT_EQ(s.Rect, rect) << b.name;
    EXPECT_EQ(s.First, 1) << b.name;
    EXPECT_EQ(s.Second, 2) << b.name;
  }
}

TEST(ThemeRecords, RecordsWithTwoRectanglesOrAText) {
  // The group record keeps the outer rectangle and the text rectangle apart, along with its draw
  // state.
  const TteGroupInfo group = GroupInfo({0, 0, 100, 60}, {8, 0, 50, 14}, kgdsDisabled);
  EXPECT_EQ(group.Rect, (TRect{0, 0, 100, 60}));
  EXPECT_EQ(group.TextRect, (TRect{8, 0, 50, 14}));
  EXPECT_EQ(group.DrawState, kgdsDisabled);

  // The caption is stored as the wide string that was given.
  const TteBarCaptionInfo caption = BarCaptionInfo({0, 0, 80, 20}, L"Tools");
  EXPECT_EQ(caption.Rect, (TRect{0, 0, 80, 20}));
  EXPECT_EQ(caption.Caption, L"Tools");

  // The window arguments, in order, are the rectangle, the draw-state set, the auxiliary
  // rectangle, the button set, the caption and the non-client-area flag; the two sets are checked
  // by membership.
  const TteWindowInfo window = WindowInfo({0, 0, 300, 200}, {kwdsActive}, {1, 2, 3, 4}, {kwbClose}, L"Title", true);
  EXPECT_EQ(window.Rect, (TRect{0, 0, 300, 200}));
  EXPECT_TRUE(window.DrawState.Contains(kwdsActive));
  EXPECT_EQ(window.AuxRect, (TRect{1, 2, 3, 4}));
  EXPECT_TRUE(window.Buttons.Contains(kwbClose));
  EXPECT_EQ(window.Caption, L"Title");
  EXPECT_TRUE(window.DisabledNCArea);
}

TEST(ThemeRecords, GlyphRecordsTakeTheirKindFromWhatTheyAreMadeOf) {
  const TRect r{0, 0, 16, 16};
  // A kind alone: centred, no picture.
  const TteListGlyphInfo list = ListGlyphInfo(r, klgMixed);
  // Built from a glyph kind alone, the list record keeps that kind.
  EXPECT_EQ(list.Glyph, klgMixed);
  EXPECT_EQ(list.Align, kgfaCenter);
  EXPECT_EQ(list.Bitmap, nullptr);
  // A picture: the glyph kind, the alignment asked for.
  TteBitmap bitmap;
  TteBitmap* picture = &bitmap;
  // Given a bitmap, the menu builder sets Glyph to its picture kind, keeps the alignment passed
  // and stores the very pointer passed.
  const TteMenuGlyphInfo menu = MenuGlyphInfo(r, picture, kgfaBottomRight);
  EXPECT_EQ(menu.Glyph, kmgGlyph);
  EXPECT_EQ(menu.Align, kgfaBottomRight);
  EXPECT_EQ(menu.Bitmap, picture);
  EXPECT_EQ(menu.Rect, r);
  // The tool builder behaves the same way, with its own picture kind.
  const TteToolGlyphInfo tool = ToolGlyphInfo(r, picture, kgfaTopLeft);
  EXPECT_EQ(tool.Glyph, ktigGlyph);
  EXPECT_EQ(tool.Bitmap, picture);
  // Nothing: no kind, no picture.
  EXPECT_EQ(MenuGlyphInfo().Glyph, kmgNone);
  EXPECT_EQ(ToolGlyphInfo().Glyph, ktgNone);
  // The plain glyph record built with no arguments also has no bitmap.
  EXPECT_EQ(GlyphInfo().Bitmap, nullptr);
}

}  // namespace
