#pragma once
// Which of a control's scroll bars a key steps. The bars have no window,
// so the keyboard reaches them through the windowed control they serve:
// the left and right arrows step the horizontal bar, the up and down
// arrows, the page keys, Home and End the vertical one, as in a list or an
// edit box. A control with only one bar sends it every scroll key.
#include <cstdint>

enum class TScrollKeyBar : std::uint8_t { None, Horizontal, Vertical };

// Key codes are the system's virtual keys (33..40).
TScrollKeyBar ScrollKeyBar(unsigned key);
