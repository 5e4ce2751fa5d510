// Port handling and the progress bar of CComport.
#include "serial/comport.h"

#include "toolkit/win/application.h"
#include "toolkit/win/progress_bar.h"

namespace {

constexpr DWORD kQueueSize = 1024;

void ProcessPendingMessages() {
  if (Application) Application->ProcessMessages();
}

}  // namespace

bool CComport::Open_Port(const std::string& name) {
  Close_Port();
  Com_Handle.reset(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr));
  if (!Com_Handle.valid()) return false;
  // On a failure below the port stays open until the next open or close.
  if (!Setup_Port(115200)) return false;
  if (!SetupComm(Com_Handle.get(), kQueueSize, kQueueSize)) return false;
  if (Get_InQueue() != 0 && !Purge_Port()) return false;
  return true;
}

void CComport::Close_Port() { Com_Handle.reset(); }

bool CComport::Setup_Port(std::uint32_t baud) {
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!GetCommState(Com_Handle.get(), &dcb)) return false;
  dcb.BaudRate = baud;
  dcb.fBinary = 1;
  dcb.fParity = 0;
  dcb.fOutxCtsFlow = 0;
  dcb.fOutxDsrFlow = 0;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fDsrSensitivity = 0;
  dcb.fTXContinueOnXoff = 0;
  dcb.fOutX = 0;
  dcb.fInX = 0;
  dcb.fErrorChar = 0;
  dcb.fNull = 0;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  dcb.fAbortOnError = 0;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  if (!SetCommState(Com_Handle.get(), &dcb)) return false;
  Delay(100);
  return true;
}

bool CComport::Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) {
  if (timeout != 0) {
    // Both write time-outs go to 0 with every timed read, so writes never
    // time out once a read has been made.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = 0;
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = timeout;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = 0;
    if (!SetCommTimeouts(Com_Handle.get(), &t)) return false;
  }
  ProcessPendingMessages();
  DWORD got = 0;
  const BOOL ok = ReadFile(Com_Handle.get(), destination, count, &got, nullptr);
  return ok && got == count;
}

bool CComport::Write_Port(const void* source, std::uint32_t count) {
  ProcessPendingMessages();
  DWORD written = 0;
  const BOOL ok = WriteFile(Com_Handle.get(), source, count, &written, nullptr);
  return ok && written == count;
}

std::uint32_t CComport::Get_InQueue() {
  ProcessPendingMessages();
  DWORD errors = 0;
  COMSTAT status{};
  if (!ClearCommError(Com_Handle.get(), &errors, &status) || errors != 0) return 0;
  return status.cbInQue;
}

bool CComport::Purge_Port() {
  return PurgeComm(Com_Handle.get(), PURGE_TXCLEAR | PURGE_RXCLEAR) != 0;
}

void CComport::Delay(std::uint32_t ms) { Sleep(ms); }

bool CComport::Set_Progress_Bar(TProgressBar* bar) {
  if (Progress_Bar) return false;
  Progress_Bar = bar;
  return true;
}

bool CComport::Init_Progress(std::int32_t maximum) {
  if (!Progress_Bar) return true;
  Progress_Bar->SetMin(0);
  Progress_Bar->SetMax(maximum);
  Progress_Bar->SetPosition(0);
  return true;
}

bool CComport::Step_Progress(std::int32_t n) {
  if (!Progress_Bar) return true;
  Progress_Bar->SetPosition(Progress_Bar->Position() + n);
  if (Progress_Bar->Position() >= Progress_Bar->Max()) {
    Progress_Bar->SetPosition(0);
    return false;
  }
  return true;
}
