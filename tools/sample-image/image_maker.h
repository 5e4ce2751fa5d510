#pragma once
// Makes synthetic firmware images that pass (or, on request, fail) the
// updater's start-up check. The content looks like a flash dump: a stretch of
// pseudo-random "code" followed by 0xFF padding, all from a seed.
#include <cstdint>
#include <optional>
#include <vector>

namespace orva::sample {

// Largest image the tool makes; far beyond anything the updater can hold.
inline constexpr std::uint64_t kMaxImageSize = std::uint64_t{256} << 20;

// Whether some file of exactly `size` bytes can pass the check. Which sizes
// can is monotone: every size from smallest_passing_size() on, none below.
bool size_can_pass(std::uint64_t size);
std::uint64_t smallest_passing_size();

// Deterministic in (size, seed). Returns nothing when no file of that size can
// pass, or the size is above kMaxImageSize.
std::optional<std::vector<std::uint8_t>> make_passing_image(std::uint64_t size, std::uint64_t seed);

// A file of `size` bytes that fails the check: for sizes that can pass, a
// passing image with a byte changed, so it differs from a good one only there.
std::optional<std::vector<std::uint8_t>> make_failing_image(std::uint64_t size, std::uint64_t seed);

// Smallest y >= x with (y & mask) == value, if any below 2^64; `value` must
// lie inside `mask`. Exposed for its tests.
std::optional<std::uint64_t> next_with_fixed_bits(std::uint64_t x, std::uint64_t mask, std::uint64_t value);
// Largest y <= x with (y & mask) == value, if any.
std::optional<std::uint64_t> previous_with_fixed_bits(std::uint64_t x, std::uint64_t mask, std::uint64_t value);

}  // namespace orva::sample
