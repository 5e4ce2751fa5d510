// form-compiler: the text form of a component record to the binary form,
// or back with --to-text. Used at build time for the main window's form.
// Binary values written {@name} are taken from the file name beside the
// text form (see binary_files.h).
//
//   form-compiler <in.txt> <out.bin>
//   form-compiler --to-text <in.bin> <out.txt>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_form.h"
#include "tools/form-compiler/binary_files.h"

namespace {

int Usage() {
  std::fputs("usage: form-compiler <in.txt> <out.bin>\n"
             "       form-compiler --to-text <in.bin> <out.txt>\n",
             stderr);
  return 2;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("cannot open " + path);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("cannot read " + path);
  return data;
}

// Writes beside the target and renames, so a failed run leaves no half file.
void WriteFile(const std::string& path, std::string_view data) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw Exception("cannot create " + temporary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw Exception("cannot write " + temporary);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw Exception("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  const bool toText = first == "--to-text";
  if (argc != (toText ? 4 : 3)) return Usage();
  const std::string in = argv[toText ? 2 : 1];
  const std::string out = argv[toText ? 3 : 2];
  try {
    const std::string input = ReadFile(in);
    if (toText) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
      WriteFile(out, ObjectBinaryToText({bytes, input.size()}));
    } else {
      const std::size_t slash = in.find_last_of('/');
      const std::string directory = slash == std::string::npos ? "" : in.substr(0, slash + 1);
      const std::string expanded =
          ExpandBinaryFiles(input, [&](const std::string& name) { return ReadFile(directory + name); });
      const TBytes binary = ObjectTextToBinary(expanded);
      WriteFile(out, {reinterpret_cast<const char*>(binary.data()), binary.size()});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "form-compiler: %s: %s\n", in.c_str(), e.what());
    return 1;
  }
  return 0;
}
