#include "controls/scroll_keys.h"

namespace {
// The virtual keys, spelled here so the file builds without the system's
// headers.
constexpr unsigned kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36;
constexpr unsigned kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
}  // namespace

TScrollKeyBar ScrollKeyBar(unsigned key) {
  switch (key) {
    case kLeft:
    case kRight:
      return TScrollKeyBar::Horizontal;
    case kUp:
    case kDown:
    case kPageUp:
    case kPageDown:
    case kHome:
    case kEnd:
      return TScrollKeyBar::Vertical;
    default:
      return TScrollKeyBar::None;
  }
}
