// form-compiler IN OUT: compiles a form kept as text into the binary
// component format that the exe carries as a resource.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: form-compiler FORM.dfm OUT.form\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "form-compiler: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    const TBytes bytes = WriteObjectBinary(ParseObjectText(text));
    // Read back: a form the exe could not read must not be built in.
    ReadObjectBinary(bytes);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "form-compiler: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const Exception& error) {
    std::fprintf(stderr, "form-compiler: %s: %s\n", argv[1], error.Message().c_str());
    return 1;
  }
  return 0;
}
