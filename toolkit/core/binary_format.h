#pragma once
// The binary component format: "TPF0", then one object record.
//
// Reading checks every length against the bytes that are there and every
// name against the identifier rules, and throws EReadError (with the offset)
// for anything malformed; it never reads past the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/core/value.h"

// Reads the signature and one record. With consumed == nullptr the record
// must end exactly at the end of bytes; otherwise the number of bytes used
// is stored there and anything after it is left alone.
TObjectRecord ReadObjectBinary(std::span<const uint8_t> bytes, size_t* consumed = nullptr);

// Reads the signature and one record that must end at the end of bytes, as
// above, but hands the header to take as soon as it is read and then each
// property as soon as its value is read, keeping none of them: a reader
// that sets them at once makes no list of them first. The record returned
// has the header and the children. What take was handed before a fault
// (which throws as above) stays handed.
class TPropertyTaker {
 public:
  virtual void Header(const TObjectRecord& header) = 0;
  virtual void Property(std::string_view name, const TValue& value) = 0;

 protected:
  ~TPropertyTaker() = default;
};
TObjectRecord ReadObjectBinary(std::span<const uint8_t> bytes, TPropertyTaker& take);

// Throws EWriteError for what the format cannot hold (a short string over
// 255 bytes, a child position that is not an integer, ...).
TBytes WriteObjectBinary(const TObjectRecord& record);

// The same without the signature, for one value.
TValue ReadValueBinary(std::span<const uint8_t> bytes);
TBytes WriteValueBinary(const TValue& value);

// Nesting deeper than this (lists in lists, children in children) is
// refused, so hostile input cannot exhaust the stack.
inline constexpr int kMaxNesting = 64;
