#include "bitmap/te_winapi.h"

namespace {

TteOsVersion QueryVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

// msimg32 stays loaded from the first question until the process ends.
class MsImg {
 public:
  MsImg() {
    const TteOsVersion& v = OsVersion();
    if (v.platformId != VER_PLATFORM_WIN32_NT || v.major < 5) return;
    module_ = LoadLibraryA("msimg32.dll");
    if (module_ == nullptr) return;
    // GetProcAddress hands back a generic pointer; the cast names its type.
    transparentBlt_ = reinterpret_cast<TTransparentBlt>(
        reinterpret_cast<void*>(GetProcAddress(module_, "TransparentBlt")));
  }
  ~MsImg() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  MsImg(const MsImg&) = delete;
  MsImg& operator=(const MsImg&) = delete;

  TTransparentBlt transparentBlt() const { return transparentBlt_; }

 private:
  HMODULE module_ = nullptr;
  TTransparentBlt transparentBlt_ = nullptr;
};

const MsImg& Msimg32() {
  static const MsImg library;
  return library;
}

}  // namespace

const TteOsVersion& OsVersion() {
  static const TteOsVersion version = QueryVersion();
  return version;
}

bool IsWinNT() { return OsVersion().platformId == VER_PLATFORM_WIN32_NT; }

bool IsMsImg() { return Msimg32().transparentBlt() != nullptr; }

TTransparentBlt TransparentBltFunc() { return Msimg32().transparentBlt(); }
