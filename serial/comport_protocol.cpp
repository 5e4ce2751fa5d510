// The phone protocol and the discovery probe on the updater's port.
#include "serial/comport.h"
#include "serial/phone_protocol.h"

// Each protocol method passes link_ to the shared phone function of the same name; link_ routes
// that code's reads, writes, pauses and progress back to this port's own methods.
bool CComport::Wait_Byte(std::uint8_t expected, std::uint32_t timeout) {
  return phone::Wait_Byte(link_, expected, timeout);
}

bool CComport::Sync_Phone() { return phone::Sync_Phone(link_); }

bool CComport::Get_National_Code(std::uint8_t& code) {
  return phone::Get_National_Code(link_, code);
}

bool CComport::Set_National_Code(std::uint8_t code) {
  return phone::Set_National_Code(link_, code);
}

bool CComport::Erase_Flash(std::uint32_t size) { return phone::Erase_Flash(link_, size); }

bool CComport::Send_File(std::uint32_t size, const std::uint8_t* data, std::uint32_t block_size,
                         bool checksum) {
  return phone::Send_File(link_, size, data, block_size, checksum);
}

bool CComport::Send_End() { return phone::Send_End(link_); }

// Open_Port and Close_Port are reached through the same adapter, so a port that answers is left
// open in Com_Handle.
bool CComport::Probe_Port(const std::string& name) { return phone::Probe_Port(link_, name); }
