#include "controls/shared_buffer.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "bitmap/te_bitmap.h"

namespace {

// Room beyond the screen, for windows that reach past its edges.
constexpr int kMargin = 500;

std::unique_ptr<TteBitmap>& Buffer() {
  static std::unique_ptr<TteBitmap> buffer;
  return buffer;
}

}  // namespace

TteBitmap& SharedBuffer(int width, int height) {
  auto& buffer = Buffer();
  if (!buffer) buffer = std::make_unique<TteBitmap>();
  if (buffer->Empty()) {
    buffer->SetSize(std::max(GetSystemMetrics(SM_CXSCREEN) + kMargin, width),
                    std::max(GetSystemMetrics(SM_CYSCREEN) + kMargin, height));
  } else if (buffer->Width() < width || buffer->Height() < height) {
    buffer->SetSize(std::max(buffer->Width(), width), std::max(buffer->Height(), height));
  }
  buffer->AlphaBlend = false;
  buffer->Transparent = false;
  return *buffer;
}

void FreeSharedBuffer() { Buffer().reset(); }
