/*
 * Loads a bitmap resource as a DIB section and blits it into a TBitmap, or copies one TBitmap's
 * pixels into another; both draw through the target's canvas.
 */
#include "toolkit/win/bitmap_resource.h"

#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

namespace tk {

bool LoadBitmapResource(const std::wstring& name, TBitmap& target) {
  const Bitmap loaded(static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  // Returns before SetSize, so a missing resource leaves target untouched.
  if (!loaded.valid()) return false;
  BITMAP info{};
  GetObjectW(loaded.get(), sizeof info, &info);
  target.SetSize(info.bmWidth, info.bmHeight);
  const MemoryDC source(CreateCompatibleDC(nullptr));
  // Destroyed before source, so the bitmap leaves the DC first.
  const SelectScope selected(source.get(), loaded.get());
  BitBlt(target.Canvas().Handle(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
  return true;
}

void CopyBitmap(TBitmap& source, TBitmap& target) {
  if (&source == &target) return;
  target.SetSize(source.Width(), source.Height());
  if (source.Empty()) return;
  BitBlt(target.Canvas().Handle(), 0, 0, source.Width(), source.Height(), source.Canvas().Handle(), 0, 0, SRCCOPY);
}

}  // namespace tk
