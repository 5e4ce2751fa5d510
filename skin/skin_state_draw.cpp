// The design-time placeholder of a linked control.
#include "skin/skin_draw_util.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

// Draws only in the design state, for a visible control with a positive size: a white box with a
// one-pixel black frame, and the LinkControl name centred in italic Arial.
void TSeLinkSkinObject::DrawIn(TteBitmap& canvas, const TRect&, const TSeDrawState& imposed) {
  if (StateIn(imposed) != ssDesign || !Visible || Width() <= 0 || Height() <= 0) return;
  const TRect b = GetBoundsRect();
  canvas.FillRect(b, teWhite);
  for (const TRect& edge : {TRect{b.Left, b.Top, b.Right, b.Top + 1}, TRect{b.Left, b.Bottom - 1, b.Right, b.Bottom},
                            TRect{b.Left, b.Top, b.Left + 1, b.Bottom}, TRect{b.Right - 1, b.Top, b.Right, b.Bottom}})
    canvas.FillRect(edge, teBlack);
  TFont font;
  font.SetName(L"Arial");
  font.SetStyle({fsItalic});
  // Each byte of the name becomes one wide character; there is no decoding.
  std::wstring name(LinkControl.begin(), LinkControl.end());
  SkinDrawText(canvas, font, clBlack, name, b, {taCenter, false});
}
