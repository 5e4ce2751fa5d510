/*
 * Loads a form's bytes from an RCDATA resource of the running executable and reads them into a
 * root component. The bytes are parsed as the binary component format, and strings are decoded
 * with the system code page.
 */
#include "toolkit/win/form_reader.h"

#include <windows.h>

#include "toolkit/core/binary_format.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/win/code_page.h"


std::vector<std::uint8_t> LoadFormResource(const std::wstring& name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  // Each failed step leaves the next one null, so one error covers a missing, unloadable or
  // unlockable resource.
  if (!data) throw EReadError("The form resource is missing");
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // The resource bytes are copied into the vector, and SizeofResource gives their count.
  return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(module, found));
}

void ReadFormStream(TComponent& root, const std::vector<std::uint8_t>& bytes) {
  ReadComponent(root, ReadObjectBinary(bytes), SystemCodePageCodec());
}
