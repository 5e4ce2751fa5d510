// Port handling and the progress bar of CComport.
#include "serial/comport.h"

#include <algorithm>
#include <chrono>

#include "toolkit/win/application.h"
#include "serial/progress_step.h"
#include "toolkit/win/progress_bar.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kQueueSize = 1024;
// The longest stretch a wait goes without serving the window.
constexpr std::uint32_t kMessageSliceMs = 50;
// A write may take three times its line time plus two seconds (a USB serial
// link may pause that long) before the line counts as stalled.
constexpr std::uint64_t kBitsPerByte = 10;
constexpr std::uint64_t kWriteTimeFactor = 3;
constexpr std::uint64_t kWriteMarginMs = 2000;

void ProcessPendingMessages() {
  if (Application) Application->ProcessMessages();
}

std::uint32_t MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

}  // namespace

bool CComport::Open_Port(const std::string& name) {
  Close_Port();
  Com_Handle.reset(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr));
  timeouts_.reset();
  if (!Com_Handle.valid()) return false;
  // On a failure below the port stays open until the next open or close.
  if (!Setup_Port(115200)) return false;
  if (!SetupComm(Com_Handle.get(), kQueueSize, kQueueSize)) return false;
  if (Get_InQueue() != 0 && !Purge_Port()) return false;
  return true;
}

void CComport::Close_Port() {
  Com_Handle.reset();
  timeouts_.reset();
}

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
  line_baud_ = baud;
  Delay(100);
  return true;
}

bool CComport::Apply_Timeouts(std::uint32_t read_ms, std::uint32_t write_ms) {
  COMMTIMEOUTS t{};
  t.ReadIntervalTimeout = 0;
  t.ReadTotalTimeoutMultiplier = 0;
  t.ReadTotalTimeoutConstant = read_ms;
  t.WriteTotalTimeoutMultiplier = 0;
  t.WriteTotalTimeoutConstant = write_ms;
  if (timeouts_ && timeouts_->ReadTotalTimeoutConstant == read_ms &&
      timeouts_->WriteTotalTimeoutConstant == write_ms)
    return true;
  if (!SetCommTimeouts(Com_Handle.get(), &t)) {
    timeouts_.reset();
    return false;
  }
  timeouts_ = t;
  return true;
}

std::uint32_t CComport::Write_Timeout(std::uint32_t count) const {
  const std::uint64_t baud = line_baud_ != 0 ? line_baud_ : 115200;
  const std::uint64_t line_ms = (count * kBitsPerByte * 1000 + baud - 1) / baud;
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(line_ms * kWriteTimeFactor + kWriteMarginMs, MAXDWORD - 1));
}

bool CComport::Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) {
  auto* bytes = static_cast<std::uint8_t*>(destination);
  const std::uint32_t write_ms = timeouts_ ? timeouts_->WriteTotalTimeoutConstant : Write_Timeout(1);
  if (timeout == 0) {
    // The time-outs last set stay in place.
    ProcessPendingMessages();
    DWORD got = 0;
    return ReadFile(Com_Handle.get(), bytes, count, &got, nullptr) && got == count;
  }
  // The wait goes in slices, the window served between them, so that the
  // exit button works at once even while a silent phone is waited for.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout);
  std::uint32_t total = 0;
  for (;;) {
    ProcessPendingMessages();
    const std::uint32_t left = MillisecondsUntil(deadline);
    if (left == 0) return false;
    if (!Apply_Timeouts(std::min(left, kMessageSliceMs), write_ms)) return false;
    DWORD got = 0;
    if (!ReadFile(Com_Handle.get(), bytes + total, count - total, &got, nullptr)) return false;
    total += got;
    if (total == count) return true;
  }
}

bool CComport::Write_Port(const void* source, std::uint32_t count) {
  ProcessPendingMessages();
  // Bounded by the line time of the bytes: a line that stops taking them
  // fails the write instead of holding the program forever.
  const std::uint32_t read_ms = timeouts_ ? timeouts_->ReadTotalTimeoutConstant : kMessageSliceMs;
  if (!Apply_Timeouts(read_ms, Write_Timeout(count))) return false;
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

void CComport::Delay(std::uint32_t ms) {
  // Pauses serve the window too: discovery pauses between its passes for as
  // long as no phone is plugged in.
  if (!Application) {
    Sleep(ms);
    return;
  }
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    ProcessPendingMessages();
    const std::uint32_t left = MillisecondsUntil(deadline);
    if (left == 0) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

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
  const ProgressStep step = StepProgress(Progress_Bar->Position(), n, Progress_Bar->Min(), Progress_Bar->Max());
  Progress_Bar->SetPosition(step.position);
  if (step.full) Progress_Bar->SetPosition(0);
  return !step.full;
}
