// Window regions of skin objects, and asking the control to repaint one.
#include <windows.h>

#include "bitmap/te_region.h"
#include "skin/skin_draw_util.h"
#include "skin/skin_object_classes.h"
#include "toolkit/win/control.h"

namespace {

tk::Region RectRegion(const TRect& r) { return tk::Region(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom)); }

// The object drawn alone at the origin onto the transparent key, made into
// a region at its own position.
tk::Region RegionFromPixels(TSeSkinObject& object) {
  // The object is drawn at the origin onto the key colour. The finally guard restores its bounds
  // even if Draw throws, and the region is shifted back to those bounds.
  const TRect bounds = object.GetBoundsRect();
  TteBitmap pixels;
  pixels.SetSize(object.Width(), object.Height());
  pixels.Clear(teTransparentKeyRgb);
  {
    object.SetBoundsRect({0, 0, object.Width(), object.Height()});
    TSeFinally back([&object, bounds] { object.SetBoundsRect(bounds); });
    object.Draw(pixels, TRect{});
  }
  return CreateRegionFromBitmap(pixels, bounds.Left, bounds.Top);
}

}  // namespace

tk::Region TSeSkinObject::GetRegion() {
  // Transparent and no-mask kinds give an empty handle.
  if (Kind == skTranparent || Kind == skTranparentOnly || Kind == skNoMask) return {};
  if (Width() <= 0 || Height() <= 0) return {};
  // Leaves, DrawIfOwner objects and unmasked objects use their own shape. Otherwise the result is
  // the union of the visible children's regions, starting from an empty rectangle.
  if (Count() == 0 || DrawIfOwner || !Masked) return CreateRegion();
  tk::Region result(CreateRectRgn(0, 0, 0, 0));
  for (int i = 0; i < Count(); ++i) {
    TSeSkinObject* child = Child(i);
    if (child == nullptr || !child->Visible) continue;
    const tk::Region part = child->GetRegion();
    // Children that yield no region are skipped.
    if (part.valid()) CombineRgn(result.get(), result.get(), part.get(), RGN_OR);
  }
  return result;
}

tk::Region TSeSkinObject::CreateRegion() {
  if (Kind == skRoundMask)
    return tk::Region(CreateRoundRectRgn(Left(), Top(), Left() + Width() + 1, Top() + Height() + 1, MarginLeft, MarginTop));
  return RectRegion(GetBoundsRect());
}

tk::Region TSeBitmapObject::CreateRegion() {
  // No picture means no region. Client or unmasked objects give their rectangle; the rest are
  // traced from their pixels.
  if (!Assigned(Bitmap) || Width() <= 0 || Height() <= 0) return {};
  if (Kind == skClient || !Masked) return RectRegion(GetBoundsRect());
  return RegionFromPixels(*this);
}

tk::Region TSeBitmapSkinObject::CreateRegion() {
  if (!Assigned(Bitmap) || Width() <= 0 || Height() <= 0) return {};
  // Unlike TSeBitmapObject, Masked is not consulted here.
  if (Kind == skClient) return RectRegion(GetBoundsRect());
  return RegionFromPixels(*this);
}

void TSeSkinObject::Invalidate() {
  // The message is sent synchronously with this object's address; the static_assert keeps its id
  // within the skin object message range.
  if (!Visible || ParentControl == nullptr) return;
  constexpr UINT kRepaintObject = 2121;  // the control redraws the object in lParam
  static_assert(tk::kSkinObjectMessages.Contains(kRepaintObject));
  SendMessageW(ParentControl->Handle(), kRepaintObject, 0, reinterpret_cast<LPARAM>(this));
}
