// The property stream of one skin object with its children in "Objects":
// the first byte picks the registered class the stream is read into (as the
// content reader creates it from the stored class name), the rest is the
// stream. What reads is written back and must read the same; then it is
// resolved against a small bitmap list, laid out, drawn in every state,
// copied and searched, as a theme would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "skin/property_stream.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"
#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"

namespace {

TteBitmapList& Bitmaps() {
  static TteBitmapList* list = [] {
    auto* l = new TteBitmapList;
    for (const char* name : {"a.bmp", "topbar.bmp"}) {
      auto b = std::make_unique<TteBitmap>();
      b->Name = name;
      b->SetSize(16, 12);
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) b->SetPixel(x, y, (x + y) % 5 == 0 ? 0x007F007Fu : 0xFF000000u + TteColor(x * 16 + y));
      l->Add(std::move(b));
    }
    return l;
  }();
  return *list;
}

std::unique_ptr<TSeSkinObject> Read(const TClassInfo& cls, std::span<const uint8_t> bytes) {
  std::unique_ptr<TSeSkinObject> object(CreateSkinObject(cls.Name, nullptr));
  ReadSkinObject(bytes, *object);
  return object;
}

void Exercise(TSeSkinObject& object) {
  object.SetBitmaps(&Bitmaps());
  object.AfterLoad();
  TteBitmap canvas;
  canvas.SetSize(48, 32);
  for (TRect bounds : {TRect{0, 0, 48, 32}, TRect{-7, 3, 60, 20}}) {
    object.SetBoundsRect(bounds);
    object.AligningAll();
    for (TSeState state : {ssNormal, ssHot, ssPressed, ssFocused, ssDisabled, ssMaximized, ssDesign}) {
      object.SetState(state);
      object.SetActive(state != ssDisabled);
      object.Draw(canvas, TRect{});
      object.Draw(canvas, TRect{5, 5, 20, 20});
    }
  }
  object.FindObjectByPoint({10, 10});
  object.FindObjectByPointAll({10, 10});
  object.FindObjectByName("Top\\Close");
  object.FindObjectByAction(sbaClose);
  object.ChangeHue(40);
  object.ChangeBrightness(-20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& classes = RegisteredSkinObjects();
  const TClassInfo& cls = *classes[data[0] % classes.size()];
  const std::span<const uint8_t> stream(data + 1, size - 1);
  std::unique_ptr<TSeSkinObject> object;
  try {
    object = Read(cls, stream);
  } catch (const Exception&) {
    return 0;  // refused: malformed streams, unknown names or classes, bad values
  }
  const TBytes written = WriteSkinObject(*object);
  // An empty string that a stream sets explicitly is not written back (the
  // default comes back instead), so the bytes settle after one more pass.
  const TBytes settled = WriteSkinObject(*Read(cls, written));
  FUZZ_CHECK(WriteSkinObject(*Read(cls, settled)) == settled);
  std::unique_ptr<TSeSkinObject> copy(object->CreateCopy(nullptr));
  FUZZ_CHECK(copy != nullptr && WriteSkinObject(*copy) == written);  // a copy writes the same
  Exercise(*object);
  return 0;
}
