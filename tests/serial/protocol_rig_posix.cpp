// The protocol table's rig on Linux: the terminal flasher's port on a pty's
// slave, the phone played on its master, lock files in a scratch folder.
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "serial/posix_port.h"
#include "serial/progress_step.h"
#include "tests/serial/posix_pty.h"
#include "tests/serial/protocol_rig.h"

namespace {

class PtyFarEnd final : public FarLine {
 public:
  explicit PtyFarEnd(PtyPair& pty) : pty_(pty) {}
  void Send(const std::vector<std::uint8_t>& bytes) override { pty_.Send(bytes); }
  void Discard() override { tcflush(pty_.Master(), TCIOFLUSH); }
  std::vector<std::uint8_t> Receive(std::uint32_t count, std::uint32_t timeout_ms) override {
    return pty_.Receive(count, std::chrono::milliseconds(timeout_ms));
  }

 private:
  PtyPair& pty_;
};

// The updater's bar, as its port moves it: a range resets it to 0; a step
// moves it by the port's own rule.
class BarModel final : public ProgressListener {
 public:
  void Progress_Range(std::int32_t maximum) override {
    max_ = maximum;
    Set(0);
  }
  void Progress_Step(std::int32_t n) override {
    const ProgressStep step = StepProgress(position_, n, 0, max_);
    Set(step.position);
    if (step.full) Set(0);
  }
  const std::vector<int>& Positions() const { return positions_; }
  int Max() const { return max_; }

 private:
  void Set(int position) {
    position_ = position;
    positions_.push_back(position);
  }

  int max_ = 100;
  int position_ = 0;
  std::vector<int> positions_;
};

}  // namespace

struct ProtocolRig::Parts {
  PtyPair pty;
  PtyFarEnd far_end{pty};
  ScratchDir locks;
  BarModel bar;
  PosixSerialPort port{nullptr, locks.Path()};
  bool open = false;
};

ProtocolRig::ProtocolRig() : parts_(std::make_unique<Parts>()) {
  parts_->port.Set_Progress_Listener(&parts_->bar);
  parts_->open = parts_->port.Open_Port(parts_->pty.SlavePath());
}

ProtocolRig::~ProtocolRig() { parts_->port.Close_Port(); }

bool ProtocolRig::Ready() const { return parts_->open; }

const char* ProtocolRig::Trouble() const { return "the pty's slave did not open"; }

PhonePort& ProtocolRig::Port() { return parts_->port; }

FarLine& ProtocolRig::Far() { return parts_->far_end; }

std::vector<int> ProtocolRig::Bar_Positions() const { return parts_->bar.Positions(); }

int ProtocolRig::Bar_Max() const { return parts_->bar.Max(); }
