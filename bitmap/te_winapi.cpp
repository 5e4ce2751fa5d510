/*
 * Answers questions about the platform lazily, through function-local statics. OsVersion calls
 * GetVersionExA once. Msimg32 builds one MsImg on first use, which asks OsVersion for the version
 * and, on an NT system of major version 5 or later, loads msimg32 and looks up TransparentBlt.
 * IsMsImg and TransparentBltFunc both read that single instance.
 */
#include "bitmap/te_winapi.h"

#include "toolkit/win/handles.h"

namespace {

TteOsVersion QueryVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  // When the query fails, the version is all zeros, so IsWinNT is false and MsImg loads nothing.
  if (!GetVersionExA(&info)) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

// msimg32 stays loaded from the first question until the process ends.
class MsImg {
 public:
  MsImg() {
    const TteOsVersion& v = OsVersion();
    // On other systems module_ stays empty and transparentBlt_ stays null.
    if (v.platformId != VER_PLATFORM_WIN32_NT || v.major < 5) return;
    module_ = tk::Module(LoadLibraryA("msimg32.dll"));
    transparentBlt_ = tk::LibraryFunction<TTransparentBlt>(module_, "TransparentBlt");
  }

  TTransparentBlt transparentBlt() const { return transparentBlt_; }

 private:
  tk::Module module_;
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
