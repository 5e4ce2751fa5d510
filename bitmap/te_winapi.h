#pragma once
// What the engine needs to know about the platform: the system's version and
// msimg32's TransparentBlt, which is looked up once and may be missing.
#include <windows.h>

struct TteOsVersion {
  DWORD platformId = 0;
  DWORD major = 0;
  DWORD minor = 0;
};

const TteOsVersion& OsVersion();
bool IsWinNT();

using TTransparentBlt = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

// True when msimg32's TransparentBlt was found (tried on NT systems after
// NT 4 only).
bool IsMsImg();
// The function itself, or null when IsMsImg() is false.
TTransparentBlt TransparentBltFunc();
