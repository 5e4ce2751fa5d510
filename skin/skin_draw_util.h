#pragma once
// Small rectangle helpers of skin drawing, and the guard that sets a field
// for one draw and puts it back however the draw ends.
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

// Holds value in field until the guard goes, then restores what was there.
template <typename T>
class TSeSwap {
 public:
  TSeSwap(T& field, T value) : field_(field), saved_(std::move(field)) { field_ = std::move(value); }
  ~TSeSwap() { field_ = std::move(saved_); }
  TSeSwap(const TSeSwap&) = delete;
  TSeSwap& operator=(const TSeSwap&) = delete;

 private:
  T& field_;
  T saved_;
};

// Swaps two fields of the same type for one draw (links, fonts held by
// pointer), swapping them back however the draw ends.
template <typename T>
class TSeExchange {
 public:
  TSeExchange(T& a, T& b) : a_(a), b_(b) { std::swap(a_, b_); }
  ~TSeExchange() { std::swap(a_, b_); }
  TSeExchange(const TSeExchange&) = delete;
  TSeExchange& operator=(const TSeExchange&) = delete;

 private:
  T& a_;
  T& b_;
};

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
