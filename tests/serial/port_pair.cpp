/*
 * Opens the named COM port for exclusive read and write, then sets it to 115200 baud, 8 data bits,
 * no parity and one stop bit. A failed open leaves the handle invalid, which ok() reports, and the
 * settings are skipped.
 */
#include "tests/serial/port_pair.h"

FarEnd::FarEnd(const char* name)
    : port_(CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                        nullptr)) {
  if (!port_.valid()) return;
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  GetCommState(port_.get(), &dcb);
  dcb.BaudRate = 115200;
  dcb.fBinary = 1;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  SetCommState(port_.get(), &dcb);
}

void FarEnd::Send(const std::vector<std::uint8_t>& bytes) {
  DWORD written = 0;
  WriteFile(port_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void FarEnd::Discard() { PurgeComm(port_.get(), PURGE_TXCLEAR | PURGE_RXCLEAR); }

std::vector<std::uint8_t> FarEnd::Receive(std::uint32_t count, std::uint32_t timeout_ms) {
  COMMTIMEOUTS t{};
  // Only a total time-out is set, so a read returns when count bytes have come or when the time is
  // up, whichever is first.
  t.ReadTotalTimeoutConstant = timeout_ms;
  SetCommTimeouts(port_.get(), &t);
  std::vector<std::uint8_t> bytes(count);
  DWORD got = 0;
  ReadFile(port_.get(), bytes.data(), count, &got, nullptr);
  bytes.resize(got);
  return bytes;
}
