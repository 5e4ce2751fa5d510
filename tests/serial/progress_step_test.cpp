/*
 * Checks StepProgress against a table of cases. Each case gives a starting position, a step, a
 * range, and the position and fullness the step should yield. Each failure is labelled with its
 * case's text, so one run reports every case that broke.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "serial/progress_step.h"

namespace {

struct StepCase {
  const char* what;
  std::int32_t position, n, min, max;
  std::int32_t wanted_position;
  bool wanted_full;
};

TEST(ProgressStep, StaysWithinTheRangeAndSaysWhenFull) {
  // The cases with kMax32 make position plus step exceed the int32 range (5 + kMax32, kMax32 +
  // kMax32), so a sum that wrapped to a negative value would show up as a wrong position.
  constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
  const StepCase cases[] = {
      {"a step inside the range", 4, 3, 0, 10, 7, false},
      {"a step to exactly the maximum", 4, 6, 0, 10, 10, true},
      {"a step past the maximum is kept at it", 9, 5, 0, 10, 10, true},
      {"a negative step stops at the minimum", 3, -20, 0, 10, 0, false},
      {"the largest step does not wrap", 5, kMax32, 0, 10, 10, true},
      {"a position at the largest value does not wrap", kMax32, kMax32, 0, kMax32, kMax32, true},
      {"a bar whose maximum is below its minimum stays at its minimum", 0, 5, 2, 1, 2, true},
      {"an empty bar is full at once", 0, 0, 0, 0, 0, true},
  };
  for (const StepCase& c : cases) {
    const ProgressStep step = StepProgress(c.position, c.n, c.min, c.max);
    EXPECT_EQ(step.position, c.wanted_position) << c.what;
    EXPECT_EQ(step.full, c.wanted_full) << c.what;
  }
}

}  // namespace
