/*
 * Turns the stored bytes of the component format into float, double and long double values and
 * back. The static_asserts tie the raw byte copies to a little-endian target with an 80-bit long
 * double.
 */
#include "toolkit/core/float_bytes.h"

#include <bit>
#include <cstring>
#include <limits>

// Both builds run on x86-64, where long double is the x87 extended format.
static_assert(std::endian::native == std::endian::little);
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be 80-bit");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

long double ExtendedToLongDouble(const TExtendedBytes& bytes) {
  long double value = 0;
  // Copies bytes.size() bytes into the low end of a zeroed long double. Any bytes of value beyond
  // those stay zero.
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

TExtendedBytes LongDoubleToExtended(long double value) {
  TExtendedBytes bytes{};
  // Only the first bytes.size() bytes of value are kept.
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

// std::bit_cast compiles only if the byte type has the same size as the float type.
float SingleFromBytes(const TSingleBytes& bytes) { return std::bit_cast<float>(bytes); }
TSingleBytes SingleToBytes(float value) { return std::bit_cast<TSingleBytes>(value); }
double DoubleFromBytes(const TDoubleBytes& bytes) { return std::bit_cast<double>(bytes); }
TDoubleBytes DoubleToBytes(double value) { return std::bit_cast<TDoubleBytes>(value); }
