#pragma once
// What the skinned form keeps of its pictures between paints: the frame and
// the client background, each with the look it was drawn for. A picture is
// stale when the look asked for differs from the one kept, or when what the
// theme draws has changed (Forget); a stale picture is drawn again by the
// painter the caller hands in, and every other paint is a copy. The client
// area's bounds, which every paint needs, are kept the same way.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "bitmap/te_bitmap.h"
#include "controls/form_frame.h"
#include "controls/window_state.h"
#include "theme/theme_enums.h"
#include "toolkit/core/color.h"

class TCanvas;

// Everything the frame's picture shows, besides the theme.
struct TFrameLook {
  int Width = 0, Height = 0;
  bool Active = false;
  TteWindowHitTest Pressed = kwhtClient, Hot = kwhtClient;
  bool LeftPress = false;
  bool Dragging = false;  // a move or size: no button looks hot
  TTeWindowState State = kwsNormal;
  TTeBorderIcons Icons;
  TTeBorderStyle Style = kbsStandard;
  bool DisabledNCArea = false;
  std::wstring Caption{};
  const void* Icon = nullptr;  // the small icon's handle
  friend bool operator==(const TFrameLook&, const TFrameLook&) = default;
};

// And the client background's.
struct TClientLook {
  int Width = 0, Height = 0;
  TColor Color{};
  friend bool operator==(const TClientLook&, const TClientLook&) = default;
};

class TFramePicture {
 public:
  using Painter = std::function<void(TCanvas& canvas)>;

  // measureClient: the client area's bounds (window coordinates) as the
  // frame lays them out now.
  explicit TFramePicture(std::function<RECT()> measureClient) : measure_client_(std::move(measureClient)) {}

  // The client area's bounds for a window of width x height, measured once
  // for that size.
  RECT ClientBounds(int width, int height) const;

  // The whole window's frame as look shows it; paint draws it when stale.
  const TteBitmap& Frame(const TFrameLook& look, const Painter& paint);
  // The client background; paint draws it when stale.
  const TteBitmap& Client(const TClientLook& look, const Painter& paint);
  // What the theme draws has changed: both pictures are drawn again and
  // the client bounds measured again.
  void Forget();

 private:
  TteBitmap frame_;
  std::optional<TFrameLook> frame_look_;
  TteBitmap client_;
  std::optional<TClientLook> client_look_;
  std::function<RECT()> measure_client_;
  struct TMeasuredBounds {
    int Width, Height;
    RECT Bounds;
  };
  mutable std::optional<TMeasuredBounds> client_bounds_;
};
