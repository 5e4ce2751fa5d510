#pragma once
// The system's list of serial ports, HKLM\HARDWARE\DEVICEMAP\SERIALCOMM, set
// by a test to exactly what it needs; what was there before is put back when
// the object goes. Wine keeps the key volatile, and so does this class.
#include <windows.h>

#include <string>
#include <vector>

struct SerialcommEntry {
  std::string name;  // "\Device\SerialN" on the NT family
  std::string data;  // "COMn"; a REG_DWORD entry stores 1 instead
  DWORD type = REG_SZ;
};

// The entry the system makes for COMn.
SerialcommEntry ComEntry(unsigned number);

class SerialcommList {
 public:
  SerialcommList();
  ~SerialcommList();
  SerialcommList(const SerialcommList&) = delete;
  SerialcommList& operator=(const SerialcommList&) = delete;

  bool saved() const { return saved_; }
  // Makes the list exactly `entries`.
  bool Set(const std::vector<SerialcommEntry>& entries);
  // Adds one entry (safe from another thread while the list is read).
  bool Add(const SerialcommEntry& entry);
  // Removes the key, so that the list cannot be read at all.
  bool RemoveKey();

 private:
  struct Saved {
    std::string name;
    DWORD type;
    std::vector<BYTE> data;
  };
  bool Clear();

  bool saved_ = false;
  std::vector<Saved> original_;
};
