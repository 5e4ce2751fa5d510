// TteBitmap from a bitmap resource of a module file.
#include <windows.h>

#include <algorithm>
#include <string>

#include "bitmap/dib_decoder.h"
#include "toolkit/win/handles.h"
#include "bitmap/te_bitmap.h"

namespace {

// The module, loaded as data only (no code of it runs), for this import.
tk::Module LoadDataModule(const std::string& file) {
  return tk::Module(LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

std::span<const std::uint8_t> ResourceBytes(HMODULE module, HRSRC resource) {
  const HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

}  // namespace

void TteBitmap::LoadFromResource(const std::string& file, const std::string& name) {
  const tk::Module module = LoadDataModule(file);
  if (!module.valid()) return;
  const HRSRC resource = FindResourceA(module.get(), name.c_str(), MAKEINTRESOURCEA(2));  // RT_BITMAP
  if (resource == nullptr) return;
  const std::span<const std::uint8_t> dib = ResourceBytes(module.get(), resource);

  // 32-bit images keep their alpha, which a blit through GDI would lose.
  if (DibBitCount(dib) == 32) {
    if (const std::optional<TteDibImage> image = DecodeDib32(dib)) {
      SetSize(image->width, image->height);
      if (Empty() || width_ != image->width || height_ != image->height) return;
      std::copy(image->pixels.begin(), image->pixels.end(), bits_);
      CheckingAlphaBlend();
      return;
    }
  }

  const tk::Bitmap bitmap(LoadBitmapA(module.get(), name.c_str()));
  BITMAP info{};
  if (!bitmap.valid() || GetObjectA(bitmap.get(), sizeof info, &info) == 0) return;
  SetSize(info.bmWidth, info.bmHeight);
  if (Empty()) return;
  const tk::MemoryDC source(CreateCompatibleDC(DC()));
  const HGDIOBJ previous = SelectObject(source.get(), bitmap.get());
  BitBlt(DC(), 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY);
  SelectObject(source.get(), previous);
  GdiFlush();
  SetAlpha(255);
}
