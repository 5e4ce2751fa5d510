// TteBitmap from a bitmap resource of a module file.
#include <windows.h>

#include <algorithm>
#include <string>

#include "bitmap/dib_decoder.h"
#include "bitmap/gdi_handles.h"
#include "bitmap/te_bitmap.h"

namespace {

// The module, loaded as data only (no code of it runs), for this import.
class DataModule {
 public:
  explicit DataModule(const std::string& file) : module_(LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~DataModule() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  DataModule(const DataModule&) = delete;
  DataModule& operator=(const DataModule&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

std::span<const std::uint8_t> ResourceBytes(HMODULE module, HRSRC resource) {
  const HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

}  // namespace

void TteBitmap::LoadFromResource(const std::string& file, const std::string& name) {
  const DataModule module(file);
  if (module.get() == nullptr) return;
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

  const te::UniqueBitmap bitmap(LoadBitmapA(module.get(), name.c_str()));
  BITMAP info{};
  if (!bitmap || GetObjectA(bitmap.get(), sizeof info, &info) == 0) return;
  SetSize(info.bmWidth, info.bmHeight);
  if (Empty()) return;
  const te::UniqueDc source(CreateCompatibleDC(DC()));
  const HGDIOBJ previous = SelectObject(source.get(), bitmap.get());
  BitBlt(DC(), 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY);
  SelectObject(source.get(), previous);
  GdiFlush();
  SetAlpha(255);
}
