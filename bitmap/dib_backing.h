#pragma once
// Pixel memory of a TteBitmap on Windows: a top-down 32-bit DIB section
// selected into a memory DC compatible with the screen.
#include <windows.h>

#include <memory>

#include "bitmap/surface_backing.h"

// The GDI calls the backing makes, so that tests can make each one fail.
struct TteDibApi {
  HBITMAP(WINAPI* createDibSection)(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD) = CreateDIBSection;
  HDC(WINAPI* createCompatibleDc)(HDC) = CreateCompatibleDC;
  HGDIOBJ(WINAPI* selectObject)(HDC, HGDIOBJ) = SelectObject;
};

// Throws EteBitmapError with "Can't allocate the DIB handle", "Can't create
// compatible DC" or "Can't select an object into DC"; nothing is left
// allocated when it does.
std::unique_ptr<TteSurfaceBacking> CreateDibBacking(int width, int height, const TteDibApi& api);
