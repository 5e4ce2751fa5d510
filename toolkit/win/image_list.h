#pragma once
// TCustomImageList: pictures of one size kept side by side in one bitmap,
// found by index. Magenta (255, 0, 255) marks where a picture is
// transparent; whoever draws one masks it out.
#include <string>

#include "toolkit/core/component.h"
#include "toolkit/win/graphic.h"

class TCustomImageList : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TCustomImageList(TComponent* owner);

  // The pictures' size; changing it empties the list.
  int Width() const { return width_; }
  void SetWidth(int value);
  int Height() const { return height_; }
  void SetHeight(int value);
  int Count() const { return count_; }

  // Adds the cells of image, each Width wide, left to right (a last cell
  // that is cut short is left out); returns the index of the first, -1 when
  // none fits.
  int Add(TBitmap& image);
  // The same from a BITMAP resource of the program; false when it has none
  // of that name.
  bool AddResource(const std::wstring& name);
  // Picture index into target, sized to one picture; false (target left as
  // it was) for an index that is not in the list.
  bool GetBitmap(int index, TBitmap& target) const;
  void Clear();

 private:
  int width_ = 16;
  int height_ = 16;
  int count_ = 0;
  mutable TBitmap strip_;  // the pictures in a row; its canvas draws even when read
};

class TImageList : public TCustomImageList {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  using TCustomImageList::TCustomImageList;
};
