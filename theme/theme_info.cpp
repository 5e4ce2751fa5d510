/*
 * Builds the info records handed to theme drawing calls. TextInfo turns DrawText-style flags into
 * an alignment, a style set and horizontal orientation, and the BackgroundInfo overloads fill a
 * background record from a control's bounds.
 */
#include "theme/theme_info.h"

#include "toolkit/win/control.h"

// With no alignment flags the result is ktxaTopLeft, since both row and column are 0.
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

TteBackgroundInfo BackgroundInfo(TControl& control) {
  const TRect bounds = control.BoundsRect();
  return {bounds, &control, bounds};
}

TteBackgroundInfo BackgroundInfo(const TRect& rect, TControl* control, const TRect& rect2) {
  // A non-null control's bounds replace rect; rect2 is passed through unchanged either way.
  return {control != nullptr ? control->BoundsRect() : rect, control, rect2};
}
