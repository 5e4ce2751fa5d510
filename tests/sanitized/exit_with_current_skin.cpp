// A skin held by a process-wide owner that was made on first use before any
// bitmap existed -- the way the theme manager holds the current skin-file
// theme -- is destroyed at exit, after the statics made later than the
// owner. Its bitmaps (given pixel memory, so each is among the live
// bitmaps) unregister then; the program must end without a sanitizer report.
#include <memory>

#include "skin/skin_object_classes.h"
#include "skin/skin_source.h"

namespace {

struct CurrentSkin {
  std::unique_ptr<TSeSkinSource> Source;
};

CurrentSkin& Current() {
  static CurrentSkin current;
  return current;
}

std::unique_ptr<TSeSkinSource> SkinWithSizedBitmaps() {
  auto source = std::make_unique<TSeSkinSource>();
  source->SkinName = "Exit";
  for (const char* name : {"topbar.bmp", "border.bmp"}) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->Name = name;
    bitmap->SetSize(12, 8);
    bitmap->Clear(0xFF336699u);
    source->Bitmaps().Add(std::move(bitmap));
  }
  auto form = std::make_unique<TSeSkinObject>(nullptr);
  form->SetName("Form");
  form->Kind = skForm;
  form->SetBoundsRect({0, 0, 40, 30});
  auto* top = new TSeBitmapObject(form.get());
  top->SetName("Top");
  top->SetBoundsRect({0, 0, 40, 8});
  top->Bitmap->Name = "topbar.bmp";
  top->Bitmap->SetRect({0, 0, 12, 8});
  source->Add(std::move(form));
  source->GetObject(0)->SetBitmaps(&source->Bitmaps());
  source->GetObject(0)->AfterLoad();
  return source;
}

}  // namespace

int main() {
  Current();  // the owner first, as at start-up
  Current().Source = SkinWithSizedBitmaps();
  // A drawing surface made now is live while the skin is current, and gone
  // before the owner gives the skin up.
  TteBitmap canvas;
  canvas.SetSize(40, 30);
  Current().Source->GetObject(0)->Draw(canvas, TRect{});
  return Current().Source->Bitmaps().Count() == 2 ? 0 : 1;
}
