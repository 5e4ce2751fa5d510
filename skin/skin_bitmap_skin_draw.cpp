// Drawing of TSeBitmapSkinObject (one picture, no children), of the box that
// draws it in nine parts, and of their state-dependent descendants.
#include "skin/skin_draw_util.h"
#include "skin/skin_link_draw.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

void TSeBitmapSkinObject::DrawPiece(TteBitmap& canvas, const TteBitmapLink& picture, const TRect& s, bool keyed,
                                    TscTileStyle style, const TRect& d) {
  // The four centre-stretch and centre-tile styles draw nothing here.
  if (style != tsTile && style != tsStretch && style != tsCenter) return;
  // d is relative to the object and is shifted by Left and Top onto the canvas. The object's
  // bounds go along with it.
  DrawLinkPiece(canvas, *picture.Image, s, keyed, style, Offset(d, Left(), Top()), GetBoundsRect());
}

void TSeBitmapSkinObject::DrawLook(TteBitmap& canvas, const TRect&, const TSeLook& look, const TSeDrawState&) {
  // With no picture, or a zero or negative size, nothing is drawn, not even the text.
  if (!Visible || !Assigned(look.Picture) || Width() <= 0 || Height() <= 0) return;
  const TteBitmapLink& picture = *look.Picture;
  // The whole clamped picture fills the object's own area in TileStyle. The link's Masked decides
  // keying.
  DrawPiece(canvas, picture, ClampRect(picture.Rect()), picture.Masked, TileStyle, {0, 0, Width(), Height()});
  DrawObjectText(canvas, look);
}

void TSeBitmapBoxObject::DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                                  const TSeDrawState& imposed) {
  if (!Visible || !Assigned(look.Picture) || Width() <= 0 || Height() <= 0) return;
  const int ml = ClampCoordinate(MarginLeft), mt = ClampCoordinate(MarginTop);
  const int mr = ClampCoordinate(MarginRight), mb = ClampCoordinate(MarginBottom);
  // With every margin zero the box is a single picture, so the base drawing, text included,
  // handles it.
  if (ml == 0 && mt == 0 && mr == 0 && mb == 0) {
    TSeBitmapSkinObject::DrawLook(canvas, clip, look, imposed);
    return;
  }
  const TteBitmapLink& link = *look.Picture;
  const TRect l = ClampRect(link.Rect());
  const int w = Width(), h = Height();
  // The centre is the picture less its margins, drawn onto the object less its margins. Example:
  // picture 0..30, ml = mr = 10, width 100 gives source 10..20 drawn into 10..90.
  DrawPiece(canvas, link, {l.Left + ml, l.Top + mt, l.Right - mr, l.Bottom - mb}, link.Masked, TileStyle,
            {ml, mt, w - mr, h - mb});
  // Top, bottom, left and right edges each span only the inner extent of their side and use
  // BorderTileStyle.
  const struct {
    TRect s, d;
  } edges[] = {
      {{l.Left + ml, l.Top, l.Right - mr, l.Top + mt}, {ml, 0, w - mr, mt}},
      {{l.Left + ml, l.Bottom - mb, l.Right - mr, l.Bottom}, {ml, h - mb, w - mr, h}},
      {{l.Left, l.Top + mt, l.Left + ml, l.Bottom - mb}, {0, mt, ml, h - mb}},
      {{l.Right - mr, l.Top + mt, l.Right, l.Bottom - mb}, {w - mr, mt, w, h - mb}},
  };
  for (const auto& e : edges) DrawPiece(canvas, link, e.s, link.Masked, BorderTileStyle, e.d);
  // The top-left corner goes by the object's own Masked, the others by the link's.
  const struct {
    // Corners are drawn at their source size, so only a position is kept. For example, the
    // top-right corner sits at x = w - mr.
    TRect s;
    int x, y;
    bool flag;
  } corners[] = {
      {{l.Left, l.Top, l.Left + ml, l.Top + mt}, 0, 0, Masked},
      {{l.Right - mr, l.Top, l.Right, l.Top + mt}, w - mr, 0, link.Masked},
      {{l.Left, l.Bottom - mb, l.Left + ml, l.Bottom}, 0, h - mb, link.Masked},
      {{l.Right - mr, l.Bottom - mb, l.Right, l.Bottom}, w - mr, h - mb, link.Masked},
  };
  // Corners come after the centre and the edges, so they are drawn over them.
  for (const auto& c : corners) DrawLinkCorner(canvas, *link.Image, c.s, c.flag, Left() + c.x, Top() + c.y);
  // The text is drawn last, over every piece.
  DrawObjectText(canvas, look);
}

void TSeSysButtonSkinObject::DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) {
  TSeLook look = LookIn(imposed);
  // An imposed button state overrides the object's own. 1 picks BitmapHover and 2 picks
  // BitmapDown, each only when assigned; otherwise the look's picture stays.
  const std::uint8_t press = imposed.ButtonState.value_or(ButtonState);
  if (Action != sbaSysMenu) {
    if (press == 1 && Assigned(BitmapHover)) look.Picture = BitmapHover.get();
    else if (press == 2 && Assigned(BitmapDown)) look.Picture = BitmapDown.get();
  }
  DrawLook(canvas, clip, look, imposed);
  // The system-menu button keeps its look's picture and gets the window's icon at its top-left,
  // under the same visibility and size checks as DrawLook.
  if (Action == sbaSysMenu && Visible && Width() > 0 && Height() > 0)
    DrawSkinSystemIcon(canvas, ParentControl, Left(), Top());
}
