#pragma once
// The skinned form's frame as a theme's window object lays it out, and the
// record every theme call of the frame gets.
#include <string>

#include "controls/frame_model.h"
#include "theme/theme_info.h"

class TteTheme;

// WindowInfo for the frame of facts: its size, active or not, the buttons
// it shows, its caption, and whether it has a frame at all.
TteWindowInfo FrameWindowInfo(const TFrameFacts& facts);

class TThemeFrameGeometry final : public TFrameGeometry {
 public:
  // object: the name of the theme's window object.
  TThemeFrameGeometry(TteTheme& theme, const std::string& object) : theme_(theme), object_(object) {}

  TRect ClientRect(const TFrameFacts& facts) const override;
  TRect ButtonRect(const TFrameFacts& facts, TTeBorderIcon icon, TteWindowButtonClass button) const override;
  // The theme's answer, with no gripper or status bar of the library's
  // (which would turn a client answer into a size grip).
  TteWindowHitTest HitTest(const TFrameModel& frame, TPoint p) const override;

 private:
  TteTheme& theme_;
  const std::string& object_;
};
