// Drawing of the base class: the fill, the text and the children.
#include <string>

#include "skin/skin_draw_util.h"
#include "skin/skin_object.h"
#include "skin/skin_platform.h"

// Every state looks the same here: the object's own Color and Font, with no text pointer, whatever
// the state and active flag are.
TSeLook TSeSkinObject::LookFor(TSeState, bool) const { return {Color, Font.get(), nullptr}; }

// An imposed font replaces only the object's own font, so a state font chosen by a subclass's
// LookFor wins over it. The left margin adds the imposed shift in long long before clamping, e.g.
// margin 10 with shift 5 gives 15. The right margin takes the imposed value when one is given.
TSeLook TSeSkinObject::Dressed(TSeLook look, const TSeDrawState& imposed) const {
  if (imposed.Font != nullptr && look.Font == Font.get()) look.Font = imposed.Font;
  look.Text = imposed.Text != nullptr ? imposed.Text : &Text;
  look.TextMarginLeft = ClampCoordinate(static_cast<long long>(TextMarginLeft) + imposed.TextShiftLeft);
  look.TextMarginRight = ClampCoordinate(imposed.TextMarginRight.value_or(TextMarginRight));
  return look;
}

void TSeSkinObject::DrawIn(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) {
  // Subclasses change the look through LookFor, which LookIn relies on, and the drawing through
  // DrawLook, so both paths meet here.
  DrawLook(canvas, clip, LookIn(imposed), imposed);
}

void TSeSkinObject::DrawLook(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                             const TSeDrawState& imposed) {
  // Objects that are invisible, have no area or are skRoundMask draw nothing. Round-mask objects
  // only shape the region in CreateRegion.
  if (!Visible || Width() <= 0 || Height() <= 0 || Kind == skRoundMask) return;
  // An empty clip means "draw everything". Otherwise an object lying wholly outside the clip is
  // skipped.
  if (!IsEmptyRect(clip) && !Intersects(clip, bounds_)) return;
  DrawBase(canvas, clip, look, imposed);
}

void TSeSkinObject::DrawBase(TteBitmap& canvas, const TRect& clip, const TSeLook& look,
                             const TSeDrawState& imposed) {
  // The fill and the text belong to leaves and to DrawIfOwner objects only. The fill's alpha is
  // forced opaque. Children are always drawn after, so they paint over their parent.
  if (Count() == 0 || DrawIfOwner) {
    if (look.Color != clNone) {
      if (const auto fill = ResolveSkinColor(look.Color)) canvas.FillRect(bounds_, *fill | 0xFF000000u);
    }
    DrawObjectText(canvas, look);
  }
  DrawChild(canvas, clip, imposed);
}

void TSeSkinObject::DrawChild(TteBitmap& canvas, const TRect& clip, const TSeDrawState& imposed) {
  // The state passed down is derived once and shared by every child.
  const TSeDrawState children = imposed.ForChildren();
  for (int i = 0; i < Count(); ++i) {
    TSeSkinObject* child = Child(i);
    // The child named by imposed.Hidden is left out, as are hidden or empty children.
    if (child == nullptr || child == imposed.Hidden || !child->Visible || child->Width() <= 0 || child->Height() <= 0)
      continue;
    // DrawIn is called so each child's own overrides apply.
    if (IsEmptyRect(clip) || Intersects(clip, child->GetBoundsRect())) child->DrawIn(canvas, clip, children);
  }
}

TColor TSeSkinObject::TextColor(const TSeLook& look) const {
  // A disabled object always draws grey, whatever its font colour is.
  return Enabled ? look.Font->Color() : TColor{0x808080};
}

namespace {

// The longest prefix of text that fits width when followed by "...", and
// the "..."; the text itself when it fits.
std::wstring Shorten(TteBitmap& canvas, const TFont& font, const std::wstring& text, int width) {
  // The prefix grows one character at a time until the next one would overflow. For example, with
  // width 50, "..." 12 wide and each letter 10 wide: "abc..." is 42 and fits, "abcd..." is 52 and
  // does not, so the result is "abc...". If the dots alone overflow, the result is just "...".
  if (SkinTextWidth(canvas, font, text) <= width) return text;
  const std::wstring dots = L"...";
  std::wstring fitted;
  for (wchar_t ch : text) {
    std::wstring longer = fitted + ch;
    if (SkinTextWidth(canvas, font, longer + dots) > width) break;
    fitted = std::move(longer);
  }
  return fitted + dots;
}

// Only left and right are swapped; centred, top and bottom alignments come back unchanged.
TSeTextAlign Mirrored(TSeTextAlign a) {
  switch (a) {
    case taTopLeft: return taTopRight;
    case taTopRight: return taTopLeft;
    case taLeft: return taRight;
    case taRight: return taLeft;
    case taBottomLeft: return taBottomRight;
    case taBottomRight: return taBottomLeft;
    default: return a;
  }
}

}  // namespace

TSeTextPlacement TextPlacementFor(TSeTextAlign align, TSeBiDiMode mode, bool systemRightToLeft) {
  // Reading order is right-to-left only for bdRightToLeft. Any mode other than bdLeftToRight
  // mirrors the alignment on a right-to-left system.
  TSeTextPlacement placement{align, mode == bdRightToLeft};
  if (systemRightToLeft && mode != bdLeftToRight) placement.Align = Mirrored(align);
  return placement;
}

void TSeSkinObject::DrawObjectText(TteBitmap& canvas, const TSeLook& look) const {
  const TFont& font = *look.Font;
  const std::wstring& text = look.Text != nullptr ? *look.Text : Text;
  // The separator is drawn in the font colour. Its row is the middle minus one, e.g. top 0 and
  // height 20 give row 9.
  if (text == L"-") {
    // A separator: a one-pixel line across the middle, 3 pixels in.
    TRect line{bounds_.Left + 3, bounds_.Top + Height() / 2 - 1, bounds_.Right - 3, 0};
    line.Bottom = line.Top + 1;
    if (const auto c = ResolveSkinColor(font.Color())) canvas.FillRect(line, *c | 0xFF000000u);
    return;
  }
  if (text.empty()) return;
  // The margins come from the look only when it carries text, as Dressed always sets. Otherwise
  // the object's own margins are clamped here.
  const int ml = look.Text != nullptr ? look.TextMarginLeft : ClampCoordinate(TextMarginLeft);
  const int mr = look.Text != nullptr ? look.TextMarginRight : ClampCoordinate(TextMarginRight);
  const TRect r{bounds_.Left + ml, bounds_.Top + ClampCoordinate(TextMarginTop), bounds_.Right - mr, bounds_.Bottom};
  // Titles are cut to the width left between the margins.
  const std::wstring shown = Kind == skTitle ? Shorten(canvas, font, text, Width() - ml - mr) : text;
  const TSeTextPlacement placement = TextPlacementFor(TextAlign, BiDiMode, SkinSystemIsRightToLeft());
  // The grey shadow is offset one pixel right and down, and it is drawn first so the text lands on
  // top of it.
  if (TextEffect == TSeTextEffect::teShadow) {
    const TRect shadow{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
    SkinDrawText(canvas, font, TColor{0x808080}, shown, shadow, placement);
  }
  SkinDrawText(canvas, font, TextColor(look), shown, r, placement);
}
