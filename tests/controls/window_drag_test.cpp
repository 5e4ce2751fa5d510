/*
 * Drives TWindowDrag through press, move and release the way a form would, and checks where the
 * window ends up, what stays drawn on screen, and what each drag event tells the form to do.
 * DraggedWindow turns screen points into window-relative ones against its current bounds, applies
 * each returned step to those bounds, and keeps the XOR outlines as a list that every drawn frame
 * toggles. One table of drags is replayed in full-drag and outline mode, so both modes must reach
 * the same rectangles; further tests cover state and settings, the event flags, the outline and
 * the drag-mode choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/window_drag.h"
#include "tests/controls/rect_text.h"

namespace {

// A window on a 1024 x 768 screen with a 40-pixel task bar, moved as the
// form moves it, and the screen's XOR outlines. The mouse is given in
// screen coordinates and reaches the drag, as the form passes it on,
// relative to where the window stands at that moment.
class DraggedWindow {
 public:
  // These limits match Desktop() in window_areas_test.cpp: 140 x 28 at least, the primary work
  // area of 1024 x 728 at most.
  explicit DraggedWindow(TRect bounds) : bounds_(bounds) {
    context.MinTrack = {140, 28};
    context.MaxTrack = {1024, 728};
    context.Targets.Parent = {0, 0, 1024, 728};
  }

  TDragStart Press(TteWindowHitTest code, TPoint screen) {
    return drag.Start(code, InWindow(screen), dragging);
  }
  TDragStep MoveTo(TPoint screen) {
    // bounds_ is the rectangle before this move; the window changes only if the step says
    // MoveWindow.
    TDragStep step = drag.Move(InWindow(screen), bounds_, dragging, gravitation, context);
    Apply(step);
    return step;
  }
  TDragFinish Release(TPoint screen) {
    // The finish's own frames are toggled first, then any replayed step moves the window and
    // toggles its frames; in an outline drag this replay is the only place the window moves.
    TDragFinish finish = drag.End(InWindow(screen), bounds_, dragging, gravitation, context);
    Xor(finish.XorFrames);
    if (finish.Replay) Apply(*finish.Replay);
    return finish;
  }

  const TRect& Bounds() const { return bounds_; }
  // The outlines left on the screen.
  const std::vector<TRect>& Outlines() const { return outlines_; }

  // Public so tests can set drag mode, permissions and window state before pressing.
  TWindowDrag drag;
  TTeDragging dragging;
  TTeGravitation gravitation;
  TDragContext context;

 private:
  // Measured from bounds_ as it stands now: on kStart the press (300, 160) becomes (100, 10), and
  // after a full-drag move the same screen point maps relative to the new position.
  TPoint InWindow(TPoint screen) const { return {screen.X - bounds_.Left, screen.Y - bounds_.Top}; }
  void Apply(const TDragStep& step) {
    if (step.MoveWindow) bounds_ = step.Bounds;
    Xor(step.XorFrames);
  }
  // Drawing a frame that is on the screen erases it.
  void Xor(const std::vector<TRect>& frames) {
    // An outline left drawn stays in the list, which lets tests check that a drag leaves none
    // behind.
    for (const TRect& f : frames) {
      auto on = std::find(outlines_.begin(), outlines_.end(), f);
      if (on != outlines_.end()) {
        outlines_.erase(on);
      } else {
        outlines_.push_back(f);
      }
    }
  }

  TRect bounds_;
  std::vector<TRect> outlines_;
};

// The program's window, 400 x 300 at (200, 150); its caption is the top
// 24 pixels, its borders 4.
const TRect kStart{200, 150, 600, 450};

struct Drag {
  std::string what;
  TteWindowHitTest code;
  TPoint press;
  std::vector<TPoint> moves;  // the last one is where the button is released
  TRect result;
};

void Play(DraggedWindow& window, const Drag& d) {
  window.Press(d.code, d.press);
  for (const TPoint& p : d.moves) window.MoveTo(p);
  // With no moves the button is released where it was pressed.
  window.Release(d.moves.empty() ? d.press : d.moves.back());
}

// Drags that the program's window follows, in a full drag and in an outline
// drag alike.
const std::vector<Drag> kDrags = {
    {"caption", kwhtCaption, {300, 160}, {{350, 200}, {400, 260}}, {300, 250, 700, 550}},
    {"caption to within 19 pixels of the left: snaps", kwhtCaption, {300, 160}, {{115, 165}},
     {0, 155, 400, 455}},
    {"caption to 20 pixels from the left: does not", kwhtCaption, {300, 160}, {{120, 165}},
     {20, 155, 420, 455}},
    {"caption snapped, then pulled away", kwhtCaption, {300, 160}, {{110, 160}, {150, 160}},
     {50, 150, 450, 450}},
    {"caption into the bottom-right corner above the task bar", kwhtCaption, {300, 160},
     {{720, 450}}, {624, 428, 1024, 728}},
    {"left edge", kwhtLeft, {201, 300}, {{150, 300}}, {149, 150, 600, 450}},
    {"left edge stops at the minimum width", kwhtLeft, {201, 300}, {{560, 300}},
     {460, 150, 600, 450}},
    {"left edge stops at the maximum width", kwhtLeft, {201, 300}, {{-800, 300}},
     {-424, 150, 600, 450}},
    {"top edge stops at the frame's height", kwhtTop, {400, 151}, {{400, 600}},
     {200, 422, 600, 450}},
    {"right edge", kwhtRight, {598, 300}, {{650, 300}, {700, 300}}, {200, 150, 702, 450}},
    {"right edge stops at the minimum width", kwhtRight, {598, 300}, {{250, 300}},
     {200, 150, 340, 450}},
    {"right edge stops at the maximum width", kwhtRight, {598, 300}, {{1500, 300}},
     {200, 150, 1224, 450}},
    {"bottom edge", kwhtBottom, {400, 448}, {{400, 500}}, {200, 150, 600, 502}},
    {"bottom edge stops at the work area's height", kwhtBottom, {400, 448}, {{400, 1500}},
     {200, 150, 600, 878}},
    {"top-left corner", kwhtTopLeft, {201, 151}, {{101, 101}}, {100, 100, 600, 450}},
    {"top-right corner", kwhtTopRight, {598, 151}, {{648, 101}}, {200, 100, 650, 450}},
    {"bottom-left corner", kwhtBottomLeft, {201, 448}, {{151, 498}}, {150, 150, 600, 500}},
    {"bottom-right corner", kwhtBottomRight, {598, 448}, {{648, 518}}, {200, 150, 650, 520}},
    {"a border without an edge", kwhtBorder, {300, 151}, {{350, 200}}, kStart},
    {"the client area", kwhtClient, {300, 200}, {{350, 250}}, kStart},
    {"a caption button", kwhtCloseButton, {590, 160}, {{500, 250}}, kStart},
};

}  // namespace

TEST(WindowDrag, AFullDragMovesAndSizesTheWindowAsTheMouseGoes) {
  // Caption drags shift by the mouse's travel: (300, 160) to (115, 165) puts Left at 15, within 19
  // of the edge, so it snaps to 0. Toward the corner, (720, 450) would give 620, 440, 1020, 740;
  // the bottom snaps to the work area's 728 and the right to 1024. Edge drags clamp from the fixed
  // edge: the left edge pulled to 560 would leave 41 pixels, so Left becomes 600 - 140 = 460.
  for (const Drag& d : kDrags) {
    DraggedWindow window(kStart);
    Play(window, d);
    EXPECT_EQ(Text(window.Bounds()), Text(d.result)) << d.what;
  }
}

TEST(WindowDrag, AnOutlineDragPutsTheWindowWhereTheOutlineWasAndLeavesNoOutline) {
  for (const Drag& d : kDrags) {
    DraggedWindow window(kStart);
    window.dragging.DragMode = kfdmBorder;
    window.Press(d.code, d.press);
    for (const TPoint& p : d.moves) {
      window.MoveTo(p);
      EXPECT_EQ(Text(window.Bounds()), Text(kStart)) << d.what << ": the window waits";
      // Border, client and caption-button presses start no drag, so outlines are checked only
      // while one is active; then exactly one stands, the one the drag reports as drawn.
      if (window.drag.Active()) {
        ASSERT_EQ(window.Outlines().size(), 1u) << d.what;
        EXPECT_EQ(Text(window.Outlines()[0]), Text(window.drag.Outline().Drawn())) << d.what;
      }
    }
    if (window.drag.Active()) {
      // Before release the outline already shows the final rectangle, which the release then gives
      // the window.
      EXPECT_EQ(Text(window.Outlines()[0]), Text(d.result)) << d.what;
    }
    // Every kDrags entry has at least one move, which back() relies on.
    window.Release(d.moves.back());
    EXPECT_EQ(Text(window.Bounds()), Text(d.result)) << d.what;
    EXPECT_TRUE(window.Outlines().empty()) << d.what;
  }
}

TEST(WindowDrag, StateAndSettingsDecideWhatADragMayChange) {
  // The move shifts by (50, 40); the size drag grows the bottom-right corner by (50, 70).
  const Drag move{"", kwhtCaption, {300, 160}, {{350, 200}}, {250, 190, 650, 490}};
  const Drag size{"", kwhtBottomRight, {598, 448}, {{648, 518}}, {200, 150, 650, 520}};
  struct Case {
    std::string what;
    TTeWindowState state;
    bool moveable;
    bool sizeable;
    bool moves;
    bool sizes;
  };
  const std::vector<Case> cases = {
      {"normal", kwsNormal, true, true, true, true},
      {"maximized: neither", kwsMaximized, true, true, false, false},
      {"rolled up: moves only", kwsRollup, true, true, true, false},
      {"minimized: moves only", kwsMinimized, true, true, true, false},
      {"not moveable", kwsNormal, false, true, false, true},
      {"not sizeable", kwsNormal, true, false, true, false},
  };
  // Each case runs in both modes with both drags, 24 windows in all; a refused drag must leave
  // kStart and no outline behind.
  for (const TTeFormDragMode mode : {kfdmFullDrag, kfdmBorder}) {
    for (const Case& c : cases) {
      for (const auto& [drag, allowed] : {std::pair{move, c.moves}, std::pair{size, c.sizes}}) {
        DraggedWindow window(kStart);
        window.dragging.DragMode = mode;
        window.dragging.Moveable = c.moveable;
        window.dragging.Sizeable = c.sizeable;
        window.context.State = c.state;
        Play(window, drag);
        EXPECT_EQ(Text(window.Bounds()), Text(allowed ? drag.result : kStart))
            << c.what << (drag.code == kwhtCaption ? ", moving" : ", sizing") << ", mode " << mode;
        EXPECT_TRUE(window.Outlines().empty()) << c.what;
      }
    }
  }
}

TEST(WindowDrag, EachDragEventSaysWhatTheFormMustDo) {
  DraggedWindow full(kStart);
  // A full drag moves the window on every step, so it needs no drawing lock and no outline.
  const TDragStart start = full.Press(kwhtCaption, {300, 160});
  EXPECT_TRUE(start.Started);
  EXPECT_FALSE(start.DisableDrawing);
  const TDragStep step = full.MoveTo({310, 170});
  EXPECT_TRUE(step.MoveWindow);
  EXPECT_TRUE(step.PaintNow) << "a full drag paints what each move uncovers at once";
  EXPECT_TRUE(step.XorFrames.empty());
  // Nothing is replayed, since every step already moved the window.
  const TDragFinish finish = full.Release({310, 170});
  EXPECT_TRUE(finish.Ended);
  EXPECT_FALSE(finish.Replay.has_value());
  EXPECT_FALSE(finish.EnableDrawing);
  EXPECT_FALSE(full.drag.Active());
  EXPECT_FALSE(full.Release({310, 170}).Ended) << "a second release ends nothing";
  EXPECT_FALSE(full.MoveTo({400, 400}).MoveWindow) << "a move after the release moves nothing";

  DraggedWindow outline(kStart);
  outline.dragging.DragMode = kfdmBorder;
  // An outline drag locks drawing at the press and unlocks it, with a repaint of the whole form,
  // only at the finish.
  const TDragStart outlineStart = outline.Press(kwhtCaption, {300, 160});
  EXPECT_TRUE(outlineStart.DisableDrawing);
  EXPECT_TRUE(outline.drag.OutlineMode());
  const TDragStep outlineStep = outline.MoveTo({310, 170});
  EXPECT_FALSE(outlineStep.MoveWindow);
  // Requested is kStart shifted by the move's (10, 10).
  EXPECT_EQ(Text(outline.drag.Outline().Requested()), Text({210, 160, 610, 460}));
  const TDragFinish outlineFinish = outline.Release({310, 170});
  ASSERT_TRUE(outlineFinish.Replay.has_value());
  EXPECT_TRUE(outlineFinish.Replay->MoveWindow);
  EXPECT_FALSE(outlineFinish.Replay->PaintNow) << "the form repaints once, after the drag";
  EXPECT_TRUE(outlineFinish.EnableDrawing);
  EXPECT_TRUE(outlineFinish.InvalidateForm);
  EXPECT_FALSE(outline.drag.OutlineMode());

  // A press on the maximize button starts no drag.
  EXPECT_FALSE(DraggedWindow(kStart).Press(kwhtMaxButton, {560, 160}).Started);
}

TEST(WindowDrag, AnOutlineIsErasedByDrawingItAgain) {
  TDragOutline outline;
  const TRect a{0, 0, 10, 10};
  const TRect b{5, 5, 20, 20};
  // Draw returns the frames to XOR: the old outline to erase, then the new one. An empty rectangle
  // erases without drawing, so a second empty Draw returns nothing.
  EXPECT_EQ(outline.Draw(a), (std::vector<TRect>{a}));
  EXPECT_EQ(outline.Draw(b), (std::vector<TRect>{a, b}));
  EXPECT_EQ(outline.Drawn(), b);
  EXPECT_EQ(outline.Draw({}), (std::vector<TRect>{b}));
  EXPECT_EQ(outline.Draw({}), (std::vector<TRect>{}));
  EXPECT_EQ(outline.Drawn(), TRect{});
}

TEST(WindowDrag, TheSystemSettingChoosesBetweenFullAndOutlineDrag) {
  // kfdmSystemSettings follows the flag; an explicit mode ignores it.
  EXPECT_EQ(ResolveDragMode(kfdmSystemSettings, true), kfdmFullDrag);
  EXPECT_EQ(ResolveDragMode(kfdmSystemSettings, false), kfdmBorder);
  EXPECT_EQ(ResolveDragMode(kfdmBorder, true), kfdmBorder);
  EXPECT_EQ(ResolveDragMode(kfdmFullDrag, false), kfdmFullDrag);
}
