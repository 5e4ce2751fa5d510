// The text form parser. Whatever it accepts must print and read back as the
// same record, and go to binary and back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TObjectRecord record;
  try {
    record = TextToObject(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EReadError&) {
    return 0;
  }
  FUZZ_CHECK(TextToObject(ObjectToText(record)) == record);
  FUZZ_CHECK(ReadObjectBinary(WriteObjectBinary(record)) == record);
  return 0;
}
