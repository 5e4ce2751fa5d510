// Binary -> text -> binary: every record the binary reader accepts prints as
// text, and that text reads back as the same record and the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TObjectRecord record;
  try {
    record = ReadObjectBinary(std::span(data, size));
  } catch (const EReadError&) {
    return 0;
  }
  const std::string text = ObjectToText(record);  // must not throw
  FUZZ_CHECK(TextToObject(text) == record);
  FUZZ_CHECK(ObjectTextToBinary(text) == WriteObjectBinary(record));
  return 0;
}
