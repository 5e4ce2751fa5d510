/*
 * Keeps every picture in one strip bitmap, cell i at x = i * Width; adding grows the strip and
 * copies the new cells to its end, and reading copies one cell out. Changing either size empties
 * the list, since the old cells would no longer line up.
 */
#include "toolkit/win/image_list.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/bitmap_resource.h"

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

void TCustomImageList::SetWidth(int value) {
  // Zero, negative or unchanged sizes are ignored, so setting the same value keeps the pictures.
  if (value == width_ || value <= 0) return;
  width_ = value;
  Clear();
}

void TCustomImageList::SetHeight(int value) {
  if (value == height_ || value <= 0) return;
  height_ = value;
  Clear();
}

void TCustomImageList::Clear() {
  count_ = 0;
  strip_.SetSize(0, 0);
}

int TCustomImageList::Add(TBitmap& image) {
  // An image shorter than Height adds nothing; otherwise a 40-wide image at Width 16 gives 40 / 16
  // = 2 cells, and its last 8 columns are dropped.
  const int cells = image.Height() < height_ ? 0 : image.Width() / width_;
  if (cells <= 0) return -1;
  const int first = count_;
  strip_.SetSize((count_ + cells) * width_, height_);
  BitBlt(strip_.Canvas().Handle(), first * width_, 0, cells * width_, height_,
         image.Canvas().Handle(), 0, 0, SRCCOPY);
  count_ += cells;
  return first;
}

bool TCustomImageList::AddResource(const std::wstring& name) {
  TBitmap image;
  return tk::LoadBitmapResource(name, image) && Add(image) >= 0;
}

bool TCustomImageList::GetBitmap(int index, TBitmap& target) const {
  if (index < 0 || index >= count_) return false;
  target.SetSize(width_, height_);
  BitBlt(target.Canvas().Handle(), 0, 0, width_, height_, strip_.Canvas().Handle(),
         index * width_, 0, SRCCOPY);
  return true;
}

const TClassInfo& TCustomImageList::StaticClass() {
  static const TClassInfo info = DeclareClass<TCustomImageList, TComponent>("TCustomImageList", [](auto& c) {
    c.Integer("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).WithDefault(16);
    c.Integer("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).WithDefault(16);
  });
  return info;
}

const TClassInfo& TImageList::StaticClass() {
  static const TClassInfo info = DeclareClass<TImageList, TCustomImageList>("TImageList");
  return info;
}
