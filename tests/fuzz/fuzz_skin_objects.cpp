// Property streams of skin objects, children ("Objects") included: the
// first byte picks the registered class the stream is read into.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "skin/property_stream.h"
#include "skin/skin_object_registry.h"
#include "tests/fuzz/fuzz_check.h"
#include "toolkit/core/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& classes = RegisteredSkinObjects();
  const TClassInfo& cls = *classes[data[0] % classes.size()];
  const std::span<const uint8_t> input(data + 1, size - 1);
  std::unique_ptr<TSeSkinObject> object(CreateSkinObject(cls.Name, nullptr));
  try {
    ReadSkinObject(input, *object);
  } catch (const EReadError&) {
    return 0;
  }
  // What was read writes back as a stream that reads the same. The reader
  // takes string bytes of 0x80 and above as they are; the writer, which
  // knows only ASCII here, refuses them.
  TBytes written;
  try {
    written = WriteSkinObject(*object);
  } catch (const EWriteError&) {
    return 0;
  }
  std::unique_ptr<TSeSkinObject> again(CreateSkinObject(cls.Name, nullptr));
  ReadSkinObject(written, *again);
  FUZZ_CHECK(WriteSkinObject(*again) == written);
  return 0;
}
