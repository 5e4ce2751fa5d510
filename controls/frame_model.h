#pragma once
// The skinned form's frame without a window: where the client area and the
// caption buttons lie and what lies under a point, for the window's size,
// its state and the form's frame properties. The places come from a frame
// geometry: the theme's window object, or the look without a theme, whose
// geometry lives here too.
#include <string>

#include "bitmap/toolkit_bridge.h"
#include "controls/form_frame.h"
#include "controls/window_state.h"
#include "theme/theme_enums.h"

// What the frame is laid out for.
struct TFrameFacts {
  int Width = 0;  // the window's size
  int Height = 0;
  TTeWindowState State = kwsNormal;
  TTeBorderStyle Style = kbsStandard;
  TTeBorderIcons Icons = kDefaultBorderIcons;
  bool DisabledNCArea = false;  // the whole window is client area
  bool Active = false;          // the frame looks active
  std::wstring Caption{};
};

class TFrameModel;

// Where a frame puts its parts, as a theme answers: the raw answers, before
// the form's rules (TFrameModel) apply.
class TFrameGeometry {
 public:
  virtual ~TFrameGeometry() = default;
  // The client area of the window (window coordinates).
  virtual TRect ClientRect(const TFrameFacts& facts) const = 0;
  // The rectangle of the caption button of icon, whose class is button.
  virtual TRect ButtonRect(const TFrameFacts& facts, TTeBorderIcon icon, TteWindowButtonClass button) const = 0;
  // The hit code at p (window coordinates) of the frame laid out.
  virtual TteWindowHitTest HitTest(const TFrameModel& frame, TPoint p) const = 0;
};

// The system's measures of a classic frame.
struct TFrameMetrics {
  int FrameWidth = 4;
  int CaptionHeight = 19;
  int SmallCaptionHeight = 15;  // a tool window's
};

// The look without a theme: the system's classic frame. Borders of the frame
// width all round and a caption below the top one (none for kbsNone and
// kbsBorder); square caption buttons as high as the caption less a margin,
// the system icon at its left and the others from its right edge leftwards
// (close, maximize, minimize, roll-up, tray, help), 2 pixels apart. A point
// on the borders of a normal window sizes it, with 20-pixel corners.
class TFallbackGeometry final : public TFrameGeometry {
 public:
  explicit TFallbackGeometry(const TFrameMetrics& metrics = {}) : metrics_(metrics) {}
  const TFrameMetrics& Metrics() const { return metrics_; }

  TRect ClientRect(const TFrameFacts& facts) const override;
  TRect ButtonRect(const TFrameFacts& facts, TTeBorderIcon icon, TteWindowButtonClass button) const override;
  TteWindowHitTest HitTest(const TFrameModel& frame, TPoint p) const override;

 private:
  TFrameMetrics metrics_;
};

// The frame of facts laid out by geometry, with the form's rules on top:
// with DisabledNCArea the client area is the whole window; a caption button
// exists only when its border icon is on and the window's state gives the
// icon a button class.
class TFrameModel {
 public:
  TFrameModel(const TFrameFacts& facts, const TFrameGeometry& geometry) : facts_(facts), geometry_(geometry) {}

  const TFrameFacts& Facts() const { return facts_; }
  TRect Window() const { return {0, 0, facts_.Width, facts_.Height}; }
  // The buttons the theme is told the frame shows.
  TteWindowButtons Buttons() const { return WindowButtons(facts_.Style, facts_.Icons, facts_.State); }
  // The client area, window coordinates.
  TRect ClientBounds() const;
  // The rectangle of icon's caption button; empty when the frame has none.
  TRect CaptionButtonRect(TTeBorderIcon icon) const;
  TteWindowHitTest HitTest(TPoint p) const { return geometry_.HitTest(*this, p); }

 private:
  TFrameFacts facts_;
  const TFrameGeometry& geometry_;
};
