#pragma once
// Painting through a memory DC: drawing goes into a bitmap of the area's
// size and reaches the target in one copy when the scope ends, so the screen
// never shows a half-drawn state. Coordinates are the target's own.
#include <windows.h>

#include "toolkit/win/handles.h"

namespace tk {

class BufferedPaint {
 public:
  // A buffer for area (in the target's logical coordinates). Without room
  // for the bitmap it is not valid: draw on the target itself then.
  BufferedPaint(HDC target, const RECT& area);
  // Copies the area to the target.
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  bool valid() const { return bitmap_.valid(); }
  HDC dc() const { return dc_.get(); }

 private:
  HDC target_;
  RECT area_;
  MemoryDC dc_;
  Bitmap bitmap_;
  HGDIOBJ replaced_ = nullptr;
};

}  // namespace tk
