// Drawing of TSeBitmapObject (a nine-part box, or one picture when it has no
// margins) and of the buttons built on it, whose picture follows the state.
#include "skin/skin_draw_util.h"
#include "skin/skin_link_draw.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

namespace {

// Where a nine-part box goes, relative to the object.
TRect Frame(TscTileStyle style, int w, int h, int lw, int lh) {
  // Centred placements use integer halves: an object 100 wide and a picture 40 wide put the box
  // from 30 to 70. The vertical forms keep the full height, the horizontal ones the full width,
  // and any other style fills the object.
  switch (style) {
    case tsCenter: return {(w - lw) / 2, (h - lh) / 2, (w - lw) / 2 + lw, (h - lh) / 2 + lh};
    case tsVertCenterStretch:
    case tsVertCenterTile: return {(w - lw) / 2, 0, (w - lw) / 2 + lw, h};
    case tsHorzCenterStretch:
    case tsHorzCenterTile: return {0, (h - lh) / 2, w, (h - lh) / 2 + lh};
    default: return {0, 0, w, h};
  }
}

}  // namespace

// When the object is invisible, has no picture or has no area, nothing is drawn, not even text or
// children. With all four margins zero the picture is drawn whole; otherwise it is cut into nine
// parts.
void TSeBitmapObject::DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                               const TSeDrawState& imposed) {
  if (!Visible || !Assigned(look.Picture) || Width() <= 0 || Height() <= 0) return;
  if (MarginLeft == 0 && MarginTop == 0 && MarginRight == 0 && MarginBottom == 0) {
    DrawPlain(canvas, clip, look, imposed);
  } else {
    DrawNinePart(canvas, clip, look, imposed);
  }
}

// d is relative to the object; adding Left and Top moves it onto the canvas, and the object's
// bounds rect goes to DrawLinkPiece with it.
void TSeBitmapObject::DrawRect(TteBitmap& canvas, const TteBitmapLink& picture, const TRect& s, bool keyed,
                               TscTileStyle style, const TRect& d) {
  DrawLinkPiece(canvas, *picture.Image, s, keyed, style, Offset(d, Left(), Top()), GetBoundsRect());
}

// Source rects come from the link rect l and destinations from the frame f, both cut by the same
// margins. Example: link 0,0,30,30, margins 5 and a stretched object 100 by 60. The centre
// 5,5,25,25 fills 5,5,95,55 and the top edge 5,0,25,5 fills 5,0,95,5. The 5 by 5 corners land at
// 0,0, 95,0, 0,55 and 95,55.
void TSeBitmapObject::DrawNinePart(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                                   const TSeDrawState& imposed) {
  const TteBitmapLink& link = *look.Picture;
  const TRect l = ClampRect(link.Rect());
  const TRect f = Frame(TileStyle, Width(), Height(), RectWidth(l), RectHeight(l));
  const int ml = ClampCoordinate(MarginLeft), mt = ClampCoordinate(MarginTop);
  const int mr = ClampCoordinate(MarginRight), mb = ClampCoordinate(MarginBottom);
  // The centre uses the object's TileStyle and the link's Masked flag. The edges below use
  // BorderTileStyle and MaskedBorder, and the corners use MaskedAngles.
  DrawRect(canvas, link, {l.Left + ml, l.Top + mt, l.Right - mr, l.Bottom - mb}, link.Masked, TileStyle,
           {f.Left + ml, f.Top + mt, f.Right - mr, f.Bottom - mb});
  const struct {
    TRect s, d;
  } edges[] = {
      {{l.Left + ml, l.Top, l.Right - mr, l.Top + mt}, {f.Left + ml, f.Top, f.Right - mr, f.Top + mt}},
      {{l.Left + ml, l.Bottom - mb, l.Right - mr, l.Bottom}, {f.Left + ml, f.Bottom - mb, f.Right - mr, f.Bottom}},
      {{l.Left, l.Top + mt, l.Left + ml, l.Bottom - mb}, {f.Left, f.Top + mt, f.Left + ml, f.Bottom - mb}},
      {{l.Right - mr, l.Top + mt, l.Right, l.Bottom - mb}, {f.Right - mr, f.Top + mt, f.Right, f.Bottom - mb}},
  };
  for (const auto& e : edges) DrawRect(canvas, link, e.s, link.MaskedBorder, BorderTileStyle, e.d);
  const struct {
    TRect s;
    int x, y;
  } corners[] = {
      {{l.Left, l.Top, l.Left + ml, l.Top + mt}, f.Left, f.Top},
      {{l.Right - mr, l.Top, l.Right, l.Top + mt}, f.Right - mr, f.Top},
      {{l.Left, l.Bottom - mb, l.Left + ml, l.Bottom}, f.Left, f.Bottom - mb},
      {{l.Right - mr, l.Bottom - mb, l.Right, l.Bottom}, f.Right - mr, f.Bottom - mb},
  };
  // Corners are drawn at their own size, positioned directly in canvas coordinates rather than
  // through DrawRect, and after the edges so they lie on top.
  for (const auto& c : corners)
    DrawLinkCorner(canvas, *link.Image, c.s, link.MaskedAngles, Left() + c.x, Top() + c.y);
  DrawObjectText(canvas, look);
  Aligning();
  DrawChild(canvas, clip, imposed);
}

void TSeBitmapObject::DrawPlain(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                                const TSeDrawState& imposed) {
  if (look.Color == clNone) {
    // No picture: the object draws as a plain skin object (fill, text and
    // children once).
    TSeSkinObject::DrawLook(canvas, clip, look, imposed);
    return;
  }
  const TteBitmapLink& link = *look.Picture;
  const TteBitmap& image = *link.Image;
  const bool keyed = link.Masked;
  const TRect l = ClampRect(link.Rect());
  const TRect b = GetBoundsRect();
  const int lw = RectWidth(l), lh = RectHeight(l);
  // A TileStyle not listed here places no picture, but the text and children are still drawn.
  switch (TileStyle) {
    case tsTile: TileOnto(canvas, image, b, l, clip, keyed); break;
    case tsStretch: image.DrawKeyed(canvas, b, l, keyed); break;
    case tsCenter: {
      // Centred at its own size: bounds left 10, width 100 and picture width 40 give x = 10 + 30 =
      // 40.
      const int x = b.Left + (Width() - lw) / 2, y = b.Top + (Height() - lh) / 2;
      image.DrawKeyed(canvas, {x, y, x + lw, y + lh}, l, keyed);
      break;
    }
    case tsVertCenterStretch:
    case tsVertCenterTile: {
      const int x = b.Left + (Width() - lw) / 2;
      const TRect column{x, b.Top, x + lw, b.Bottom};
      if (TileStyle == tsVertCenterTile) TileOnto(canvas, image, column, l, TRect{}, keyed);
      else image.DrawKeyed(canvas, column, l, keyed);
      break;
    }
    case tsHorzCenterStretch:
    case tsHorzCenterTile: {
      const int y = b.Top + (Height() - lh) / 2;
      const TRect row{b.Left, y, b.Right, y + lh};
      if (TileStyle == tsHorzCenterTile) TileOnto(canvas, image, row, l, TRect{}, keyed);
      else image.DrawKeyed(canvas, row, l, keyed);
      break;
    }
  }
  DrawObjectText(canvas, look);
  Aligning();
  DrawChild(canvas, clip, imposed);
}

// --- state-dependent pictures -------------------------------------------------------

void TSeSystemButton::DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) {
  const TSeState state = StateIn(imposed);
  const bool active = ActiveIn(imposed);
  // The system menu button draws its look, then the window's system icon over it at the object's
  // top-left corner.
  if (Action == sbaSysMenu) {
    DrawLook(canvas, clip, Dressed(LookFor(state, active), imposed), imposed);
    if (Visible && Width() > 0 && Height() > 0) DrawSkinSystemIcon(canvas, ParentControl, Left(), Top());
    return;
  }
  // The children draw disabled in an inactive window, hot or pressed with
  // the button.
  TSeDrawState children = imposed.ForChildren();
  if (!active) {
    children.State = ssDisabled;
    DrawLook(canvas, clip, Dressed(LookFor(state, false), imposed), children);
    return;
  }
  // A press state given in imposed overrides the button's own. 0 is neither hot nor pressed and
  // draws the active look, with imposed passed on unchanged.
  const std::uint8_t press = imposed.ButtonState.value_or(ButtonState);
  if (press == 0) {
    DrawLook(canvas, clip, Dressed(LookFor(state, true), imposed), imposed);
    return;
  }
  // Hot or pressed: drawn as in an inactive window, with that picture in
  // place of the plain one.
  const bool hot = press == 1;
  // Only 1 counts as hot; any other nonzero value is pressed.
  const TSeLink& picture = hot ? BitmapHot : BitmapPressed;
  TSeLook look = Dressed(LookFor(state, false), imposed);
  // The hot or pressed picture replaces the look's picture only when that picture is the plain
  // Bitmap and the link is assigned. A look with another picture keeps it.
  if (look.Picture == Bitmap.get() && Assigned(picture)) look.Picture = picture.get();
  children.State = hot ? ssHot : ssPressed;
  children.Active = false;
  DrawLook(canvas, clip, look, children);
}

// Returns the link for the state when that state has one assigned; otherwise nullptr, with no
// fallback to another state's link.
const TteBitmapLink* ButtonPicture(TSeState state, const TSeLink& focused, const TSeLink& hot,
                                   const TSeLink& disabled, const TSeLink& pressed) {
  if (state == ssFocused && Assigned(focused)) return focused.get();
  if (state == ssHot && Assigned(hot)) return hot.get();
  if (state == ssDisabled && Assigned(disabled)) return disabled.get();
  if (state == ssPressed && Assigned(pressed)) return pressed.get();
  return nullptr;
}
