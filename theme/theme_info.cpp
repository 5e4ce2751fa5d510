#include "theme/theme_info.h"

#include "toolkit/win/control.h"

TteTextInfo TextInfo(const RECT& rect, const std::wstring& text, TteTextAlign align, TteTextStyles styles,
                     TteTextOrientation orientation) {
  return {rect, text, align, styles, orientation};
}

TteTextInfo TextInfo(const RECT& rect, const std::wstring& text, unsigned flags) {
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

TteWindowInfo WindowInfo(const RECT& rect, TteWindowDrawStates drawStates, const RECT& auxRect,
                         TteWindowButtons buttons, const std::wstring& caption, bool disabledNCArea) {
  return {rect, drawStates, buttons, auxRect, caption, disabledNCArea};
}

TteWindowButtonInfo WindowButtonInfo(const RECT& rect, TteWindowButtonClass buttonClass,
                                     TteWindowButtonDrawState drawState, TteBitmap* bitmap) {
  return {rect, buttonClass, drawState, bitmap};
}

TteWindowGripperInfo WindowGripperInfo(const RECT& rect, bool gripper) { return {rect, gripper}; }

TteButtonInfo ButtonInfo(const RECT& rect, TteButtonDrawState state) { return {rect, state}; }
TteEditInfo EditInfo(const RECT& rect, TteEditDrawState state) { return {rect, state}; }
TteMemoInfo MemoInfo(const RECT& rect, TteMemoDrawState state) { return {rect, state}; }

TteProgressInfo ProgressInfo(const RECT& rect, TteProgressPart part, TteProgressDrawState state) {
  return {rect, part, state};
}

TteScrollButtonInfo ScrollButtonInfo(const RECT& rect, TteScrollButtonDrawState state, TteScrollButtonClass cls) {
  return {rect, cls, state};
}

TteScrollAreaInfo ScrollAreaInfo(const RECT& rect, TteScrollAreaDrawState state, TteScrollAreaClass cls) {
  return {rect, cls, state};
}

TteScrollInfo ScrollInfo(const RECT& rect) { return {{rect}}; }

TteGlyphInfo GlyphInfo() { return {}; }

TteGlyphInfo GlyphInfo(const RECT& rect, TteBitmap* bitmap, TteGlyphAlign align) { return {rect, bitmap, align}; }

TteMenuGlyphInfo MenuGlyphInfo() { return {}; }

TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, TteMenuGlyph glyph) {
  TteMenuGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteToolGlyphInfo ToolGlyphInfo() { return {}; }

TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, TteToolGlyph glyph) {
  TteToolGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteListGlyphInfo ListGlyphInfo(const RECT& rect, TteListGlyph glyph) {
  TteListGlyphInfo info;
  info.Rect = rect;
  info.Align = kgfaCenter;
  info.Glyph = glyph;
  return info;
}

TteBackgroundInfo BackgroundInfo(const RECT& rect) { return {rect, nullptr, {}}; }

TteBackgroundInfo BackgroundInfo(TControl& control) {
  const RECT bounds = control.BoundsRect();
  return {bounds, &control, bounds};
}

TteBackgroundInfo BackgroundInfo(const RECT& rect, TControl* control, const RECT& rect2) {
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
