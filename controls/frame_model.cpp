/*
 * Applies the form's rules over a frame geometry and supplies the geometry used without a theme.
 * TFrameModel answers client area and caption button rectangles by asking its geometry, after its
 * own filters: a disabled non-client area makes the whole window client, and a button is asked for
 * only when the state gives the icon a class and the icon is on. TFallbackGeometry lays out a
 * classic frame from TFrameMetrics, and its HitTest calls back into the model, so the same filters
 * decide what a point hits.
 */
#include "controls/frame_model.h"

#include <algorithm>
#include <optional>

namespace {

// Half-open: the right and bottom edges lie outside, so an empty rectangle never contains a point.
bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

bool HasNoCaption(TTeBorderStyle style) { return style == kbsNone || style == kbsBorder; }

// The hit code of an icon's caption button, whichever class the state
// gives it.
TteWindowHitTest CaptionButtonHit(TTeBorderIcon icon) {
  switch (icon) {
    case kbiClose: return kwhtCloseButton;
    case kbiSystemMenu: return kwhtSysMenu;
    case kbiMinimize: return kwhtMinButton;
    case kbiMaximize: return kwhtMaxButton;
    case kbiHelp: return kwhtHelpButton;
    case kbiRollup: return kwhtRollButton;
    case kbiTray: return kwhtTrayButton;
    case kbiTop:
    case kbiCustom: break;
  }
  // kbiTop and kbiCustom have no caption button, so they fall through to kwhtClient.
  return kwhtClient;
}

}  // namespace

// --- the form's rules -----------------------------------------------------------

TRect TFrameModel::ClientBounds() const {
  if (facts_.DisabledNCArea) return Window();
  return geometry_.ClientRect(facts_);
}

TRect TFrameModel::CaptionButtonRect(TTeBorderIcon icon) const {
  const std::optional<TteWindowButtonClass> button = CaptionButtonClass(icon, facts_.State);
  if (!button || !facts_.Icons.Contains(icon)) return {};
  return geometry_.ButtonRect(facts_, icon, *button);
}

// --- the look without a theme ---------------------------------------------------

TRect TFallbackGeometry::ClientRect(const TFrameFacts& facts) const {
  TRect r{0, 0, facts.Width, facts.Height};
  if (HasNoCaption(facts.Style)) return r;
  const int frame = metrics_.FrameWidth;
  r = {r.Left + frame, r.Top + frame, r.Right - frame, r.Bottom - frame};
  // With the default metrics a 300x200 standard window gives {4, 23, 296, 196}: 4 pixels of frame
  // each side, then 19 of caption below the top border.
  r.Top += facts.Style == kbsToolWindow ? metrics_.SmallCaptionHeight : metrics_.CaptionHeight;
  return r;
}

TRect TFallbackGeometry::ButtonRect(const TFrameFacts& facts, TTeBorderIcon icon, TteWindowButtonClass button) const {
  const TteWindowButtons shown = WindowButtons(facts.Style, facts.Icons, facts.State);
  if (!shown.Contains(button)) return {};
  const TRect client = ClientRect(facts);
  const int frame = metrics_.FrameWidth;
  // The button side is the caption band less a 1-pixel margin above and below: with the defaults,
  // 23 - 4 - 2 = 17. Clamped at zero so a captionless frame gives empty rectangles, not inverted
  // ones.
  const int size = std::max(client.Top - frame - 2, 0);
  const int top = frame + 1;
  if (icon == kbiSystemMenu) return {client.Left + 1, top, client.Left + 1 + size, top + size};
  // A fixed right-to-left order. A button takes a slot only when its class is shown and its icon
  // is on, so absent buttons leave no gap.
  static constexpr TTeBorderIcon kFromRight[] = {kbiClose, kbiMaximize, kbiMinimize, kbiRollup, kbiTray, kbiHelp};
  int right = client.Right - 2;
  for (const TTeBorderIcon each : kFromRight) {
    const std::optional<TteWindowButtonClass> c = CaptionButtonClass(each, facts.State);
    if (!c || !shown.Contains(*c) || !facts.Icons.Contains(each)) continue;
    if (each == icon) return {right - size, top, right, top + size};
    // Each placed button moves the next left by its size plus 2: with the default size close ends
    // at Right - 2 and maximize at Right - 21.
    right -= size + 2;
  }
  return {};
}

TteWindowHitTest TFallbackGeometry::HitTest(const TFrameModel& frame, TPoint p) const {
  const TFrameFacts& facts = frame.Facts();
  // Buttons are tested first, so they win over the caption and borders they sit in. An absent
  // button's rectangle is empty and never matches.
  for (const TTeBorderIcon icon : kCaptionButtonOrder) {
    const std::optional<TteWindowButtonClass> button = CaptionButtonClass(icon, facts.State);
    if (button && Contains(frame.CaptionButtonRect(icon), p)) return CaptionButtonHit(icon);
  }
  const TRect client = frame.ClientBounds();
  const bool inClient = Contains(client, p);
  // Sizing edges exist only for a normal window with some border. With DisabledNCArea the client
  // area is the whole window, so inClient is true and no edge is found.
  if (facts.State == kwsNormal && !inClient && facts.Style != kbsNone) {
    constexpr int kCorner = 20;
    const bool left = p.X < client.Left, right = p.X >= client.Right;
    // Top is measured against the frame width, not client.Top, because the caption band lies
    // between the top border and the client area.
    const bool top = p.Y < metrics_.FrameWidth, bottom = p.Y >= client.Bottom;
    const bool nearLeft = p.X < kCorner, nearRight = p.X >= facts.Width - kCorner;
    // A point within 20 pixels of a corner along either edge counts as that corner: in a 300x200
    // window, (2, 15) is left of the client area and near the top, so kwhtTopLeft.
    const bool nearTop = p.Y < kCorner, nearBottom = p.Y >= facts.Height - kCorner;
    if ((top && nearLeft) || (left && nearTop)) return kwhtTopLeft;
    if ((top && nearRight) || (right && nearTop)) return kwhtTopRight;
    if ((bottom && nearLeft) || (left && nearBottom)) return kwhtBottomLeft;
    if ((bottom && nearRight) || (right && nearBottom)) return kwhtBottomRight;
    if (left) return kwhtLeft;
    if (right) return kwhtRight;
    if (top) return kwhtTop;
    if (bottom) return kwhtBottom;
  }
  // Anything else above the client area is caption; every remaining point, such as a side border
  // outside the sizing case, reports client.
  if (p.Y < client.Top && !inClient) return kwhtCaption;
  return kwhtClient;
}
