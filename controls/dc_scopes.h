#pragma once
// Small scopes around a device context: its state saved and restored, a
// canvas pointed at it for a while.
#include <windows.h>

#include "toolkit/win/canvas.h"

// SaveDC and RestoreDC for the length of a scope.
class TSavedDC {
 public:
  explicit TSavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~TSavedDC() { RestoreDC(dc_, saved_); }
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// A canvas drawing on a DC it does not own, given its own DC back at the
// end of the scope.
class TBorrowedCanvas {
 public:
  TBorrowedCanvas(TCanvas& canvas, HDC dc) : canvas_(canvas), previous_(canvas.Handle()) { canvas.SetHandle(dc); }
  ~TBorrowedCanvas() { canvas_.SetHandle(previous_); }
  TBorrowedCanvas(const TBorrowedCanvas&) = delete;
  TBorrowedCanvas& operator=(const TBorrowedCanvas&) = delete;

 private:
  TCanvas& canvas_;
  HDC previous_;
};
