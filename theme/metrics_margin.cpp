/*
 * Measures window frame margins by asking the current theme for the client rectangle of a 400 by
 * 400 window of the matching subclass. Each margin is the gap between that square and the client
 * area.
 */
#include "theme/tables.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"

TktlMargin TteThemeMetrics::GetMargin(TktlMarginId id) const {
  TteWindowSubclass subclass = kwscStandard;
  switch (id) {
    case ktmiWindowDialog: subclass = kwscDialog; break;
    case ktmiWindowBorder: subclass = kwscBorder; break;
    case ktmiWindowMessage: subclass = kwscMessage; break;
    case ktmiWindowTextured: subclass = kwscTextured; break;
    case ktmiWindowToolWindow: subclass = kwscToolWindow; break;
    default: break;
  }
  // Ids with no subclass of their own fall back to the standard window. So does a subclass with no
  // "default" object. If standard lacks one too, every margin is zero.
  if (!IsObjectDefined(subclass, "default")) {
    subclass = kwscStandard;
    if (!IsObjectDefined(subclass, "default")) return {};
  }
  constexpr int kSide = 400;
  const TRect c = CurrentTheme()->WindowGetClientRect(subclass, {0, 0, kSide, kSide}, "default");
  // For example, a client rect of 4,23,396,396 gives margins 4,23,4,4.
  return Margin(c.Left, c.Top, kSide - c.Right, kSide - c.Bottom);
}
