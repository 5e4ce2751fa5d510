#pragma once
// TSet<E>: a set of up to 64 elements of an enumeration, bit n standing for
// the element of ordinal n (the way sets are stored and streamed).
#include <cstdint>
#include <initializer_list>

template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> elements) {
    for (E e : elements) Include(e);
  }

  static constexpr TSet FromBits(uint64_t bits) {
    TSet set;
    set.bits_ = bits;
    return set;
  }
  constexpr uint64_t Bits() const { return bits_; }

  constexpr bool Contains(E element) const { return (bits_ & Bit(element)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TSet& Include(E element) {
    bits_ |= Bit(element);
    return *this;
  }
  constexpr TSet& Exclude(E element) {
    bits_ &= ~Bit(element);
    return *this;
  }

  friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr uint64_t Bit(E element) { return uint64_t{1} << static_cast<unsigned>(element); }
  uint64_t bits_ = 0;
};
