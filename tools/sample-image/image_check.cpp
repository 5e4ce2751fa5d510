#include "tools/sample-image/image_check.h"

namespace orva::sample {

void ByteSums::add(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        unsigned_sum += byte;
        // Sign-extend to 32 bits; unsigned arithmetic gives the two's
        // complement wrap-around without undefined behaviour.
        signed_sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(byte)));
    }
}

ByteSums sum_bytes(std::span<const std::uint8_t> bytes) {
    ByteSums sums;
    sums.add(bytes);
    return sums;
}

bool passes_check(std::span<const std::uint8_t> bytes) {
    return sum_bytes(bytes).check_value() == kExpectedCheckValue;
}

}  // namespace orva::sample
