#include "tools/sample-image/image_maker.h"

#include <algorithm>
#include <bit>
#include <span>

#include "tools/sample-image/image_check.h"

// How a file can pass. Let H be the number of bytes of 0x80 or above and U the
// true byte sum. The signed sum is S = U - 256 H, so U and S always share
// their low byte and the check only constrains u = U >> 8 and v = u - H
// (both modulo 2^24): u XOR v must be K = 0x4DF549. Bits outside K are equal
// in u and v; on K's bits one of them holds the bit. Calling A the K-bits
// that u holds and B = K - A the ones v holds, H = A - B (mod 2^24) and U's
// bits at K << 8 are A << 8. So each of the 2^13 subsets A of K's bits is one
// family of solutions: a residue of H modulo 2^24 and 13 pinned bits of U
// (modulo 2^32); every other bit of U is free.
namespace orva::sample {
namespace {

constexpr std::uint64_t kCheckBits = kExpectedCheckValue >> 8;
constexpr std::uint64_t kPinnedSumBits = kCheckBits << 8;
constexpr std::uint64_t kHighCountPeriod = std::uint64_t{1} << 24;
constexpr std::uint64_t kHighByteStep = 128;  // what moving one byte across 0x80 does to U

struct Solution {
    std::uint64_t high_count_residue;
    std::uint64_t sum_bits;  // U & kPinnedSumBits must equal this
};

std::vector<Solution> all_solutions() {
    std::vector<std::uint64_t> bits;
    for (std::uint64_t rest = kCheckBits; rest != 0; rest &= rest - 1) {
        bits.push_back(rest & (~rest + 1));
    }
    std::vector<Solution> solutions;
    const std::uint64_t count = std::uint64_t{1} << bits.size();
    solutions.reserve(count);
    for (std::uint64_t choice = 0; choice < count; ++choice) {
        std::uint64_t held_by_u = 0;
        for (std::size_t k = 0; k < bits.size(); ++k) {
            if ((choice >> k) & 1) held_by_u |= bits[k];
        }
        const std::uint64_t held_by_v = kCheckBits ^ held_by_u;
        solutions.push_back({(held_by_u - held_by_v) & (kHighCountPeriod - 1), held_by_u << 8});
    }
    return solutions;
}

// What a file of `size` bytes of which `high` are high bytes can sum to.
std::uint64_t lowest_sum(std::uint64_t high) { return kHighByteStep * high; }
std::uint64_t highest_sum(std::uint64_t size, std::uint64_t high) { return 127 * size + kHighByteStep * high; }

struct Target {
    std::uint64_t high_count;
    std::uint64_t sum;
    std::uint64_t cost;  // how far the content has to move, in units of U
};

std::uint64_t distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

// The target of one family with `high` high bytes closest to content that has
// `high_now` high bytes summing to `sum_now`, if that family has one there.
std::optional<Target> nearest_in_family(const Solution& solution, std::uint64_t high, std::uint64_t size,
                                        std::uint64_t high_now, std::uint64_t sum_now) {
    const std::uint64_t flips = distance(high, high_now);
    const std::uint64_t low_limit = lowest_sum(high);
    const std::uint64_t high_limit = highest_sum(size, high);
    // Flipping bytes across 0x80 moves the sum by 128 each; then values shift
    // within their half.
    std::uint64_t after_flips = high >= high_now ? sum_now + kHighByteStep * flips
                                                 : sum_now - std::min(sum_now, kHighByteStep * flips);
    after_flips = std::clamp(after_flips, low_limit, high_limit);
    std::optional<Target> best;
    auto consider = [&](std::optional<std::uint64_t> sum) {
        if (!sum || *sum < low_limit || *sum > high_limit) return;
        const std::uint64_t cost = kHighByteStep * flips + distance(*sum, after_flips);
        if (!best || cost < best->cost) best = Target{high, *sum, cost};
    };
    consider(next_with_fixed_bits(after_flips, kPinnedSumBits, solution.sum_bits));
    consider(previous_with_fixed_bits(after_flips, kPinnedSumBits, solution.sum_bits));
    return best;
}

template <typename Visit>
void for_each_high_count(std::uint64_t size, Visit visit) {
    for (const Solution& solution : all_solutions()) {
        for (std::uint64_t high = solution.high_count_residue; high <= size; high += kHighCountPeriod) {
            visit(solution, high);
        }
    }
}

std::optional<Target> nearest_target(std::uint64_t size, std::uint64_t high_now, std::uint64_t sum_now) {
    std::optional<Target> best;
    for_each_high_count(size, [&](const Solution& solution, std::uint64_t high) {
        const auto target = nearest_in_family(solution, high, size, high_now, sum_now);
        if (target && (!best || target->cost < best->cost)) best = target;
    });
    return best;
}

// A body of `body` random bytes then 0xFF padding has about
// size - body / 2 high bytes; pick the body length whose expected content is
// closest to some solution, so that the fix-up afterwards stays small.
std::uint64_t choose_body_length(std::uint64_t size) {
    std::uint64_t best_body = size;
    std::optional<std::uint64_t> best_cost;
    for_each_high_count(size, [&](const Solution& solution, std::uint64_t high) {
        const std::uint64_t body = std::min(size, 2 * (size - high));
        const std::uint64_t expected_high = size - body + body / 2;
        const std::uint64_t expected_sum = 255 * (size - body) + 255 * body / 2;
        const auto target = nearest_in_family(solution, high, size, expected_high, expected_sum);
        if (target && (!best_cost || target->cost < *best_cost)) {
            best_cost = target->cost;
            best_body = body;
        }
    });
    return best_body;
}

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t limit) { return static_cast<std::size_t>(next() % limit); }

private:
    std::uint64_t state_;
};

std::vector<std::uint8_t> flash_like_content(std::size_t size, std::size_t body, SplitMix64& rng) {
    std::vector<std::uint8_t> bytes(size, 0xFF);
    for (std::size_t i = 0; i < body; i += 8) {
        const std::uint64_t word = rng.next();
        for (std::size_t k = 0; k < 8 && i + k < body; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    return bytes;
}

bool is_high(std::uint8_t byte) { return byte >= 0x80; }

// Moves `count` bytes across 0x80 (up when `raise`), picked at random in the
// body first so the padding stays 0xFF where it can.
void flip_bytes(std::span<std::uint8_t> bytes, std::size_t body, std::uint64_t count, bool raise, SplitMix64& rng) {
    auto eligible = [raise](std::uint8_t byte) { return is_high(byte) != raise; };
    auto flip = [raise](std::uint8_t& byte) {
        byte = raise ? static_cast<std::uint8_t>(byte | 0x80) : static_cast<std::uint8_t>(byte & 0x7F);
    };
    for (std::uint64_t tries = 0; count > 0 && body > 0 && tries < 64 * count; ++tries) {
        std::uint8_t& byte = bytes[rng.below(body)];
        if (eligible(byte)) {
            flip(byte);
            --count;
        }
    }
    for (std::size_t i = 0; count > 0 && i < bytes.size(); ++i) {
        if (eligible(bytes[i])) {
            flip(bytes[i]);
            --count;
        }
    }
}

// Shifts byte values within their half (so the high-byte count holds) until
// the sum has moved by `amount` up or down: small steps spread over the body,
// growing only when the body has no room left, then the padding.
void shift_sum(std::span<std::uint8_t> bytes, std::size_t body, std::uint64_t amount, bool up, SplitMix64& rng) {
    auto room = [up](std::uint8_t byte) -> std::uint64_t {
        if (up) return static_cast<std::uint64_t>((is_high(byte) ? 0xFF : 0x7F) - byte);
        return static_cast<std::uint64_t>(byte - (is_high(byte) ? 0x80 : 0x00));
    };
    auto sweep = [&](std::size_t length, std::uint64_t step) {
        if (length == 0) return;
        const std::size_t start = rng.below(length);
        for (std::size_t k = 0; k < length && amount > 0; ++k) {
            std::uint8_t& byte = bytes[(start + k) % length];
            const auto moved = static_cast<std::uint8_t>(std::min({room(byte), step, amount}));
            byte = up ? static_cast<std::uint8_t>(byte + moved) : static_cast<std::uint8_t>(byte - moved);
            amount -= moved;
        }
    };
    if (body > 0) {
        std::uint64_t step = std::clamp<std::uint64_t>(amount / body, 1, 255);
        for (;;) {
            sweep(body, step);
            if (amount == 0 || step == 255) break;
            step = std::min<std::uint64_t>(2 * step, 255);
        }
    }
    while (amount > 0) {
        const std::uint64_t before = amount;
        sweep(bytes.size(), 255);
        if (amount == before) break;  // cannot happen for a reachable target
    }
}

struct Tally {
    std::uint64_t high = 0;
    std::uint64_t sum = 0;
};

Tally tally(std::span<const std::uint8_t> bytes) {
    Tally result;
    for (std::uint8_t byte : bytes) {
        result.high += is_high(byte) ? 1U : 0U;
        result.sum += byte;
    }
    return result;
}

}  // namespace

std::optional<std::uint64_t> next_with_fixed_bits(std::uint64_t x, std::uint64_t mask, std::uint64_t value) {
    const std::uint64_t mismatch = (x ^ value) & mask;
    if (mismatch == 0) return x;
    const auto top = static_cast<int>(std::bit_width(mismatch)) - 1;
    const std::uint64_t top_bit = std::uint64_t{1} << top;
    if (value & top_bit) {
        // Raise that bit, keep everything above, fill below as low as allowed.
        return (x & ~(top_bit | (top_bit - 1))) | top_bit | (value & (top_bit - 1));
    }
    // x is already past the pattern at that bit: carry into the lowest free
    // zero bit above it.
    for (int bit = top + 1; bit < 64; ++bit) {
        const std::uint64_t carry = std::uint64_t{1} << bit;
        if (!(mask & carry) && !(x & carry)) {
            return (x & ~(carry | (carry - 1))) | carry | (value & (carry - 1));
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> previous_with_fixed_bits(std::uint64_t x, std::uint64_t mask, std::uint64_t value) {
    // y <= x with the pattern is ~y >= ~x with the complemented pattern.
    const auto flipped = next_with_fixed_bits(~x, mask, ~value & mask);
    if (!flipped) return std::nullopt;
    return ~*flipped;
}

bool size_can_pass(std::uint64_t size) {
    bool found = false;
    for_each_high_count(size, [&](const Solution& solution, std::uint64_t high) {
        if (found) return;
        const auto sum = next_with_fixed_bits(lowest_sum(high), kPinnedSumBits, solution.sum_bits);
        found = sum && *sum <= highest_sum(size, high);
    });
    return found;
}

std::uint64_t smallest_passing_size() {
    std::uint64_t low = 0;
    std::uint64_t high = kMaxImageSize;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (size_can_pass(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::optional<std::vector<std::uint8_t>> make_passing_image(std::uint64_t size, std::uint64_t seed) {
    if (size > kMaxImageSize || !size_can_pass(size)) return std::nullopt;
    SplitMix64 rng(seed);
    const auto body = static_cast<std::size_t>(choose_body_length(size));
    auto bytes = flash_like_content(static_cast<std::size_t>(size), body, rng);
    const Tally now = tally(bytes);
    const auto target = nearest_target(size, now.high, now.sum);
    if (!target) return std::nullopt;
    const bool raise = target->high_count > now.high;
    flip_bytes(bytes, body, distance(target->high_count, now.high), raise, rng);
    const Tally flipped = tally(bytes);
    shift_sum(bytes, body, distance(target->sum, flipped.sum), target->sum > flipped.sum, rng);
    if (!passes_check(bytes)) return std::nullopt;  // a fault of ours, not of the caller
    return bytes;
}

std::optional<std::vector<std::uint8_t>> make_failing_image(std::uint64_t size, std::uint64_t seed) {
    if (size > kMaxImageSize) return std::nullopt;
    SplitMix64 rng(seed ^ 0xBADC0FFEE0DDF00DULL);
    std::vector<std::uint8_t> bytes;
    if (auto good = make_passing_image(size, seed)) {
        bytes = std::move(*good);
    } else {
        bytes = flash_like_content(static_cast<std::size_t>(size), static_cast<std::size_t>(size), rng);
    }
    // Moving one byte across 0x80 changes the high-byte count by one, which
    // breaks a passing file; keep going in the unlikely case it does not.
    while (!bytes.empty() && passes_check(bytes)) {
        std::uint8_t& byte = bytes[rng.below(bytes.size())];
        byte = static_cast<std::uint8_t>(byte ^ 0x80);
    }
    return bytes;
}

}  // namespace orva::sample
