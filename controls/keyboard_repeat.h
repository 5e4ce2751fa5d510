#pragma once
// The keyboard's repeat timing, which held scroll-bar arrows and tracks
// follow: the first repeat comes after Delay, the next ones every Speed.
struct TKeyboardRepeat {
  int Delay = 400;  // ms (the defaults are the system's usual settings)
  int Speed = 14;   // ms

  friend bool operator==(const TKeyboardRepeat&, const TKeyboardRepeat&) = default;
};

// From the system's keyboard settings: the repeat delay setting (0..3, in
// steps of 200 ms from 200 ms) and the repeat speed setting (0..31, from
// about 2.3 to 74 repeats a second). Settings outside those ranges count as
// the nearest end.
TKeyboardRepeat KeyboardRepeatFromSettings(int delaySetting, int speedSetting);
