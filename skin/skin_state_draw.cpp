// Objects whose colour or font follows the state for one draw, and the
// design-time placeholder of a linked control.
#include "skin/skin_draw_util.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_platform.h"

namespace {

std::unique_ptr<TFont> CopyOf(const TFont& font) {
  auto copy = std::make_unique<TFont>();
  copy->Assign(font);
  return copy;
}

using FontSwap = TSeSwap<std::unique_ptr<TFont>>;

}  // namespace

void TSeActiveObject::Draw(TteBitmap& canvas, const TRect& clip) {
  const bool lit = Active() || State == ssHot || State == ssPressed || State == ssFocused;
  TSeSwap<TColor> color(Color, lit ? ActiveColor : Color);
  const TFont* font = lit ? ActiveFont.get() : State == ssDisabled ? DisabledFont.get() : Font.get();
  FontSwap swap(Font, CopyOf(*font));
  TSeSkinObject::Draw(canvas, clip);
}

void TSeActiveSkinObject::Draw(TteBitmap& canvas, const TRect& clip) {
  const bool lit = State == ssFocused || State == ssHot;
  TSeSwap<TColor> color(Color, lit ? ActiveColor : Color);
  FontSwap swap(Font, CopyOf(lit ? *ActiveFont : *Font));
  TSeSkinObject::Draw(canvas, clip);
}

void TSeTextObject::Draw(TteBitmap& canvas, const TRect& clip) {
  FontSwap swap(Font, CopyOf(GetFont()));
  TSeSkinObject::Draw(canvas, clip);
}

void TSeColorButtonObject::Draw(TteBitmap& canvas, const TRect& clip) {
  if (Width() < 1 || Height() < 1) return;
  TColor color = Color;
  const TFont* font = Font.get();
  switch (State) {
    case ssHot: color = HotColor; font = HotFont.get(); break;
    case ssPressed: color = PressedColor; font = PressedFont.get(); break;
    case ssFocused: color = FocusedColor; font = FocusedFont.get(); break;
    case ssDisabled: color = DisabledColor; font = DisabledFont.get(); break;
    default: break;
  }
  TSeSwap<TColor> colorSwap(Color, color);
  FontSwap fontSwap(Font, CopyOf(*font));
  TSeSkinObject::Draw(canvas, clip);
}

void TSeLinkSkinObject::Draw(TteBitmap& canvas, const TRect&) {
  if (State != ssDesign || !Visible || Width() <= 0 || Height() <= 0) return;
  const TRect b = GetBoundsRect();
  canvas.FillRect(b, teWhite);
  for (const TRect& edge : {TRect{b.Left, b.Top, b.Right, b.Top + 1}, TRect{b.Left, b.Bottom - 1, b.Right, b.Bottom},
                            TRect{b.Left, b.Top, b.Left + 1, b.Bottom}, TRect{b.Right - 1, b.Top, b.Right, b.Bottom}})
    canvas.FillRect(edge, teBlack);
  TFont font;
  font.SetName(L"Arial");
  font.SetStyle({fsItalic});
  std::wstring name(LinkControl.begin(), LinkControl.end());
  SkinDrawText(canvas, font, clBlack, name, b, {taCenter, false});
}
