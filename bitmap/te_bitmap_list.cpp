/*
 * Keeps a skin's bitmaps in an owning vector and hands out links built by MakeBitmapLink. A link
 * holds a plain pointer to its bitmap, so it must not outlive the item it came from; Replace and
 * Delete destroy items. Name look-ups compare with tk::SameText and take the first match in list
 * order. Index access through Replace and Delete throws on a bad index, while GetImage answers
 * null.
 */
#include "bitmap/te_bitmap_list.h"

#include <algorithm>
#include <string>

#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

std::unique_ptr<TteBitmapLink> MakeBitmapLink(TteBitmap& bitmap, const TRect& r) {
  // The name is copied when the link is made; the mask flags stay false until CheckingMasked runs.
  auto link = std::make_unique<TteBitmapLink>();
  link->Image = &bitmap;
  link->Name = bitmap.Name;
  link->SetRect(r);
  return link;
}

std::unique_ptr<TteBitmapLink> TteBitmap::GetBitmapLink(const TRect& r) { return MakeBitmapLink(*this, r); }

std::unique_ptr<TteBitmapLink> TteBitmap::GetBitmapLink(const std::string& rectText) {
  return MakeBitmapLink(*this, ParseRectText(rectText));
}

int TteBitmapList::Add(std::unique_ptr<TteBitmap> bitmap) {
  items_.push_back(std::move(bitmap));
  // The new item is the last one, at Count() - 1.
  return Count() - 1;
}

void TteBitmapList::Clear() { items_.clear(); }

int TteBitmapList::IndexOf(const TteBitmap* bitmap) const {
  // Compared by address; null is never found.
  if (bitmap == nullptr) return -1;
  const auto it = std::find_if(items_.begin(), items_.end(), [bitmap](const auto& item) { return item.get() == bitmap; });
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

std::size_t TteBitmapList::CheckedIndex(int index) const {
  // The message carries the bad index.
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return static_cast<std::size_t>(index);
}

std::unique_ptr<TteBitmap> TteBitmapList::Replace(int index, std::unique_ptr<TteBitmap> bitmap) {
  std::unique_ptr<TteBitmap>& slot = items_[CheckedIndex(index)];
  // After the swap, bitmap holds the old item, which goes back to the caller.
  slot.swap(bitmap);
  return bitmap;
}

void TteBitmapList::Delete(int index) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

TteBitmap* TteBitmapList::GetImage(int index) const {
  // Out of range gives null rather than throwing.
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

TteBitmap* TteBitmapList::GetBitmapByName(const std::string& name) const {
  for (const auto& item : items_) {
    // Null slots, which Replace can leave, are skipped.
    if (item && tk::SameText(item->Name, name)) return item.get();
  }
  return nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const TteBitmap* bitmap, const TRect& r) const {
  for (const auto& item : items_) {
    // Only a bitmap the list holds yields a link; anything else gives null.
    if (item && item.get() == bitmap) return MakeBitmapLink(*item, r);
  }
  return nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const std::string& name, const TRect& r) const {
  TteBitmap* bitmap = GetBitmapByName(name);
  return bitmap ? MakeBitmapLink(*bitmap, r) : nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const std::string& name,
                                                            const std::string& rectText) const {
  // Unreadable text still gives a link, with the empty rectangle, when the name is found.
  return GetBitmapLink(name, ParseRectText(rectText));
}
