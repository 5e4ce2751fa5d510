// The form compiler's {@name} values: file bytes in the text form's hex
// notation, compiled to the same binary value as hex written by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"
#include "tools/form-compiler/binary_files.h"

namespace {

std::string Expand(const std::string& text, const std::map<std::string, std::string>& files) {
  return ExpandBinaryFiles(text, [&](const std::string& name) {
    const auto it = files.find(name);
    if (it == files.end()) throw Exception("no file " + name);
    return it->second;
  });
}

TEST(BinaryFiles, FileBytesCompileLikeHandWrittenHex) {
  const std::string bytes{"\x02\x00\xff\x41", 4};
  const std::string withFile = "object A: TA\n  Data = {@item.bin}\nend\n";
  const std::string byHand = "object A: TA\n  Data = {\n    0200FF41}\nend\n";
  EXPECT_EQ(ObjectTextToBinary(Expand(withFile, {{"item.bin", bytes}})), ObjectTextToBinary(byHand));
}

TEST(BinaryFiles, LongFilesWrapAndRoundTrip) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
  const std::string text = Expand("object A: TA\n  Data = {@big}\nend\n", {{"big", bytes}});
  const TBytes binary = ObjectTextToBinary(text);
  // The value's bytes appear in the binary form unchanged.
  const std::string compiled(binary.begin(), binary.end());
  EXPECT_NE(compiled.find(bytes), std::string::npos);
}

TEST(BinaryFiles, QuotedTextAndPlainHexStayAsTheyStand) {
  const std::string text = "object A: TA\n  Caption = 'a {@b} c'\n  Data = {0102}\nend\n";
  EXPECT_EQ(Expand(text, {}), text);
}

TEST(BinaryFiles, BadReferencesAreErrors) {
  for (const char* text : {"  Data = {@}\n", "  Data = {@name\n}\n", "  Data = {@missing}\n"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Expand(text, {}), Exception);
  }
}

}  // namespace
