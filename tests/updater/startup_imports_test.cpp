// What the updater's exe makes the system load before its first line runs:
// the DLLs named in its import directory. Those the window does not need to
// show are loaded when first used instead, so that they do not delay it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename T>
bool ReadAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, T& value) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof value) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return true;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// The names in a 64-bit image's import directory, lower case; empty when the
// file is no such image.
std::vector<std::string> ImportedDlls(const std::vector<std::uint8_t>& bytes) {
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS64 nt{};
  if (!ReadAt(bytes, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return {};
  const auto nt_offset = static_cast<std::size_t>(dos.e_lfanew);
  if (!ReadAt(bytes, nt_offset, nt) || nt.Signature != IMAGE_NT_SIGNATURE ||
      nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return {};
  const std::size_t sections_offset =
      nt_offset + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!ReadAt(bytes, sections_offset + i * sizeof(IMAGE_SECTION_HEADER), sections[i])) return {};
  }
  // The file offset of an address of the loaded image.
  const auto file_offset = [&sections](std::uint32_t rva) -> std::size_t {
    for (const IMAGE_SECTION_HEADER& s : sections) {
      if (rva >= s.VirtualAddress && rva - s.VirtualAddress < s.SizeOfRawData)
        return s.PointerToRawData + (rva - s.VirtualAddress);
    }
    return SIZE_MAX;
  };
  const IMAGE_DATA_DIRECTORY directory = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::vector<std::string> names;
  for (std::size_t offset = file_offset(directory.VirtualAddress);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR entry{};
    if (!ReadAt(bytes, offset, entry) || entry.Name == 0) break;
    const std::size_t name = file_offset(entry.Name);
    if (name >= bytes.size()) break;
    const auto* first = reinterpret_cast<const char*>(bytes.data() + name);
    names.push_back(Lower(std::string(first, strnlen(first, bytes.size() - name))));
  }
  return names;
}

TEST(StartupImports, TheExeImportsOnlyWhatItsWindowNeedsToShow) {
  const std::vector<std::string> imports = ImportedDlls(FileBytes(ORVA_UPDATER_EXE));
  // What any window with a progress bar needs: read, so the list is real.
  for (const char* needed : {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll"}) {
    EXPECT_NE(std::find(imports.begin(), imports.end(), needed), imports.end()) << needed;
  }
  struct Later {
    const char* dll;
    const char* why;
  };
  const Later later[] = {
      {"shell32.dll", "the tray icon, shown only when the user sends the window there"},
      {"msimg32.dll", "transparent copies of skin pictures, looked up at the first"},
      {"ole32.dll", "nothing of the updater's"},
  };
  for (const Later& l : later) {
    EXPECT_EQ(std::find(imports.begin(), imports.end(), l.dll), imports.end()) << l.dll << ": " << l.why;
  }
}

}  // namespace
