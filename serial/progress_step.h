#pragma once
// How a long operation moves its progress bar, the same for the updater's
// bar and the terminal flasher's listener.
#include <algorithm>
#include <cstdint>

struct ProgressStep {
  std::int32_t position;  // where the step leaves the bar
  bool full;              // it reached the maximum: the bar goes back to 0
};

// A step of n from position on a bar of [min, max]: summed wide and kept
// within the range, so a large or negative step never wraps or leaves it.
constexpr ProgressStep StepProgress(std::int32_t position, std::int32_t n, std::int32_t min, std::int32_t max) {
  const std::int64_t wanted = std::int64_t{position} + n;
  const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, min, std::max(min, max)));
  return {kept, kept >= max};
}
