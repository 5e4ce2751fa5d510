#include "controls/window_drag.h"

#include <algorithm>

#include "bitmap/rect_ops.h"

namespace {

bool IsAnyOf(TteWindowHitTest code, std::initializer_list<TteWindowHitTest> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// size within the track sizes; the minimum wins over a smaller maximum.
int TrackSize(int size, int least, int most) {
  if (most > 0) size = std::min(size, most);
  return std::max(size, least);
}

}  // namespace

std::vector<TRect> TDragOutline::Draw(const TRect& rect) {
  std::vector<TRect> frames;
  requested_ = rect;
  if (!te::IsEmpty(drawn_)) frames.push_back(drawn_);
  if (!te::IsEmpty(rect)) frames.push_back(rect);
  drawn_ = rect;
  return frames;
}

TTeFormDragMode ResolveDragMode(TTeFormDragMode mode, bool systemDragsFullWindows) {
  if (mode != kfdmSystemSettings) return mode;
  return systemDragsFullWindows ? kfdmFullDrag : kfdmBorder;
}

TDragStart TWindowDrag::Start(TteWindowHitTest code, TPoint p, const TTeDragging& dragging) {
  if (code < kwhtCaption || code > kwhtBottomRight) return {};
  active_ = true;
  code_ = code;
  start_ = last_ = p;
  outline_.Clear();
  outlineMode_ = dragging.DragMode == kfdmBorder;
  return {.Started = true, .DisableDrawing = outlineMode_};
}

TDragStep TWindowDrag::Move(TPoint p, const TRect& bounds, const TTeDragging& dragging,
                            const TTeGravitation& gravitation, const TDragContext& context) {
  if (!active_) return {.Bounds = bounds};
  return Step(p, bounds, dragging.DragMode, dragging, gravitation, context);
}

TDragFinish TWindowDrag::End(TPoint p, const TRect& bounds, const TTeDragging& dragging,
                             const TTeGravitation& gravitation, const TDragContext& context) {
  if (!active_) return {};
  TDragFinish finish{.Ended = true};
  if (outlineMode_) {
    // Erase the outline, then play the last move again as a full drag: the
    // window jumps to where the outline was.
    if (context.State != kwsMaximized) finish.XorFrames = outline_.Draw({});
    replaying_ = true;
    finish.Replay = Step(p, bounds, kfdmFullDrag, dragging, gravitation, context);
    replaying_ = false;
    outlineMode_ = false;
    finish.EnableDrawing = true;
    finish.InvalidateForm = true;
  }
  active_ = false;
  code_ = kwhtClient;
  return finish;
}

TDragStep TWindowDrag::Step(TPoint p, const TRect& bounds, TTeFormDragMode mode,
                            const TTeDragging& dragging, const TTeGravitation& gravitation,
                            const TDragContext& context) {
  TDragStep step{.Bounds = bounds};
  if (code_ == kwhtCaption) {
    if (dragging.Moveable && context.State != kwsMaximized) {
      step.Bounds = ApplyGravitation(te::Offset(bounds, p.X - start_.X, p.Y - start_.Y), gravitation,
                                     context.Targets, context.ShadowSize);
    }
  } else if (dragging.Sizeable && context.State == kwsNormal) {
    step.Bounds = Resize(p, bounds, context);
  }
  if (mode == kfdmBorder) {
    if (context.State != kwsMaximized) step.XorFrames = outline_.Draw(step.Bounds);
  } else {
    step.MoveWindow = true;
    // The replay of an outline drag leaves painting to the ordinary loop:
    // the form repaints everything once the drag has ended.
    step.PaintNow = !replaying_;
  }
  last_ = p;
  return step;
}

// The left and top edges carry the window's origin, which a full drag moves
// under the mouse: they take the offset from the start point. The right and
// bottom edges leave the origin where it is, so in a full drag the mouse
// moves on from the last point; an outline drag leaves the window still and
// measures every edge from the start. Each edge stops where the window
// would leave its track sizes; the opposite edge stays.
TRect TWindowDrag::Resize(TPoint p, TRect b, const TDragContext& context) const {
  const TWindowSize least = context.MinTrack;
  const TWindowSize most = context.MaxTrack;
  const TPoint from = outlineMode_ ? start_ : last_;
  if (IsAnyOf(code_, {kwhtTop, kwhtTopLeft, kwhtTopRight})) {
    b.Top = b.Bottom - TrackSize(b.Bottom - (b.Top + p.Y - start_.Y), least.Height, most.Height);
  }
  if (IsAnyOf(code_, {kwhtBottom, kwhtBottomLeft, kwhtBottomRight})) {
    b.Bottom = b.Top + TrackSize(b.Bottom + p.Y - from.Y - b.Top, least.Height, most.Height);
  }
  if (IsAnyOf(code_, {kwhtLeft, kwhtTopLeft, kwhtBottomLeft})) {
    b.Left = b.Right - TrackSize(b.Right - (b.Left + p.X - start_.X), least.Width, most.Width);
  }
  if (IsAnyOf(code_, {kwhtRight, kwhtTopRight, kwhtBottomRight})) {
    b.Right = b.Left + TrackSize(b.Right + p.X - from.X - b.Left, least.Width, most.Width);
  }
  return b;
}
