#pragma once
// The updater's start-up test of its firmware image, computed the same way:
// a sum of the bytes taken as unsigned and a sum taken as signed, both wrapping
// at 32 bits, whose XOR must be one fixed value.
#include <cstdint>
#include <span>

namespace orva::sample {

inline constexpr char kImageFileName[] = "V562-ORVA-TW-Z103-0-V4_9_0.bin";
inline constexpr std::uint32_t kExpectedCheckValue = 0x4DF54900;

struct ByteSums {
    std::uint32_t unsigned_sum = 0;
    std::uint32_t signed_sum = 0;

    void add(std::span<const std::uint8_t> bytes);
    std::uint32_t check_value() const { return unsigned_sum ^ signed_sum; }
};

ByteSums sum_bytes(std::span<const std::uint8_t> bytes);
bool passes_check(std::span<const std::uint8_t> bytes);

}  // namespace orva::sample
