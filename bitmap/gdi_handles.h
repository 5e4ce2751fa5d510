/*
 * Wraps GDI handles in move-only owners. UniqueHandle frees its handle with the Release function
 * given as a template argument when it is destroyed, reset or move-assigned over. The Delete
 * wrappers adapt DeleteObject to each handle type. ScreenDc holds the screen's device context from
 * GetDC and gives it back with ReleaseDC.
 */
#pragma once
// Move-only owners of the GDI handles the bitmap engine creates.
#include <windows.h>

#include <utility>

namespace te {

template <typename Handle, BOOL(WINAPI* Release)(Handle)>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : handle_(h) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives up ownership without freeing the handle; the caller must free it from then on.
  Handle release() { return std::exchange(handle_, nullptr); }
  void reset(Handle h = nullptr) {
    if (handle_ != nullptr) Release(handle_);
    handle_ = h;
  }

 private:
  Handle handle_ = nullptr;
};

// DeleteObject takes an HGDIOBJ, so these wrappers give it the exact signature that the Release
// parameter of each UniqueHandle type requires.
inline BOOL WINAPI DeleteGdiObject(HGDIOBJ h) { return DeleteObject(h); }
inline BOOL WINAPI DeleteBitmapHandle(HBITMAP h) { return DeleteObject(h); }
inline BOOL WINAPI DeleteRegionHandle(HRGN h) { return DeleteObject(h); }

using UniqueDc = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteBitmapHandle>;
using UniqueRegion = UniqueHandle<HRGN, DeleteRegionHandle>;

// The screen's DC for the lifetime of the object.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    // GetDC may fail and return null, so only a context actually obtained is released.
    if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace te
