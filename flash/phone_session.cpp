#include "flash/phone_session.h"

#include <cstdint>

#include "serial/interruption.h"
#include "serial/phone_protocol.h"
#include "serial/posix_port.h"
#include "updater/national_rules.h"

namespace {

// Passes the port's progress to the reporter, in the phase at hand.
class ProgressRelay final : public ProgressListener {
 public:
  ProgressRelay(Reporter& reporter, std::string port) : reporter_(reporter), port_(std::move(port)) {}
  void Set_Phase(Phase phase) { phase_ = phase; }
  // A new range restarts the count and opens a reporter track in the phase set beforehand, so
  // Set_Phase must come before the step that reports its range.
  void Progress_Range(std::int32_t maximum) override {
    done_ = 0;
    reporter_.Progress_Start(port_, phase_, maximum);
  }
  // The port reports increments; the relay sums them into the running total that Progress expects,
  // held in 64 bits.
  void Progress_Step(std::int32_t n) override {
    done_ += n;
    reporter_.Progress(port_, done_);
  }

 private:
  Reporter& reporter_;
  std::string port_;
  Phase phase_ = Phase::Erase;
  std::int64_t done_ = 0;
};

class Session {
 public:
  Session(PosixSerialPort& port, const std::string& name, const SessionContext& context)
      : port_(port), name_(name), c_(context), relay_(context.reporter, name) {
    port_.Set_Progress_Listener(&relay_);
  }
  // The listener is detached first, so no progress reaches relay_ after this. The port is closed
  // here on every path, including the early returns of Run.
  ~Session() {
    port_.Set_Progress_Listener(nullptr);
    port_.Close_Port();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  PortResult Run();

 private:
  void Log(Text text) { c_.reporter.Log(name_, Say(text, c_.language)); }
  void Log_Stamped(Text text) {
    c_.reporter.Log(name_, Say(text, c_.language) + Time_Stamp_Text() + ".");
  }
  PortResult End(Outcome outcome, std::string text) {
    PortResult result{name_, outcome, std::move(text)};
    c_.reporter.Finished(result);
    return result;
  }
  PortResult Stopped() { return End(Outcome::Interrupted, "interrupted"); }
  bool Stopping() const { return c_.interruption.Raised(); }

  PosixSerialPort& port_;
  const std::string& name_;
  const SessionContext& c_;
  ProgressRelay relay_;
};

PortResult Session::Run() {
  // Each phone starts from the updater's first code: 0x00 until one answers.
  std::uint8_t code = kTwNationalCode;
  // On a failed read, code keeps its starting value and is judged as that; the failure is only
  // logged.
  const bool code_read = phone::Get_National_Code(port_, code);
  if (Stopping()) return Stopped();
  if (!code_read) Log(Text::GetNationalCodeError);
  const NationalCodeVerdict verdict = Judge_National_Code(code);
  // A refused verdict logs the general error, then the specific one, and ends with the specific
  // text as the result.
  if (!Update_May_Go_On(verdict)) {
    Log(Text::NationalCodeTwError);
    // Empty gives the empty-code text; every other refusing verdict gives the wrong-code text.
    const Text why = verdict == NationalCodeVerdict::Empty ? Text::NationalCodeEmpty
                                                           : Text::NationalCodeWrong;
    Log(why);
    return End(Outcome::CodeRefused, Say(why, c_.language));
  }
  const bool write_tw = verdict == NationalCodeVerdict::WriteTwAfter;

  Log_Stamped(Text::EraseStart);
  relay_.Set_Phase(Phase::Erase);
  const auto& data = c_.image.bytes;
  // Narrowed to the 32 bits the protocol calls take; Load_Image has already capped the size at
  // kImageCapacity.
  const auto size = static_cast<std::uint32_t>(data.size());
  const bool erased = phone::Erase_Flash(port_, size);
  if (Stopping()) return Stopped();
  if (!erased) {
    // Nothing more is sent, as in the updater.
    Log(Text::EraseFailed);
    return End(Outcome::EraseFailed, Say(Text::EraseFailed, c_.language));
  }
  Log_Stamped(Text::EraseEnd);
  Log_Stamped(Text::SendStart);
  relay_.Set_Phase(Phase::Transfer);
  // A failed send does not return here: the code restore, the pause and the end still run, and
  // sent only chooses done or failed at the end.
  const bool sent = phone::Send_File(port_, size, data.data(), phone::kBlockSize, true);
  if (Stopping()) return Stopped();
  Log_Stamped(Text::SendEnd);
  // The phone's code is restored whatever the transfer's outcome.
  if (write_tw) {
    const bool restored = phone::Set_National_Code(port_, kTwNationalCode);
    if (Stopping()) return Stopped();
    Log(restored ? Text::SetNationalCodeOk : Text::SetNationalCodeError);
  }
  port_.Delay(phone::kPauseBeforeEndMs);
  // Checked after the pause, so a stop during it sends no end.
  if (Stopping()) return Stopped();
  phone::Send_End(port_);
  port_.Close_Port();
  const Text result = sent ? Text::UpdateDone : Text::UpdateFailed;
  Log(result);
  return End(sent ? Outcome::Done : Outcome::Failed, Say(result, c_.language));
}

}  // namespace

PortResult Run_Phone_Session(PosixSerialPort& port, const std::string& name,
                             const SessionContext& context) {
  Session session(port, name, context);
  return session.Run();
}
