#pragma once
// The small records a control fills to ask a theme for a drawing, and the
// free functions that build them. Records only refer (a bitmap in a glyph
// record belongs to someone else).
#include <windows.h>

#include <string>

#include "theme/theme_enums.h"
#include "toolkit/core/rect.h"

class TteBitmap;
class TGraphic;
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
// From the platform's DrawText flags (DT_CENTER, DT_VCENTER, DT_RTLREADING, ...).
TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, unsigned flags);

TteWindowInfo WindowInfo(const TRect& rect, TteWindowDrawStates drawStates, const TRect& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea);
TteWindowButtonInfo WindowButtonInfo(const TRect& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap);
TteWindowGripperInfo WindowGripperInfo(const TRect& rect, bool gripper);
inline TteLabelInfo LabelInfo(TteLabelDrawState state) { return state; }
TteButtonInfo ButtonInfo(const TRect& rect, TteButtonDrawState state);
TteEditInfo EditInfo(const TRect& rect, TteEditDrawState state);
TteMemoInfo MemoInfo(const TRect& rect, TteMemoDrawState state);
TteProgressInfo ProgressInfo(const TRect& rect, TteProgressPart part, TteProgressDrawState state);
// These two take the state before the class, and store it after.
TteScrollButtonInfo ScrollButtonInfo(const TRect& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls);
TteScrollAreaInfo ScrollAreaInfo(const TRect& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls);
TteScrollInfo ScrollInfo(const TRect& rect);

TteGlyphInfo GlyphInfo();
TteGlyphInfo GlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo();
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteMenuGlyph glyph);
TteToolGlyphInfo ToolGlyphInfo();
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteToolGlyph glyph);
TteListGlyphInfo ListGlyphInfo(const TRect& rect, TteListGlyph glyph);
// From a toolkit graphic, converted by GraphicToBitmap: the record's bitmap
// lives only until the next conversion. Menu and tool glyphs get the kind
// kmgGlyph / ktigGlyph.
TteGlyphInfo GlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
// The graphic as the one shared conversion bitmap, which replaces (and
// destroys) the previous one.
TteBitmap* GraphicToBitmap(const TGraphic& graphic);

TteBackgroundInfo BackgroundInfo(const TRect& rect);
TteBackgroundInfo BackgroundInfo(TControl& control);
TteBackgroundInfo BackgroundInfo(const TRect& rect, TControl* control, const TRect& rect2);

TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button);
