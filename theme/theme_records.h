#pragma once
// The small records a control fills to ask a theme for a drawing, and the
// free functions that build them, each returning its record by value and
// taking the fields in the record's order. Plain code: records only refer
// (a bitmap in a glyph record belongs to someone else), and nothing here
// needs the platform (see theme_info.h for what does).
#include <string>

#include "theme/theme_enums.h"
#include "toolkit/core/rect.h"

class TteBitmap;
class TControl;

struct TteTextInfo {
  TRect Rect{};
  std::wstring Text;
  TteTextAlign Align = ktxaTopLeft;
  TteTextStyles Style;
  TteTextOrientation Orientation = ktxoHorizontal;
};

struct TteWindowInfo {
  TRect Rect{};
  TteWindowDrawStates DrawState;
  TteWindowButtons Buttons;
  TRect AuxRect{};
  std::wstring Caption;
  bool DisabledNCArea = false;
};

struct TteWindowButtonInfo {
  TRect Rect{};
  TteWindowButtonClass ButtonClass = kwbSysMenu;
  TteWindowButtonDrawState DrawState = kwbdsNormal;
  TteBitmap* Bitmap = nullptr;
};

struct TteWindowGripperInfo {
  TRect Rect{};
  bool Gripper = false;
};

// Records holding a rectangle only.
struct TteRectInfo {
  TRect Rect{};
};
struct TteHintInfo : TteRectInfo {};
struct TteScrollInfo : TteRectInfo {};
struct TtePanelInfo : TteRectInfo {};
struct TteTrackInfo : TteRectInfo {};
struct TteSplitterInfo : TteRectInfo {};
struct TteMemoGutterInfo : TteRectInfo {};
struct TteTabInfo : TteRectInfo {};
struct TteHeaderInfo : TteRectInfo {};
struct TteStatusInfo : TteRectInfo {};
struct TteBarDockInfo : TteRectInfo {};
struct TteBarInfo : TteRectInfo {};
struct TteMenuInfo : TteRectInfo {};
struct TteDockInfo : TteRectInfo {};
struct TteToolInfo : TteRectInfo {};
struct TteListInfo : TteRectInfo {};
struct TteListColumnInfo : TteRectInfo {};
struct TteTreeInfo : TteRectInfo {};
struct TteGridInfo : TteRectInfo {};

using TteLabelInfo = TteLabelDrawState;

// A rectangle and a draw state.
template <typename State>
struct TteStateInfo {
  TRect Rect{};
  State DrawState{};
};
using TteButtonInfo = TteStateInfo<TteButtonDrawState>;
using TteCheckInfo = TteStateInfo<TteCheckDrawState>;
using TteEditInfo = TteStateInfo<TteEditDrawState>;
using TteMemoInfo = TteStateInfo<TteMemoDrawState>;
using TteBoxInfo = TteStateInfo<TteBoxDrawState>;
using TteListItemInfo = TteStateInfo<TteListItemDrawState>;
using TteTreeItemInfo = TteStateInfo<TteTreeItemDrawState>;

// A rectangle, a button class and a draw state.
template <typename Class, typename State>
struct TteClassStateInfo {
  TRect Rect{};
  Class ButtonClass{};
  State DrawState{};
};
using TteScrollButtonInfo = TteClassStateInfo<TteScrollButtonClass, TteScrollButtonDrawState>;
using TteScrollAreaInfo = TteClassStateInfo<TteScrollAreaClass, TteScrollAreaDrawState>;
using TtePanelButtonInfo = TteClassStateInfo<TtePanelButtonClass, TtePanelButtonDrawState>;
using TteTrackBarInfo = TteClassStateInfo<TteTrackBarClass, TteTrackBarDrawState>;
using TteTrackThumbInfo = TteClassStateInfo<TteTrackThumbClass, TteTrackThumbDrawState>;
using TteTabItemInfo = TteClassStateInfo<TteTabItemClass, TteTabItemDrawState>;
using TteTabButtonInfo = TteClassStateInfo<TteTabButtonClass, TteTabButtonDrawState>;
using TteBarButtonInfo = TteClassStateInfo<TteBarButtonClass, TteBarButtonDrawState>;
using TteBarItemInfo = TteClassStateInfo<TteBarItemClass, TteBarItemDrawState>;
using TteMenuItemInfo = TteClassStateInfo<TteMenuItemClass, TteMenuItemDrawState>;
using TteToolItemInfo = TteClassStateInfo<TteToolItemClass, TteToolItemDrawState>;

// Unlike the others, the edit button and grid item store the state first.
struct TteEditButtonInfo {
  TRect Rect{};
  TteEditButtonDrawState DrawState = kebdsNormal;
  TteEditButtonClass ButtonClass = kebcDropDown;
};
struct TteGridItemInfo {
  TRect Rect{};
  TteGridItemDrawState DrawState = kgidsNormal;
  TteGridItemClass ButtonClass = kgicNormal;
};
struct TteProgressInfo {
  TRect Rect{};
  TteProgressPart Part = kppBarVert;
  TteProgressDrawState DrawState = kpdsNormal;
};
struct TteSplitterButtonInfo {
  TRect Rect{};
  TteSplitterButtonClass ButtonClass = kspbcLeft;
};
struct TteGroupInfo {
  TRect Rect{};
  TRect TextRect{};
  TteGroupDrawState DrawState = kgdsNormal;
};
struct TteHeaderSectionInfo {
  TRect Rect{};
  TteSectionState SectionState = khssFirst;
  TteSectionDrawState DrawState = khdsNormal;
};
struct TteStatusPanelInfo {
  TRect Rect{};
  TteStatusPanelClass ButtonClass = kspcNormal;
};
struct TteBarCaptionInfo {
  TRect Rect{};
  std::wstring Caption;
};

struct TteGlyphInfo {
  TRect Rect{};
  TteBitmap* Bitmap = nullptr;
  TteGlyphAlign Align = kgfaTopLeft;
};
struct TteMenuGlyphInfo : TteGlyphInfo {
  TteMenuGlyph Glyph = kmgNone;
};
struct TteToolGlyphInfo : TteGlyphInfo {
  TteToolGlyph Glyph = ktgNone;
};
struct TteListGlyphInfo : TteGlyphInfo {
  TteListGlyph Glyph = klgCustom;
};

// A control's background request: a rectangle, the control, a second
// rectangle (the control's bounds when a control is given).
struct TteBackgroundInfo {
  TRect Rect{};
  TControl* Control = nullptr;
  TRect Rect2{};
};

// --- building records ----------------------------------------------------------
TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, TteTextAlign align, TteTextStyles styles,
                     TteTextOrientation orientation);

TteWindowInfo WindowInfo(const TRect& rect, TteWindowDrawStates drawStates, const TRect& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea);
TteWindowButtonInfo WindowButtonInfo(const TRect& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap);
TteWindowGripperInfo WindowGripperInfo(const TRect& rect, bool gripper);
inline TteLabelInfo LabelInfo(TteLabelDrawState state) { return state; }

// A rectangle only.
TteHintInfo HintInfo(const TRect& rect);
TteScrollInfo ScrollInfo(const TRect& rect);
TtePanelInfo PanelInfo(const TRect& rect);
TteTrackInfo TrackInfo(const TRect& rect);
TteSplitterInfo SplitterInfo(const TRect& rect);
TteMemoGutterInfo MemoGutterInfo(const TRect& rect);
TteTabInfo TabInfo(const TRect& rect);
TteHeaderInfo HeaderInfo(const TRect& rect);
TteStatusInfo StatusInfo(const TRect& rect);
TteBarDockInfo BarDockInfo(const TRect& rect);
TteBarInfo BarInfo(const TRect& rect);
TteMenuInfo MenuInfo(const TRect& rect);
TteDockInfo DockInfo(const TRect& rect);
TteToolInfo ToolInfo(const TRect& rect);
TteListInfo ListInfo(const TRect& rect);
TteListColumnInfo ListColumnInfo(const TRect& rect);
TteTreeInfo TreeInfo(const TRect& rect);
TteGridInfo GridInfo(const TRect& rect);

// A rectangle and a draw state.
TteButtonInfo ButtonInfo(const TRect& rect, TteButtonDrawState state);
TteCheckInfo CheckInfo(const TRect& rect, TteCheckDrawState state);
TteEditInfo EditInfo(const TRect& rect, TteEditDrawState state);
TteMemoInfo MemoInfo(const TRect& rect, TteMemoDrawState state);
TteBoxInfo BoxInfo(const TRect& rect, TteBoxDrawState state);
TteListItemInfo ListItemInfo(const TRect& rect, TteListItemDrawState state);
TteTreeItemInfo TreeItemInfo(const TRect& rect, TteTreeItemDrawState state);

// A rectangle, a class and a draw state.
TtePanelButtonInfo PanelButtonInfo(const TRect& rect, TtePanelButtonClass cls, TtePanelButtonDrawState state);
TteTrackBarInfo TrackBarInfo(const TRect& rect, TteTrackBarClass cls, TteTrackBarDrawState state);
TteTrackThumbInfo TrackThumbInfo(const TRect& rect, TteTrackThumbClass cls, TteTrackThumbDrawState state);
TteTabItemInfo TabItemInfo(const TRect& rect, TteTabItemClass cls, TteTabItemDrawState state);
TteTabButtonInfo TabButtonInfo(const TRect& rect, TteTabButtonClass cls, TteTabButtonDrawState state);
TteBarButtonInfo BarButtonInfo(const TRect& rect, TteBarButtonClass cls, TteBarButtonDrawState state);
TteBarItemInfo BarItemInfo(const TRect& rect, TteBarItemClass cls, TteBarItemDrawState state);
TteMenuItemInfo MenuItemInfo(const TRect& rect, TteMenuItemClass cls, TteMenuItemDrawState state);
TteToolItemInfo ToolItemInfo(const TRect& rect, TteToolItemClass cls, TteToolItemDrawState state);
// These two take the state before the class, and store it after.
TteScrollButtonInfo ScrollButtonInfo(const TRect& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls);
TteScrollAreaInfo ScrollAreaInfo(const TRect& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls);

// The rest, each in its record's order.
TteEditButtonInfo EditButtonInfo(const TRect& rect, TteEditButtonDrawState state, TteEditButtonClass cls);
TteGridItemInfo GridItemInfo(const TRect& rect, TteGridItemDrawState state, TteGridItemClass cls);
TteProgressInfo ProgressInfo(const TRect& rect, TteProgressPart part, TteProgressDrawState state);
TteSplitterButtonInfo SplitterButtonInfo(const TRect& rect, TteSplitterButtonClass cls);
TteGroupInfo GroupInfo(const TRect& rect, const TRect& textRect, TteGroupDrawState state);
TteHeaderSectionInfo HeaderSectionInfo(const TRect& rect, TteSectionState sectionState, TteSectionDrawState state);
TteStatusPanelInfo StatusPanelInfo(const TRect& rect, TteStatusPanelClass cls);
TteBarCaptionInfo BarCaptionInfo(const TRect& rect, const std::wstring& caption);

// Glyphs. Given a bitmap, the record refers to it; given only a kind, the
// glyph is centred and has no bitmap; with nothing, no kind and no bitmap.
TteGlyphInfo GlyphInfo();
TteGlyphInfo GlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo();
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteMenuGlyph glyph);
TteToolGlyphInfo ToolGlyphInfo();
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteToolGlyph glyph);
TteListGlyphInfo ListGlyphInfo(const TRect& rect, TteListGlyph glyph);
// A converted picture as a menu or tool glyph (kinds kmgGlyph, ktigGlyph).
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align);

TteBackgroundInfo BackgroundInfo(const TRect& rect);

TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button);
