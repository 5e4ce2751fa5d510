// Finding the phone's port: the system's serial ports are listed from the
// registry and probed with the handshake, every 100 ms, until one answers.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "serial/comport.h"
#include "toolkit/win/message_box.h"

namespace {

// Find_Port's buffer holds this many port numbers; a longer list comes back as too many.
constexpr std::uint32_t kMaxPorts = 255;
constexpr std::uint32_t kPassPauseMs = 100;
constexpr DWORD kNameRoom = 512;
constexpr DWORD kDataRoom = 512;
constexpr DWORD kNtPlatform = 2;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

bool IsNtFamily() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
  info.dwPlatformId = 1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL ok = GetVersionExA(&info);
#pragma GCC diagnostic pop
  return ok && info.dwPlatformId == kNtPlatform;
}

// The number after "COM"; Is_Com_Name has checked that only digits follow.
// Numbers too large for a port number are not ports.
bool PortNumber(const std::string& name, std::uint16_t& number) {
  // Digits from index 3 on add up in 32 bits and fail once the total passes 0xFFFF, so COM65535
  // passes and COM65536 does not. The check after each digit keeps the sum far from overflow.
  std::uint32_t n = 0;
  for (std::size_t i = 3; i < name.size(); ++i) {
    n = n * 10 + static_cast<std::uint32_t>(name[i] - '0');
    if (n > 0xFFFF) return false;
  }
  number = static_cast<std::uint16_t>(n);
  return true;
}

}  // namespace

std::string Com_Device_Name(std::uint16_t number) {
  return "\\\\.\\COM" + std::to_string(number);
}

bool Is_Com_Name(const std::string& text) {
  // Needs COM and at least one digit: COM alone fails, and com7 passes.
  if (text.size() < 4 || !StartsWithNoCase(text, "COM")) return false;
  return std::all_of(text.begin() + 3, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Com_Port_Usable(std::uint16_t number, std::uint32_t subtype) {
  tk::WinHandle port(CreateFileA(Com_Device_Name(number).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 0, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!port.valid()) {
    // Present but busy or failing still counts as a port.
    const DWORD error = GetLastError();
    return error == ERROR_ACCESS_DENIED || error == ERROR_GEN_FAILURE;
  }
  // Subtype 0 accepts any port that opens, and a failed property query accepts the port too.
  if (subtype == 0) return true;
  COMMPROP props{};
  if (GetCommProperties(port.get(), &props) != 1) return true;
  return props.dwProvSubType == subtype;
}

// Fills list with the found numbers in ascending order and sets *count. When there are too many,
// *count becomes the number needed and list is left untouched.
int Enum_Com_Ports(std::uint16_t* list, std::uint32_t* count) {
  if (!list || !count || *count == 0) return ENUM_COM_BAD_ARGUMENTS;
  std::vector<std::uint16_t> found;
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                    KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, &raw) != ERROR_SUCCESS)
    return ENUM_COM_NO_REGISTRY;
  tk::RegKey key(raw);
  const bool nt = IsNtFamily();
  // NT systems list value names under \Device\, others under COM; values with any other name or
  // type are skipped.
  const std::string_view prefix = nt ? "\\Device\\" : "COM";
  for (DWORD index = 0;; ++index) {
    char name[kNameRoom + 1] = {};
    BYTE data[kDataRoom + 1] = {};
    DWORD name_len = kNameRoom;
    DWORD data_len = kDataRoom;
    DWORD type = 0;
    if (RegEnumValueA(key.get(), index, name, &name_len, nullptr, &type, data, &data_len) !=
        ERROR_SUCCESS)
      break;
    if (type != REG_SZ || !StartsWithNoCase(std::string_view(name, name_len), prefix)) continue;
    // Registry strings need not be terminated; data_len bounds the text.
    std::string port(reinterpret_cast<const char*>(data), data_len);
    // Cuts at the first NUL, which drops a terminator that data_len counts.
    port.resize(std::char_traits<char>::length(port.c_str()));
    std::uint16_t n = 0;
    if (!Is_Com_Name(port) || !PortNumber(port, n)) continue;
    // On NT, only COM1 to COM3 are opened and checked for the RS-232 subtype, and other numbers
    // are taken as listed. Elsewhere every port is checked.
    const bool probe_needed = !nt || (n >= 1 && n <= 3);
    if (!probe_needed || Com_Port_Usable(n, PST_RS232)) found.push_back(n);
  }
  key.reset();
  if (found.empty()) return ENUM_COM_NONE;
  if (found.size() > *count) {
    *count = static_cast<std::uint32_t>(found.size());
    return ENUM_COM_TOO_MANY;
  }
  // The whole caller buffer is zeroed first, so slots past the found count read 0.
  std::fill(list, list + *count, std::uint16_t{0});
  std::copy(found.begin(), found.end(), list);
  *count = static_cast<std::uint32_t>(found.size());
  std::sort(list, list + *count);
  return ENUM_COM_OK;
}

// Each pass waits 100 ms and steps the bar by one of 100, and Step_Progress resets the bar to 0
// when it fills. Finding no ports means another pass, with no end; any other enumeration error
// shows a message and returns false.
bool CComport::Find_Port(std::uint16_t& number) {
  Init_Progress(100);
  std::uint16_t ports[kMaxPorts];
  for (;;) {
    Delay(kPassPauseMs);
    Step_Progress(1);
    std::uint32_t count = kMaxPorts;
    const int status = Enum_Com_Ports(ports, &count);
    if (status == ENUM_COM_NONE) continue;
    if (status != ENUM_COM_OK) {
      tk::ShowMessage(L" Enumerate COM port fail! ");
      return false;
    }
    // Ports are tried in ascending order. The first that answers the handshake stays open and is
    // returned, and Probe_Port closes the others.
    for (std::uint32_t i = 0; i < count; ++i) {
      if (Probe_Port(Com_Device_Name(ports[i]))) {
        number = ports[i];
        return true;
      }
    }
  }
}
