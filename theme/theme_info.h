#pragma once
// The small records a control fills to ask a theme for a drawing, and the
// free functions that build them. Records only refer (a bitmap in a glyph
// record belongs to someone else).
#include <windows.h>

#include <string>

#include "theme/theme_enums.h"

class TteBitmap;
class TGraphic;
class TControl;

struct TteTextInfo {
  RECT Rect{};
  std::wstring Text;
  TteTextAlign Align = ktxaTopLeft;
  TteTextStyles Style;
  TteTextOrientation Orientation = ktxoHorizontal;
};

struct TteWindowInfo {
  RECT Rect{};
  TteWindowDrawStates DrawState;
  TteWindowButtons Buttons;
  RECT AuxRect{};
  std::wstring Caption;
  bool DisabledNCArea = false;
};

struct TteWindowButtonInfo {
  RECT Rect{};
  TteWindowButtonClass ButtonClass = kwbSysMenu;
  TteWindowButtonDrawState DrawState = kwbdsNormal;
  TteBitmap* Bitmap = nullptr;
};

struct TteWindowGripperInfo {
  RECT Rect{};
  bool Gripper = false;
};

// Records holding a rectangle only.
struct TteRectInfo {
  RECT Rect{};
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
  RECT Rect{};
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
  RECT Rect{};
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
  RECT Rect{};
  TteEditButtonDrawState DrawState = kebdsNormal;
  TteEditButtonClass ButtonClass = kebcDropDown;
};
struct TteGridItemInfo {
  RECT Rect{};
  TteGridItemDrawState DrawState = kgidsNormal;
  TteGridItemClass ButtonClass = kgicNormal;
};
struct TteProgressInfo {
  RECT Rect{};
  TteProgressPart Part = kppBarVert;
  TteProgressDrawState DrawState = kpdsNormal;
};
struct TteSplitterButtonInfo {
  RECT Rect{};
  TteSplitterButtonClass ButtonClass = kspbcLeft;
};
struct TteGroupInfo {
  RECT Rect{};
  RECT TextRect{};
  TteGroupDrawState DrawState = kgdsNormal;
};
struct TteHeaderSectionInfo {
  RECT Rect{};
  TteSectionState SectionState = khssFirst;
  TteSectionDrawState DrawState = khdsNormal;
};
struct TteStatusPanelInfo {
  RECT Rect{};
  TteStatusPanelClass ButtonClass = kspcNormal;
};
struct TteBarCaptionInfo {
  RECT Rect{};
  std::wstring Caption;
};

struct TteGlyphInfo {
  RECT Rect{};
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
  RECT Rect{};
  TControl* Control = nullptr;
  RECT Rect2{};
};

// --- building records ----------------------------------------------------------
TteTextInfo TextInfo(const RECT& rect, const std::wstring& text, TteTextAlign align, TteTextStyles styles,
                     TteTextOrientation orientation);
// From the platform's DrawText flags (DT_CENTER, DT_VCENTER, DT_RTLREADING, ...).
TteTextInfo TextInfo(const RECT& rect, const std::wstring& text, unsigned flags);

TteWindowInfo WindowInfo(const RECT& rect, TteWindowDrawStates drawStates, const RECT& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea);
TteWindowButtonInfo WindowButtonInfo(const RECT& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap);
TteWindowGripperInfo WindowGripperInfo(const RECT& rect, bool gripper);
inline TteLabelInfo LabelInfo(TteLabelDrawState state) { return state; }
TteButtonInfo ButtonInfo(const RECT& rect, TteButtonDrawState state);
TteEditInfo EditInfo(const RECT& rect, TteEditDrawState state);
TteMemoInfo MemoInfo(const RECT& rect, TteMemoDrawState state);
TteProgressInfo ProgressInfo(const RECT& rect, TteProgressPart part, TteProgressDrawState state);
// These two take the state before the class, and store it after.
TteScrollButtonInfo ScrollButtonInfo(const RECT& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls);
TteScrollAreaInfo ScrollAreaInfo(const RECT& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls);
TteScrollInfo ScrollInfo(const RECT& rect);

TteGlyphInfo GlyphInfo();
TteGlyphInfo GlyphInfo(const RECT& rect, TteBitmap* bitmap, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo();
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, TteMenuGlyph glyph);
TteToolGlyphInfo ToolGlyphInfo();
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, TteToolGlyph glyph);
TteListGlyphInfo ListGlyphInfo(const RECT& rect, TteListGlyph glyph);
// From a toolkit graphic, converted by GraphicToBitmap: the record's bitmap
// lives only until the next conversion. Menu and tool glyphs get the kind
// kmgGlyph / ktigGlyph.
TteGlyphInfo GlyphInfo(const RECT& rect, const TGraphic& graphic, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const TGraphic& graphic, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const TGraphic& graphic, TteGlyphAlign align);
// The graphic as the one shared conversion bitmap, which replaces (and
// destroys) the previous one.
TteBitmap* GraphicToBitmap(const TGraphic& graphic);

TteBackgroundInfo BackgroundInfo(const RECT& rect);
TteBackgroundInfo BackgroundInfo(TControl& control);
TteBackgroundInfo BackgroundInfo(const RECT& rect, TControl* control, const RECT& rect2);

TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button);
