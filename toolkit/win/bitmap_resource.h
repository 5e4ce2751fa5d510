#pragma once
// Bitmaps from the program's resources, and copies of bitmaps.
#include <string>

#include "toolkit/win/graphic.h"

namespace tk {

// The BITMAP resource `name` of the program into target (24 bits a pixel);
// false, target left as it was, when the program has none of that name.
bool LoadBitmapResource(const std::wstring& name, TBitmap& target);
// target becomes a copy of source's size and pixels.
void CopyBitmap(TBitmap& source, TBitmap& target);

}  // namespace tk
