// The binary component format: the record reader, then reading the record
// into registered classes with every kind of published property.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tests/fuzz/fuzz_check.h"
#include "tests/toolkit_core/test_classes.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterTestClasses();
  TObjectRecord record;
  try {
    record = ReadObjectBinary(std::span(data, size));
  } catch (const EReadError&) {
    return 0;
  }
  // What the reader accepts, the writer writes back, and it reads the same.
  FUZZ_CHECK(ReadObjectBinary(WriteObjectBinary(record)) == record);
  try {
    TTestForm form;
    ReadComponent(form, record);
  } catch (const Exception&) {
    // EReadError, EClassNotFound, conversion errors: all refusals.
  }
  return 0;
}
