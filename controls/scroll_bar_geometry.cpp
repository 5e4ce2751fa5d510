/*
 * Works out the rectangles of a skinned scroll bar's parts from a copied shape and range, and
 * converts between positions and coordinates along the bar. Every rectangle comes from GetBtnSize
 * and GetBackgroundRect. The track lies inside the border, between the buttons. The slider's
 * length comes from the page size and its start from PositionCoordinate, and the two track halves
 * take what is left on either side of it. The hit tests check the same rectangles the getters
 * return.
 */
#include "controls/scroll_bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Positions and sizes round to the nearest integer, halves to even; the
// products are formed in integers and divided in floating point.
int RoundedQuotient(int64_t numerator, int64_t denominator) {
  return static_cast<int>(
      std::nearbyint(static_cast<double>(numerator) / static_cast<double>(denominator)));
}

// Half-open: a point on the right or bottom edge lies outside, so two parts that share an edge
// never both claim it.
bool PtInRect(const TRect& r, TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

}  // namespace

// Example: a bar 121 long with border 0 and thumb 17 has room 121, at least 34, so each button is
// 17; a bar 30 long gets 15 per button.
int TScrollBarGeometry::GetBtnSize() const {
  const int room = Length() - 2 * shape_.BorderWidth;
  // A border wider than half the bar leaves no room at all, not a negative one.
  if (room < 2 * shape_.ThumbSize) return std::max(0, room / 2);
  return shape_.ThumbSize;
}

TRect TScrollBarGeometry::GetBackgroundRect() const {
  const int b = shape_.BorderWidth;
  TRect r{b, b, shape_.Width - b, shape_.Height - b};
  if (shape_.ShowButtons) {
    const int button = GetBtnSize();
    if (Vertical()) {
      r.Top += button;
      r.Bottom -= button;
    } else {
      r.Left += button;
      r.Right -= button;
    }
  }
  return r;
}

TRect TScrollBarGeometry::GetLeftTopBtnRect() const {
  const int b = shape_.BorderWidth;
  const int button = GetBtnSize();
  if (Vertical()) return {b, b, shape_.Width - b, b + button};
  return {b, b, b + button, shape_.Height - b};
}

TRect TScrollBarGeometry::GetRightBottomBtnRect() const {
  const int b = shape_.BorderWidth;
  const int button = GetBtnSize();
  if (Vertical()) return {b, shape_.Height - b - button, shape_.Width - b, shape_.Height - b};
  return {shape_.Width - b - button, b, shape_.Width - b, shape_.Height - b};
}

int TScrollBarGeometry::BackgroundStart() const {
  const TRect r = GetBackgroundRect();
  return Vertical() ? r.Top : r.Left;
}

int TScrollBarGeometry::BackgroundEnd() const {
  const TRect r = GetBackgroundRect();
  return Vertical() ? r.Bottom : r.Right;
}

int TScrollBarGeometry::GetSliderSize() const {
  const int background = BackgroundEnd() - BackgroundStart();
  // Formed in 64 bits, so Max - Min + 1 cannot overflow at the ends of int.
  const int64_t span = int64_t{range_.Max} - range_.Min + 1;
  int size = shape_.ThumbSize;
  if (range_.PageSize > 0) {
    // Example: the default bar has a track of 121 - 34 = 87; with Min 0, Max 100 and PageSize 10,
    // span is 101 and 870 / 101 = 8.6 rounds to 9, raised to the floor (17 / 3) * 2 = 10.
    size = span > 0 ? RoundedQuotient(int64_t{background} * range_.PageSize, span) : background;
    size = std::max(size, (shape_.ThumbSize / 3) * 2);
  }
  return size < background ? size : 0;
}

int TScrollBarGeometry::Range() const {
  // Example: Min 0, Max 100, PageSize 10 gives 91, so the slider stands at 0 through 91; with no
  // page it gives 100.
  return range_.Max - range_.Min - range_.PageSize + (range_.PageSize != 0 ? 1 : 0);
}

int TScrollBarGeometry::Travel() const {
  return BackgroundEnd() - BackgroundStart() - GetSliderSize();
}

int TScrollBarGeometry::PositionCoordinate(int position) const {
  const int start = BackgroundStart();
  const int range = Range();
  // Both tests guard the division below; with no positions to move through, the slider stays at
  // the track's start.
  if (range_.Max - range_.Min - range_.PageSize + 1 <= 0 || range <= 0) return start;
  if (position > range_.Max - range_.PageSize + 1) return start + Travel();
  // Example: with the slider above, Travel is 87 - 10 = 77, and position 50 starts it at 17 +
  // round(50 * 77 / 91) = 17 + 42 = 59.
  return start + RoundedQuotient(int64_t{position - range_.Min} * Travel(), range);
}

int TScrollBarGeometry::CoordinatePosition(int coordinate) const {
  const int travel = Travel();
  const int range = Range();
  int position = 0;
  if (travel != 0 && range > 0) {
    // The inverse of PositionCoordinate: coordinate 59 gives round(42 * 91 / 77 + 0) = round(49.6)
    // = 50, the position it came from.
    position = static_cast<int>(std::nearbyint(
        static_cast<double>(int64_t{coordinate - BackgroundStart()} * range) / travel + range_.Min));
  }
  // The last position the slider can stand at is Min + Range: Max less the
  // page (and one more with a page, as the system's bars count it). A
  // slider dragged to the end so never reports a position beyond Max.
  position = std::max(position, range_.Min);
  return std::min(position, range_.Min + std::max(range, 0));
}

TRect TScrollBarGeometry::AlongBackground(int from, int to) const {
  TRect r = GetBackgroundRect();
  if (Vertical()) {
    r.Top = from;
    r.Bottom = to;
  } else {
    r.Left = from;
    r.Right = to;
  }
  return r;
}

TRect TScrollBarGeometry::GetSliderRect() const {
  const int start = PositionCoordinate(range_.Position);
  return AlongBackground(start, start + GetSliderSize());
}

TRect TScrollBarGeometry::GetLeftTopTrackRect() const {
  // The left-top half ends where the slider starts and the right-bottom half starts where it ends,
  // so the three tile the track; with a slider of size 0 the halves meet.
  return AlongBackground(BackgroundStart(), PositionCoordinate(range_.Position));
}

TRect TScrollBarGeometry::GetRightBottomTrackRect() const {
  return AlongBackground(PositionCoordinate(range_.Position) + GetSliderSize(), BackgroundEnd());
}

bool TScrollBarGeometry::PtInLeftTopBtn(TPoint p) const { return PtInRect(GetLeftTopBtnRect(), p); }
bool TScrollBarGeometry::PtInRightBottomBtn(TPoint p) const {
  return PtInRect(GetRightBottomBtnRect(), p);
}
bool TScrollBarGeometry::PtInSlider(TPoint p) const { return PtInRect(GetSliderRect(), p); }
bool TScrollBarGeometry::PtInLeftTopTrack(TPoint p) const {
  return PtInRect(GetLeftTopTrackRect(), p);
}
bool TScrollBarGeometry::PtInRightBottomTrack(TPoint p) const {
  return PtInRect(GetRightBottomTrackRect(), p);
}

TScrollBarPart TScrollBarGeometry::PartAt(TPoint p) const {
  // The buttons are tested first, and only when shown, because their rectangles overlap the track
  // when they are hidden.
  if (shape_.ShowButtons) {
    if (PtInLeftTopBtn(p)) return TScrollBarPart::LeftTopBtn;
    if (PtInRightBottomBtn(p)) return TScrollBarPart::RightBottomBtn;
  }
  if (PtInSlider(p)) return TScrollBarPart::Slider;
  if (PtInLeftTopTrack(p)) return TScrollBarPart::LeftTopTrack;
  if (PtInRightBottomTrack(p)) return TScrollBarPart::RightBottomTrack;
  return TScrollBarPart::None;
}

int TScrollBarGeometry::Along(TPoint p) const { return Vertical() ? p.Y : p.X; }
