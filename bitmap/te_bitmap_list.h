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
  // The position of bitmap in the list, or -1 when the list does not hold it.
  int IndexOf(const TteBitmap* bitmap) const;
  // Puts bitmap at index in place of the item there and hands the old item
  // back: dropping the result destroys it, keeping it lets a caller re-link
  // its users first. Throws EListError for an index out of range.
  std::unique_ptr<TteBitmap> Replace(int index, std::unique_ptr<TteBitmap> bitmap);
  // Removes the item at index and destroys it; later items move up by one.
  // Throws EListError for an index out of range.
  void Delete(int index);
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
  std::size_t CheckedIndex(int index) const;

  std::vector<std::unique_ptr<TteBitmap>> items_;
};

// A new link on bitmap: its name, rectangle r, no flags.
std::unique_ptr<TteBitmapLink> MakeBitmapLink(TteBitmap& bitmap, const TRect& r);
