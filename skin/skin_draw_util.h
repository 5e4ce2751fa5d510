#pragma once
// Small rectangle helpers of skin drawing, and the guard that undoes a
// change of the theme's working tree however the step that needed it ends.
#include <functional>
#include <utility>

#include "bitmap/toolkit_bridge.h"

inline bool IsEmptyRect(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

inline bool Intersects(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

inline TRect Offset(const TRect& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

inline int RectWidth(const TRect& r) { return r.Right - r.Left; }
inline int RectHeight(const TRect& r) { return r.Bottom - r.Top; }

// Runs undo when it goes, for changes that are more than one field.
class TSeFinally {
 public:
  explicit TSeFinally(std::function<void()> undo) : undo_(std::move(undo)) {}
  ~TSeFinally() { undo_(); }
  TSeFinally(const TSeFinally&) = delete;
  TSeFinally& operator=(const TSeFinally&) = delete;

 private:
  std::function<void()> undo_;
};
