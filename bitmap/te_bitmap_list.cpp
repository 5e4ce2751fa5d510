#include "bitmap/te_bitmap_list.h"

#include "toolkit/core/text_utils.h"

std::unique_ptr<TteBitmapLink> MakeBitmapLink(TteBitmap& bitmap, const TRect& r) {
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
  return Count() - 1;
}

void TteBitmapList::Clear() { items_.clear(); }

TteBitmap* TteBitmapList::GetImage(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

TteBitmap* TteBitmapList::GetBitmapByName(const std::string& name) const {
  for (const auto& item : items_) {
    if (item && tk::SameText(item->Name, name)) return item.get();
  }
  return nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(const TteBitmap* bitmap, const TRect& r) const {
  for (const auto& item : items_) {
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
  return GetBitmapLink(name, ParseRectText(rectText));
}
