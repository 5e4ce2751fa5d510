#pragma once
// Where the parts of a skinned scroll bar lie: the two arrow buttons at the
// ends, the background (track) between them, the slider on the track, and
// the track's two halves on either side of the slider; and the conversions
// between a position in the range and a coordinate along the bar.
//
// Coordinates are the bar's own, (0, 0) at its top-left corner. "Along" is
// y for a vertical bar and x for a horizontal one; "start" and "end" are
// the top and bottom or the left and right.
#include "bitmap/toolkit_bridge.h"

enum TTeScrollOrientation { ksoHorizontal, ksoVertical };

// The bar's size and look.
struct TScrollBarShape {
  int Width = 121;
  int Height = 17;
  TTeScrollOrientation Orientation = ksoHorizontal;
  int BorderWidth = 0;     // inset of every part from the bar's edges
  bool ShowButtons = true;
  int ThumbSize = 17;      // the system's scroll-thumb size (SM_CYVTHUMB)
};

// The range the bar shows and where in it the bar stands.
struct TScrollBarRange {
  int Min = 0;
  int Max = 100;
  int PageSize = 0;  // the visible part of the range; 0 gives a slider of fixed size
  int Position = 0;
};

// What a point of the bar lies on.
enum class TScrollBarPart { None, LeftTopBtn, RightBottomBtn, Slider, LeftTopTrack, RightBottomTrack };

class TScrollBarGeometry {
 public:
  TScrollBarGeometry(const TScrollBarShape& shape, const TScrollBarRange& range)
      : shape_(shape), range_(range) {}

  // The length of each arrow button: the thumb size, or half the room when
  // the bar is too short for two.
  int GetBtnSize() const;
  TRect GetLeftTopBtnRect() const;
  TRect GetRightBottomBtnRect() const;
  // The track: the bar inside its border, less the buttons when shown.
  TRect GetBackgroundRect() const;
  // The slider's length along the track; 0 when it would fill the track
  // (then there is nothing to drag and it is not drawn).
  int GetSliderSize() const;
  TRect GetSliderRect() const;
  TRect GetLeftTopTrackRect() const;
  TRect GetRightBottomTrackRect() const;

  // The positions the slider can stand at beyond Min, and the pixels it can
  // travel.
  int Range() const;
  int Travel() const;
  // Where along the bar the slider starts for position.
  int PositionCoordinate(int position) const;
  // The position for a slider starting at coordinate along the bar, within
  // the positions the slider can reach.
  int CoordinatePosition(int coordinate) const;

  bool PtInLeftTopBtn(TPoint p) const;
  bool PtInRightBottomBtn(TPoint p) const;
  bool PtInSlider(TPoint p) const;
  bool PtInLeftTopTrack(TPoint p) const;
  bool PtInRightBottomTrack(TPoint p) const;
  // The part under p; the buttons count only when shown.
  TScrollBarPart PartAt(TPoint p) const;

  // p's coordinate along the bar.
  int Along(TPoint p) const;
  int BackgroundStart() const;
  int BackgroundEnd() const;

 private:
  bool Vertical() const { return shape_.Orientation == ksoVertical; }
  int Length() const { return Vertical() ? shape_.Height : shape_.Width; }
  // The background with its extent along the bar replaced by [from, to).
  TRect AlongBackground(int from, int to) const;

  TScrollBarShape shape_;
  TScrollBarRange range_;
};
