/*
 * Turns the system's keyboard repeat delay and speed settings into milliseconds, after clamping
 * each setting to its range.
 */
#include "controls/keyboard_repeat.h"

#include <algorithm>
#include <cmath>

TKeyboardRepeat KeyboardRepeatFromSettings(int delaySetting, int speedSetting) {
  delaySetting = std::clamp(delaySetting, 0, 3);
  speedSetting = std::clamp(speedSetting, 0, 31);
  TKeyboardRepeat repeat;
  // Delay setting 1 gives 400 ms; speed setting 31 gives 1000 / 73.6 ≈ 13.6, which rounds to 14
  // ms.
  repeat.Delay = (delaySetting + 1) * 200;
  // Rounded to the nearest millisecond, halves to even.
  repeat.Speed = static_cast<int>(std::nearbyint(1000.0 / ((speedSetting + 1) * 2.3)));
  return repeat;
}
