// Drawing of TSeBitmapSkinObject (one picture, no children), of the box that
// draws it in nine parts, and of their state-dependent descendants.
#include <optional>

#include "skin/skin_draw_util.h"
#include "skin/skin_link_draw.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

void TSeBitmapSkinObject::DrawPiece(TteBitmap& canvas, const TRect& s, bool flag, TscTileStyle style,
                                    const TRect& d) {
  if (style != tsTile && style != tsStretch && style != tsCenter) return;
  DrawLinkPiece(canvas, *Bitmap->Image, s, flag, style, Offset(d, Left(), Top()), GetBoundsRect());
}

void TSeBitmapSkinObject::Draw(TteBitmap& canvas, const TRect&) {
  if (!Visible || !Assigned(Bitmap) || Width() <= 0 || Height() <= 0) return;
  DrawPiece(canvas, ClampRect(Bitmap->Rect()), Bitmap->Masked, TileStyle, {0, 0, Width(), Height()});
  DrawObjectText(canvas);
}

void TSeBitmapBoxObject::Draw(TteBitmap& canvas, const TRect& clip) {
  if (!Visible || !Assigned(Bitmap) || Width() <= 0 || Height() <= 0) return;
  const int ml = ClampCoordinate(MarginLeft), mt = ClampCoordinate(MarginTop);
  const int mr = ClampCoordinate(MarginRight), mb = ClampCoordinate(MarginBottom);
  if (ml == 0 && mt == 0 && mr == 0 && mb == 0) {
    TSeBitmapSkinObject::Draw(canvas, clip);
    return;
  }
  const TteBitmapLink& link = *Bitmap;
  const TRect l = ClampRect(link.Rect());
  const int w = Width(), h = Height();
  DrawPiece(canvas, {l.Left + ml, l.Top + mt, l.Right - mr, l.Bottom - mb}, link.Masked, TileStyle,
            {ml, mt, w - mr, h - mb});
  const struct {
    TRect s, d;
  } edges[] = {
      {{l.Left + ml, l.Top, l.Right - mr, l.Top + mt}, {ml, 0, w - mr, mt}},
      {{l.Left + ml, l.Bottom - mb, l.Right - mr, l.Bottom}, {ml, h - mb, w - mr, h}},
      {{l.Left, l.Top + mt, l.Left + ml, l.Bottom - mb}, {0, mt, ml, h - mb}},
      {{l.Right - mr, l.Top + mt, l.Right, l.Bottom - mb}, {w - mr, mt, w, h - mb}},
  };
  for (const auto& e : edges) DrawPiece(canvas, e.s, link.Masked, BorderTileStyle, e.d);
  // The top-left corner goes by the object's own Masked, the others by the link's.
  const struct {
    TRect s;
    int x, y;
    bool flag;
  } corners[] = {
      {{l.Left, l.Top, l.Left + ml, l.Top + mt}, 0, 0, Masked},
      {{l.Right - mr, l.Top, l.Right, l.Top + mt}, w - mr, 0, link.Masked},
      {{l.Left, l.Bottom - mb, l.Left + ml, l.Bottom}, 0, h - mb, link.Masked},
      {{l.Right - mr, l.Bottom - mb, l.Right, l.Bottom}, w - mr, h - mb, link.Masked},
  };
  for (const auto& c : corners) DrawLinkCorner(canvas, *link.Image, c.s, c.flag, Left() + c.x, Top() + c.y);
  DrawObjectText(canvas);
}

void TSeFormBitmapSkinObject::Draw(TteBitmap& canvas, const TRect& clip) {
  std::optional<TSeExchange<TSeLink>> swap;
  if (!Active() && Assigned(InactiveBitmap)) swap.emplace(Bitmap, InactiveBitmap);
  TSeBitmapSkinObject::Draw(canvas, clip);
}

void TSeSysButtonSkinObject::Draw(TteBitmap& canvas, const TRect& clip) {
  std::optional<TSeExchange<TSeLink>> swap;
  if (Action != sbaSysMenu) {
    if (ButtonState == 1 && Assigned(BitmapHover)) swap.emplace(Bitmap, BitmapHover);
    else if (ButtonState == 2 && Assigned(BitmapDown)) swap.emplace(Bitmap, BitmapDown);
  }
  TSeBitmapSkinObject::Draw(canvas, clip);
  if (Action == sbaSysMenu && Visible && Width() > 0 && Height() > 0)
    DrawSkinSystemIcon(canvas, ParentControl, Left(), Top());
}

void TSeActiveBitmapBoxObject::Draw(TteBitmap& canvas, const TRect& clip) {
  std::optional<TSeExchange<TSeLink>> swap;
  if ((State == ssFocused || State == ssHot) && Assigned(FocusedBitmap)) swap.emplace(Bitmap, FocusedBitmap);
  TSeBitmapBoxObject::Draw(canvas, clip);
}

void TSeButtonBitmapBoxObject::Draw(TteBitmap& canvas, const TRect& clip) {
  TSeLink* picture = ButtonPicture(State, FocusedBitmap, HotBitmap, DisabledBitmap, PressedBitmap);
  std::optional<TSeExchange<TSeLink>> swap;
  if (picture != nullptr) swap.emplace(Bitmap, *picture);
  TSeBitmapBoxObject::Draw(canvas, clip);
}
