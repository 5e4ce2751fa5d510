#pragma once
// Moving and sizing a skinned form with the mouse, without a window: from
// the hit code pressed, the points the mouse reports and the window's
// bounds, where the window (or, in an outline drag, the outline) goes.
//
// The form keeps the mouse captured from the press to the release and feeds
// each move here, so a drag runs inside the ordinary message loop: nothing
// in it waits, and whatever else the program does between messages (an
// update talking to the phone) goes on while the window moves.
//
// Points are in window coordinates: relative to the window's top-left
// corner when the press was seen. A full drag moves the window under the
// mouse, so a point is relative to where the window stands at that move.
#include <optional>
#include <vector>

#include "bitmap/toolkit_bridge.h"
#include "controls/window_areas.h"
#include "controls/window_gravitation.h"
#include "controls/window_moving.h"
#include "controls/window_state.h"
#include "theme/theme_enums.h"

// The outline of a border drag, drawn by XOR on the screen: drawing a frame
// again erases it.
class TDragOutline {
 public:
  // The frames to XOR, in order, so that rect is the one outline shown: the
  // last one (erased) unless empty, then rect unless empty.
  std::vector<TRect> Draw(const TRect& rect);
  const TRect& Drawn() const { return drawn_; }
  const TRect& Requested() const { return requested_; }
  void Clear() { drawn_ = requested_ = {}; }

 private:
  TRect drawn_;      // on the screen now
  TRect requested_;  // asked for last (not drawn while maximized)
};

// What the window stands in, as a drag step needs it.
struct TDragContext {
  TTeWindowState State = kwsNormal;
  TWindowSize MinTrack;
  TWindowSize MaxTrack;  // a 0 limits nothing
  TSnapTargets Targets;
  int ShadowSize = 0;
};

struct TDragStart {
  bool Started = false;         // post WM_ENTERSIZEMOVE
  bool DisableDrawing = false;  // an outline drag: the frame is not painted until it ends
};

struct TDragStep {
  TRect Bounds;             // where the window or its outline goes
  bool MoveWindow = false;  // a full drag: move there, then hit-test and repaint the frame
  bool PaintNow = false;    // after moving, paint what the move uncovered at once
  std::vector<TRect> XorFrames{};  // an outline drag: XOR these on the screen, in order
};

struct TDragFinish {
  bool Ended = false;            // post WM_EXITSIZEMOVE and repaint the frame
  std::vector<TRect> XorFrames{};  // the outline erased
  std::optional<TDragStep> Replay{};  // the window jumps to where the outline was
  bool EnableDrawing = false;
  bool InvalidateForm = false;
};

// The drag mode a form uses: the system's setting (full-window dragging on
// or off) replaces kfdmSystemSettings.
TTeFormDragMode ResolveDragMode(TTeFormDragMode mode, bool systemDragsFullWindows);

class TWindowDrag {
 public:
  // A left press on code at p. Only the caption, the edges and the corners
  // start a drag; a press elsewhere changes nothing.
  TDragStart Start(TteWindowHitTest code, TPoint p, const TTeDragging& dragging);
  // A move with the left button held, bounds the window's bounds now.
  TDragStep Move(TPoint p, const TRect& bounds, const TTeDragging& dragging,
                 const TTeGravitation& gravitation, const TDragContext& context);
  // The left button released at p, bounds the window's bounds now.
  TDragFinish End(TPoint p, const TRect& bounds, const TTeDragging& dragging,
                  const TTeGravitation& gravitation, const TDragContext& context);

  bool Active() const { return active_; }
  bool OutlineMode() const { return outlineMode_; }
  TteWindowHitTest Code() const { return code_; }
  TPoint StartPoint() const { return start_; }
  TPoint LastPoint() const { return last_; }
  const TDragOutline& Outline() const { return outline_; }

 private:
  TDragStep Step(TPoint p, const TRect& bounds, TTeFormDragMode mode, const TTeDragging& dragging,
                 const TTeGravitation& gravitation, const TDragContext& context);
  TRect Resize(TPoint p, TRect b, const TDragContext& context) const;

  bool active_ = false;
  bool outlineMode_ = false;
  bool replaying_ = false;
  TteWindowHitTest code_ = kwhtClient;
  TPoint start_;
  TPoint last_;
  TDragOutline outline_;
};
