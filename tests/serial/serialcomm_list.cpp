/*
 * Snapshots, rewrites and restores the Windows registry list of serial ports under
 * HKEY_LOCAL_MACHINE. The constructor copies every value. The destructor clears the key and writes
 * those copies back, but only if the copy finished. Set replaces the list, Add writes one entry
 * and RemoveKey deletes the key. Each call reopens the key through OpenList, which creates it as
 * volatile when it is absent.
 */
#include "tests/serial/serialcomm_list.h"

#include "toolkit/win/handles.h"

namespace {

constexpr const char* kKeyPath = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

tk::RegKey OpenList() {
  HKEY raw = nullptr;
  // This opens the key if it exists and creates it otherwise. On failure it returns an invalid
  // key, which callers check.
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKeyPath, 0, nullptr, REG_OPTION_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &raw, nullptr) != ERROR_SUCCESS)
    return tk::RegKey();
  return tk::RegKey(raw);
}

bool Write(HKEY key, const std::string& name, DWORD type, const BYTE* data, std::size_t size) {
  return RegSetValueExA(key, name.c_str(), 0, type, data, static_cast<DWORD>(size)) ==
         ERROR_SUCCESS;
}

bool WriteEntry(HKEY key, const SerialcommEntry& entry) {
  // A REG_DWORD entry always stores 1; its data string is not used.
  if (entry.type == REG_DWORD) {
    const DWORD one = 1;
    return Write(key, entry.name, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
  }
  // With its terminator, as the system stores strings.
  return Write(key, entry.name, entry.type, reinterpret_cast<const BYTE*>(entry.data.c_str()),
               entry.data.size() + 1);
}

}  // namespace

SerialcommEntry ComEntry(unsigned number) {
  // ComEntry(3) gives the name \Device\Serial2 with the data COM3.
  return {"\\Device\\Serial" + std::to_string(number - 1), "COM" + std::to_string(number),
          REG_SZ};
}

SerialcommList::SerialcommList() {
  const tk::RegKey key = OpenList();
  if (!key.valid()) return;
  for (DWORD index = 0;; ++index) {
    char name[1024];
    BYTE data[4096];
    DWORD name_len = sizeof name;
    DWORD data_len = sizeof data;
    DWORD type = 0;
    const LONG status =
        RegEnumValueA(key.get(), index, name, &name_len, nullptr, &type, data, &data_len);
    if (status == ERROR_NO_MORE_ITEMS) break;
    // Any other error, such as a name or value too large for the buffers, leaves saved_ false, so
    // the destructor restores nothing.
    if (status != ERROR_SUCCESS) return;
    original_.push_back({std::string(name, name_len), type, std::vector<BYTE>(data, data + data_len)});
  }
  saved_ = true;
}

SerialcommList::~SerialcommList() {
  // Restoring happens only after the key has been emptied, so the saved values are not mixed with
  // ones a test added.
  if (!saved_ || !Clear()) return;
  const tk::RegKey key = OpenList();
  for (const Saved& value : original_)
    Write(key.get(), value.name, value.type, value.data.data(), value.data.size());
}

bool SerialcommList::Clear() {
  const tk::RegKey key = OpenList();
  if (!key.valid()) return false;
  for (;;) {
    char name[1024];
    DWORD name_len = sizeof name;
    // Index 0 is read each time because every deletion shifts the remaining values down.
    const LONG status =
        RegEnumValueA(key.get(), 0, name, &name_len, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) return true;
    if (status != ERROR_SUCCESS || RegDeleteValueA(key.get(), name) != ERROR_SUCCESS) return false;
  }
}

bool SerialcommList::Set(const std::vector<SerialcommEntry>& entries) {
  if (!Clear()) return false;
  const tk::RegKey key = OpenList();
  // The first failed write stops the loop, leaving the entries written so far in place.
  for (const SerialcommEntry& entry : entries)
    if (!WriteEntry(key.get(), entry)) return false;
  return true;
}

bool SerialcommList::Add(const SerialcommEntry& entry) {
  const tk::RegKey key = OpenList();
  return key.valid() && WriteEntry(key.get(), entry);
}

bool SerialcommList::RemoveKey() {
  return RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKeyPath) == ERROR_SUCCESS;
}
