/*
 * Builds the records a control hands to a theme. Most builders fill an aggregate with braces in
 * field order, and fields a builder does not take keep the defaults from the record's definition.
 * Builders for records that hold only a rectangle share RectOnly. Glyph records given only a kind
 * share GlyphOfKind. Picture glyphs reuse GlyphInfo for their base part through PictureGlyph.
 */
#include "theme/theme_records.h"

namespace {

// Assigning Rect after default construction lets one template serve every record that inherits
// Rect from TteRectInfo; every other field keeps its default.
template <typename Info>
Info RectOnly(const TRect& rect) {
  Info info;
  info.Rect = rect;
  return info;
}

// For a glyph named only by its kind: the alignment is forced to kgfaCenter and Bitmap stays null,
// so MenuGlyphInfo(r, g) yields {r, nullptr, kgfaCenter, g}.
template <typename Info, typename Glyph>
Info GlyphOfKind(const TRect& rect, Glyph glyph) {
  Info info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

template <typename Info, typename Glyph>
Info PictureGlyph(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align, Glyph glyph) {
  Info info;
  // The cast makes the assignment touch only the TteGlyphInfo base (rectangle, bitmap, alignment),
  // which is filled by the public GlyphInfo builder; Glyph is set on the next line.
  static_cast<TteGlyphInfo&>(info) = GlyphInfo(rect, bitmap, align);
  info.Glyph = glyph;
  return info;
}

}  // namespace

TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, TteTextAlign align, TteTextStyles styles,
                     TteTextOrientation orientation) {
  // The braces follow TteTextInfo's fields: Rect, Text, Align, Style, Orientation.
  return {rect, text, align, styles, orientation};
}

TteWindowInfo WindowInfo(const TRect& rect, TteWindowDrawStates drawStates, const TRect& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea) {
  // The call takes auxRect before buttons, but TteWindowInfo stores Buttons before AuxRect, so the
  // braces list buttons first.
  return {rect, drawStates, buttons, auxRect, caption, disabledNCArea};
}

TteWindowButtonInfo WindowButtonInfo(const TRect& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap) {
  return {rect, buttonClass, drawState, bitmap};
}

TteWindowGripperInfo WindowGripperInfo(const TRect& rect, bool gripper) { return {rect, gripper}; }

TteHintInfo HintInfo(const TRect& rect) { return RectOnly<TteHintInfo>(rect); }
TteScrollInfo ScrollInfo(const TRect& rect) { return RectOnly<TteScrollInfo>(rect); }
TtePanelInfo PanelInfo(const TRect& rect) { return RectOnly<TtePanelInfo>(rect); }
TteTrackInfo TrackInfo(const TRect& rect) { return RectOnly<TteTrackInfo>(rect); }
TteSplitterInfo SplitterInfo(const TRect& rect) { return RectOnly<TteSplitterInfo>(rect); }
TteMemoGutterInfo MemoGutterInfo(const TRect& rect) { return RectOnly<TteMemoGutterInfo>(rect); }
TteTabInfo TabInfo(const TRect& rect) { return RectOnly<TteTabInfo>(rect); }
TteHeaderInfo HeaderInfo(const TRect& rect) { return RectOnly<TteHeaderInfo>(rect); }
TteStatusInfo StatusInfo(const TRect& rect) { return RectOnly<TteStatusInfo>(rect); }
TteBarDockInfo BarDockInfo(const TRect& rect) { return RectOnly<TteBarDockInfo>(rect); }
TteBarInfo BarInfo(const TRect& rect) { return RectOnly<TteBarInfo>(rect); }
TteMenuInfo MenuInfo(const TRect& rect) { return RectOnly<TteMenuInfo>(rect); }
TteDockInfo DockInfo(const TRect& rect) { return RectOnly<TteDockInfo>(rect); }
TteToolInfo ToolInfo(const TRect& rect) { return RectOnly<TteToolInfo>(rect); }
TteListInfo ListInfo(const TRect& rect) { return RectOnly<TteListInfo>(rect); }
TteListColumnInfo ListColumnInfo(const TRect& rect) { return RectOnly<TteListColumnInfo>(rect); }
TteTreeInfo TreeInfo(const TRect& rect) { return RectOnly<TteTreeInfo>(rect); }
TteGridInfo GridInfo(const TRect& rect) { return RectOnly<TteGridInfo>(rect); }

// Each TteStateInfo takes the rectangle and then the draw state.
TteButtonInfo ButtonInfo(const TRect& rect, TteButtonDrawState state) { return {rect, state}; }
TteCheckInfo CheckInfo(const TRect& rect, TteCheckDrawState state) { return {rect, state}; }
TteEditInfo EditInfo(const TRect& rect, TteEditDrawState state) { return {rect, state}; }
TteMemoInfo MemoInfo(const TRect& rect, TteMemoDrawState state) { return {rect, state}; }
TteBoxInfo BoxInfo(const TRect& rect, TteBoxDrawState state) { return {rect, state}; }
TteListItemInfo ListItemInfo(const TRect& rect, TteListItemDrawState state) { return {rect, state}; }
TteTreeItemInfo TreeItemInfo(const TRect& rect, TteTreeItemDrawState state) { return {rect, state}; }

TtePanelButtonInfo PanelButtonInfo(const TRect& rect, TtePanelButtonClass cls, TtePanelButtonDrawState state) {
  // TteClassStateInfo stores the class before the state, which is also the order of these
  // parameters.
  return {rect, cls, state};
}
TteTrackBarInfo TrackBarInfo(const TRect& rect, TteTrackBarClass cls, TteTrackBarDrawState state) {
  return {rect, cls, state};
}
TteTrackThumbInfo TrackThumbInfo(const TRect& rect, TteTrackThumbClass cls, TteTrackThumbDrawState state) {
  return {rect, cls, state};
}
TteTabItemInfo TabItemInfo(const TRect& rect, TteTabItemClass cls, TteTabItemDrawState state) {
  return {rect, cls, state};
}
TteTabButtonInfo TabButtonInfo(const TRect& rect, TteTabButtonClass cls, TteTabButtonDrawState state) {
  return {rect, cls, state};
}
TteBarButtonInfo BarButtonInfo(const TRect& rect, TteBarButtonClass cls, TteBarButtonDrawState state) {
  return {rect, cls, state};
}
TteBarItemInfo BarItemInfo(const TRect& rect, TteBarItemClass cls, TteBarItemDrawState state) {
  return {rect, cls, state};
}
TteMenuItemInfo MenuItemInfo(const TRect& rect, TteMenuItemClass cls, TteMenuItemDrawState state) {
  return {rect, cls, state};
}
TteToolItemInfo ToolItemInfo(const TRect& rect, TteToolItemClass cls, TteToolItemDrawState state) {
  return {rect, cls, state};
}

// The call takes the state before the class, but TteClassStateInfo stores ButtonClass first, so
// the braces swap them: ScrollButtonInfo(r, s, c) builds {r, c, s}.
TteScrollButtonInfo ScrollButtonInfo(const TRect& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls) {
  return {rect, cls, state};
}

// The same swap as in ScrollButtonInfo.
TteScrollAreaInfo ScrollAreaInfo(const TRect& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls) {
  return {rect, cls, state};
}

TteEditButtonInfo EditButtonInfo(const TRect& rect, TteEditButtonDrawState state, TteEditButtonClass cls) {
  // TteEditButtonInfo itself stores the draw state before the class, so the arguments go in as
  // given, with no swap.
  return {rect, state, cls};
}
TteGridItemInfo GridItemInfo(const TRect& rect, TteGridItemDrawState state, TteGridItemClass cls) {
  return {rect, state, cls};
}
TteProgressInfo ProgressInfo(const TRect& rect, TteProgressPart part, TteProgressDrawState state) {
  // Part comes before the draw state, both in the call and in TteProgressInfo.
  return {rect, part, state};
}
TteSplitterButtonInfo SplitterButtonInfo(const TRect& rect, TteSplitterButtonClass cls) { return {rect, cls}; }
TteGroupInfo GroupInfo(const TRect& rect, const TRect& textRect, TteGroupDrawState state) {
  // TextRect is the second rectangle, between the group's rectangle and its state.
  return {rect, textRect, state};
}
TteHeaderSectionInfo HeaderSectionInfo(const TRect& rect, TteSectionState sectionState, TteSectionDrawState state) {
  return {rect, sectionState, state};
}
TteStatusPanelInfo StatusPanelInfo(const TRect& rect, TteStatusPanelClass cls) { return {rect, cls}; }
TteBarCaptionInfo BarCaptionInfo(const TRect& rect, const std::wstring& caption) { return {rect, caption}; }

// An empty glyph: a zero rectangle, no bitmap and top-left alignment.
TteGlyphInfo GlyphInfo() { return {}; }
TteGlyphInfo GlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align) { return {rect, bitmap, align}; }
// Every field keeps its default, so the kind is kmgNone and no bitmap is set.
TteMenuGlyphInfo MenuGlyphInfo() { return {}; }
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteMenuGlyph glyph) {
  return GlyphOfKind<TteMenuGlyphInfo>(rect, glyph);
}
TteToolGlyphInfo ToolGlyphInfo() { return {}; }
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteToolGlyph glyph) {
  return GlyphOfKind<TteToolGlyphInfo>(rect, glyph);
}
// There is no overload for a list glyph with a bitmap; its only builder takes a kind and centres
// it.
TteListGlyphInfo ListGlyphInfo(const TRect& rect, TteListGlyph glyph) {
  return GlyphOfKind<TteListGlyphInfo>(rect, glyph);
}
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align) {
  // Unlike the kind-only form, the alignment here is the caller's and the bitmap is kept, while
  // the kind is fixed to kmgGlyph.
  return PictureGlyph<TteMenuGlyphInfo>(rect, bitmap, align, kmgGlyph);
}
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align) {
  return PictureGlyph<TteToolGlyphInfo>(rect, bitmap, align, ktigGlyph);
}

// No control is given, so Control is null and Rect2 stays empty.
TteBackgroundInfo BackgroundInfo(const TRect& rect) { return {rect, nullptr, {}}; }

// Maps a caption button to the hit-test area it occupies. The restore form of the min, max and
// roll buttons shares that button's area, so kwbMaxRestore gives kwhtMaxButton.
TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button) {
  switch (button) {
    case kwbSysMenu: return kwhtSysMenu;
    case kwbClose: return kwhtCloseButton;
    case kwbHelp: return kwhtHelpButton;
    case kwbMin:
    case kwbMinRestore: return kwhtMinButton;
    case kwbMax:
    case kwbMaxRestore: return kwhtMaxButton;
    case kwbRoll:
    case kwbRollRestore: return kwhtRollButton;
    case kwbTray: return kwhtTrayButton;
    // Any class not listed counts as client area.
    default: return kwhtClient;
  }
}
