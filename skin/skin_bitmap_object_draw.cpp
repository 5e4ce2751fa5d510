// Drawing of TSeBitmapObject (a nine-part box, or one picture when it has no
// margins) and of the buttons built on it, whose picture follows the state.
#include <optional>

#include "skin/skin_draw_util.h"
#include "skin/skin_link_draw.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

namespace {

// Where a nine-part box goes, relative to the object.
TRect Frame(TscTileStyle style, int w, int h, int lw, int lh) {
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

void TSeBitmapObject::Draw(TteBitmap& canvas, const TRect& clip) {
  if (!Visible || !Assigned(Bitmap) || Width() <= 0 || Height() <= 0) return;
  if (MarginLeft == 0 && MarginTop == 0 && MarginRight == 0 && MarginBottom == 0) {
    DrawPlain(canvas, clip);
  } else {
    DrawNinePart(canvas, clip);
  }
}

void TSeBitmapObject::DrawRect(TteBitmap& canvas, const TRect& s, bool flag, TscTileStyle style, const TRect& d) {
  DrawLinkPiece(canvas, *Bitmap->Image, s, flag, style, Offset(d, Left(), Top()), GetBoundsRect());
}

void TSeBitmapObject::DrawNinePart(TteBitmap& canvas, const TRect& clip) {
  const TteBitmapLink& link = *Bitmap;
  const TRect l = ClampRect(link.Rect());
  const TRect f = Frame(TileStyle, Width(), Height(), RectWidth(l), RectHeight(l));
  const int ml = ClampCoordinate(MarginLeft), mt = ClampCoordinate(MarginTop);
  const int mr = ClampCoordinate(MarginRight), mb = ClampCoordinate(MarginBottom);
  DrawRect(canvas, {l.Left + ml, l.Top + mt, l.Right - mr, l.Bottom - mb}, link.Masked, TileStyle,
           {f.Left + ml, f.Top + mt, f.Right - mr, f.Bottom - mb});
  const struct {
    TRect s, d;
  } edges[] = {
      {{l.Left + ml, l.Top, l.Right - mr, l.Top + mt}, {f.Left + ml, f.Top, f.Right - mr, f.Top + mt}},
      {{l.Left + ml, l.Bottom - mb, l.Right - mr, l.Bottom}, {f.Left + ml, f.Bottom - mb, f.Right - mr, f.Bottom}},
      {{l.Left, l.Top + mt, l.Left + ml, l.Bottom - mb}, {f.Left, f.Top + mt, f.Left + ml, f.Bottom - mb}},
      {{l.Right - mr, l.Top + mt, l.Right, l.Bottom - mb}, {f.Right - mr, f.Top + mt, f.Right, f.Bottom - mb}},
  };
  for (const auto& e : edges) DrawRect(canvas, e.s, link.MaskedBorder, BorderTileStyle, e.d);
  const struct {
    TRect s;
    int x, y;
  } corners[] = {
      {{l.Left, l.Top, l.Left + ml, l.Top + mt}, f.Left, f.Top},
      {{l.Right - mr, l.Top, l.Right, l.Top + mt}, f.Right - mr, f.Top},
      {{l.Left, l.Bottom - mb, l.Left + ml, l.Bottom}, f.Left, f.Bottom - mb},
      {{l.Right - mr, l.Bottom - mb, l.Right, l.Bottom}, f.Right - mr, f.Bottom - mb},
  };
  for (const auto& c : corners)
    DrawLinkCorner(canvas, *link.Image, c.s, link.MaskedAngles, Left() + c.x, Top() + c.y);
  DrawObjectText(canvas);
  Aligning();
  DrawChild(canvas, clip);
}

void TSeBitmapObject::DrawPlain(TteBitmap& canvas, const TRect& clip) {
  if (Color == clNone) {
    // No picture: the object draws as a plain skin object (fill, text and
    // children once).
    TSeSkinObject::Draw(canvas, clip);
    return;
  }
  const TteBitmapLink& link = *Bitmap;
  TteBitmap& image = *link.Image;
  const TRect l = ClampRect(link.Rect());
  const TRect b = GetBoundsRect();
  const int lw = RectWidth(l), lh = RectHeight(l);
  {
    TSeSwap<bool> flag(image.Transparent, link.Masked);
    switch (TileStyle) {
      case tsTile: TileOnto(canvas, image, b, l, clip); break;
      case tsStretch: image.Draw(canvas, b, l); break;
      case tsCenter: image.Draw(canvas, b.Left + (Width() - lw) / 2, b.Top + (Height() - lh) / 2, l); break;
      case tsVertCenterStretch:
      case tsVertCenterTile: {
        const int x = b.Left + (Width() - lw) / 2;
        const TRect column{x, b.Top, x + lw, b.Bottom};
        if (TileStyle == tsVertCenterTile) TileOnto(canvas, image, column, l, TRect{}); else image.Draw(canvas, column, l);
        break;
      }
      case tsHorzCenterStretch:
      case tsHorzCenterTile: {
        const int y = b.Top + (Height() - lh) / 2;
        const TRect row{b.Left, y, b.Right, y + lh};
        if (TileStyle == tsHorzCenterTile) TileOnto(canvas, image, row, l, TRect{}); else image.Draw(canvas, row, l);
        break;
      }
    }
  }
  DrawObjectText(canvas);
  Aligning();
  DrawChild(canvas, clip);
}

// --- state-dependent pictures -------------------------------------------------------

void TSeActiveBitmap::Draw(TteBitmap& canvas, const TRect& clip) {
  const bool lit = Active() || State == ssHot || State == ssPressed || State == ssFocused;
  std::optional<TSeExchange<TSeLink>> swap;
  if (lit && Assigned(ActiveBitmap)) swap.emplace(Bitmap, ActiveBitmap);
  TSeBitmapObject::Draw(canvas, clip);
}

namespace {

void SetChildrenState(TSeSkinObject& object, TSeState state) {
  for (int i = 0; i < object.Count(); ++i) {
    if (TSeSkinObject* child = object.Child(i)) child->SetState(state);
  }
}

}  // namespace

void TSeSystemButton::Draw(TteBitmap& canvas, const TRect& clip) {
  if (Action == sbaSysMenu) {
    TSeActiveBitmap::Draw(canvas, clip);
    if (Visible && Width() > 0 && Height() > 0) DrawSkinSystemIcon(canvas, ParentControl, Left(), Top());
    return;
  }
  if (Active() && ButtonState == 0) {
    TSeActiveBitmap::Draw(canvas, clip);
    return;
  }
  if (!Active()) {
    SetChildrenState(*this, ssDisabled);
    TSeFinally restore([this] { SetChildrenState(*this, ssNormal); });
    TSeActiveBitmap::Draw(canvas, clip);
    return;
  }
  TSeLink& picture = ButtonState == 1 ? BitmapHot : BitmapPressed;
  const TSeState childState = ButtonState == 1 ? ssHot : ssPressed;
  std::optional<TSeExchange<TSeLink>> swap;
  if (Assigned(picture)) swap.emplace(Bitmap, picture);
  SetActive(false);
  SetChildrenState(*this, childState);
  TSeFinally restore([this] {
    SetActive(true);
    SetChildrenState(*this, ssNormal);
  });
  TSeActiveBitmap::Draw(canvas, clip);
}

TSeLink* ButtonPicture(TSeState state, TSeLink& focused, TSeLink& hot, TSeLink& disabled, TSeLink& pressed) {
  if (state == ssFocused && Assigned(focused)) return &focused;
  if (state == ssHot && Assigned(hot)) return &hot;
  if (state == ssDisabled && Assigned(disabled)) return &disabled;
  if (state == ssPressed && Assigned(pressed)) return &pressed;
  return nullptr;
}

void TSeButtonObject::Draw(TteBitmap& canvas, const TRect& clip) {
  if (!Assigned(Bitmap)) return;
  TSeLink* picture = ButtonPicture(State, BitmapFocused, BitmapHot, BitmapDisabled, BitmapPressed);
  std::optional<TSeExchange<TSeLink>> swap;
  if (picture != nullptr) swap.emplace(Bitmap, *picture);
  TSeBitmapObject::Draw(canvas, clip);
}
