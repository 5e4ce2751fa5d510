#pragma once
// The skin state a family's draw state shows. Each family names its own
// states; they all come down to disabled, pressed, hot, focused or normal,
// in that order of precedence.
#include "skin/skin_enums.h"

constexpr TSeState StateOf(bool hot, bool pressed, bool disabled, bool focused) {
  if (disabled) return ssDisabled;
  if (pressed) return ssPressed;
  if (hot) return ssHot;
  if (focused) return ssFocused;
  return ssNormal;
}
