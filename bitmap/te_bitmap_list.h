#pragma once
// TteBitmapList: the owning list of a skin's bitmaps, with look-ups by name
// (ASCII case folded) that hand out new links.
#include <memory>
#include <string>
#include <vector>

#include "bitmap/te_bitmap.h"
#include "bitmap/te_bitmap_link.h"

class TteBitmapList {
 public:
  TteBitmapList() = default;
  TteBitmapList(const TteBitmapList&) = delete;
  TteBitmapList& operator=(const TteBitmapList&) = delete;
  virtual ~TteBitmapList() = default;

  // Takes ownership; returns the new item's index.
  int Add(std::unique_ptr<TteBitmap> bitmap);
  int Count() const { return static_cast<int>(items_.size()); }
  // Destroys every bitmap, then empties the list.
  virtual void Clear();

  // Null outside 0..Count-1.
  TteBitmap* GetImage(int index) const;
  TteBitmap* GetBitmapByName(const std::string& name) const;

  // New links, owned by the caller, or null when the bitmap is not found.
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const TteBitmap* bitmap, const TRect& r) const;
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& name, const TRect& r) const;
  std::unique_ptr<TteBitmapLink> GetBitmapLink(const std::string& name, const std::string& rectText) const;

 private:
  std::vector<std::unique_ptr<TteBitmap>> items_;
};

// A new link on bitmap: its name, rectangle r, no flags.
std::unique_ptr<TteBitmapLink> MakeBitmapLink(TteBitmap& bitmap, const TRect& r);
