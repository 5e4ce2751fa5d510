#pragma once
// How orva-flash ends.
inline constexpr int kExitDone = 0;
inline constexpr int kExitPhoneFailed = 1;  // the phone refused or failed
inline constexpr int kExitUsage = 2;        // usage or image error
inline constexpr int kExitNoPhone = 3;      // no phone found (or its port is busy)
// Stopped by a signal: 128 plus its number (130 for Ctrl+C).
inline constexpr int kExitSignalBase = 128;
