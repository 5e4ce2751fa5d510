#include "theme/theme_info.h"

#include "toolkit/win/control.h"

TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, TteTextAlign align, TteTextStyles styles,
                     TteTextOrientation orientation) {
  return {rect, text, align, styles, orientation};
}

TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, unsigned flags) {
  // Alignments run top, middle, bottom within each of the left, centre and
  // right columns.
  const int row = (flags & DT_VCENTER) != 0 ? 1 : (flags & DT_BOTTOM) != 0 ? 2 : 0;
  const int column = (flags & DT_CENTER) != 0 ? 1 : (flags & DT_RIGHT) != 0 ? 2 : 0;
  TteTextStyles styles;
  if ((flags & DT_RTLREADING) != 0) styles.Include(ktxsRTLReading);
  if ((flags & DT_NOPREFIX) != 0) styles.Include(ktxsNoPrefix);
  if ((flags & DT_SINGLELINE) != 0) styles.Include(ktxsSingleLine);
  if ((flags & DT_WORDBREAK) != 0) styles.Include(ktxsWordBreak);
  return {rect, text, static_cast<TteTextAlign>(column * 3 + row), styles, ktxoHorizontal};
}

TteWindowInfo WindowInfo(const TRect& rect, TteWindowDrawStates drawStates, const TRect& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea) {
  return {rect, drawStates, buttons, auxRect, caption, disabledNCArea};
}

TteWindowButtonInfo WindowButtonInfo(const TRect& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap) {
  return {rect, buttonClass, drawState, bitmap};
}

TteWindowGripperInfo WindowGripperInfo(const TRect& rect, bool gripper) { return {rect, gripper}; }

TteButtonInfo ButtonInfo(const TRect& rect, TteButtonDrawState state) { return {rect, state}; }
TteEditInfo EditInfo(const TRect& rect, TteEditDrawState state) { return {rect, state}; }
TteMemoInfo MemoInfo(const TRect& rect, TteMemoDrawState state) { return {rect, state}; }

TteProgressInfo ProgressInfo(const TRect& rect, TteProgressPart part, TteProgressDrawState state) {
  return {rect, part, state};
}

TteScrollButtonInfo ScrollButtonInfo(const TRect& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls) {
  return {rect, cls, state};
}

TteScrollAreaInfo ScrollAreaInfo(const TRect& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls) {
  return {rect, cls, state};
}

TteScrollInfo ScrollInfo(const TRect& rect) { return {{rect}}; }

TteGlyphInfo GlyphInfo() { return {}; }

TteGlyphInfo GlyphInfo(const TRect& rect, TteBitmap* bitmap, TteGlyphAlign align) { return {rect, bitmap, align}; }

TteMenuGlyphInfo MenuGlyphInfo() { return {}; }

TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, TteMenuGlyph glyph) {
  TteMenuGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteToolGlyphInfo ToolGlyphInfo() { return {}; }

TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, TteToolGlyph glyph) {
  TteToolGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteListGlyphInfo ListGlyphInfo(const TRect& rect, TteListGlyph glyph) {
  TteListGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteBackgroundInfo BackgroundInfo(const TRect& rect) { return {rect, nullptr, {}}; }

TteBackgroundInfo BackgroundInfo(TControl& control) {
  const TRect bounds = control.BoundsRect();
  return {bounds, &control, bounds};
}

TteBackgroundInfo BackgroundInfo(const TRect& rect, TControl* control, const TRect& rect2) {
  return {control != nullptr ? control->BoundsRect() : rect, control, rect2};
}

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
    default: return kwhtClient;
  }
}
