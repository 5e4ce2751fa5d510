/*
 * Answers the frame's layout questions (client rectangle, button rectangles, hit tests) by asking
 * the theme's window object. Each answer rebuilds the window record from the frame's facts with
 * the window at the origin, so every rectangle is relative to the frame.
 */
#include "controls/theme_frame_geometry.h"

#include "theme/theme.h"

TteWindowInfo FrameWindowInfo(const TFrameFacts& facts) {
  TteWindowDrawStates states;
  if (facts.Active) states.Include(kwdsActive);
  return WindowInfo({0, 0, facts.Width, facts.Height}, states, TRect{-1, -1, -1, -1},
                    WindowButtons(facts.Style, facts.Icons, facts.State), facts.Caption, facts.DisabledNCArea);
}

TRect TThemeFrameGeometry::ClientRect(const TFrameFacts& facts) const {
  return theme_.WindowGetClientRect(WindowSubclass(facts.Style), {0, 0, facts.Width, facts.Height}, object_);
}

// The icon argument is not consulted; the theme places a button by its class.
TRect TThemeFrameGeometry::ButtonRect(const TFrameFacts& facts, TTeBorderIcon, TteWindowButtonClass button) const {
  return theme_.WindowGetButtonRect(WindowSubclass(facts.Style), FrameWindowInfo(facts), button, object_);
}

TteWindowHitTest TThemeFrameGeometry::HitTest(const TFrameModel& frame, TPoint p) const {
  const TFrameFacts& facts = frame.Facts();
  return theme_.WindowGetHitTest(WindowSubclass(facts.Style), FrameWindowInfo(facts), p.X, p.Y, object_);
}
