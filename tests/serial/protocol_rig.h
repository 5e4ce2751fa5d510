#pragma once
// What the protocol table runs on: a port opened on one end of a serial
// line, the phone's end of that line, and the positions of the progress bar
// the port drives. On Windows it is the updater's CComport on a Wine COM
// port with a real bar; on Linux the terminal flasher's POSIX port on a pty,
// its progress shown on a bar that moves as the updater's does. So the one
// table guards the protocol code both front ends share.
#include <memory>
#include <vector>

#include "serial/phone_link.h"
#include "tests/serial/far_line.h"

class ProtocolRig {
 public:
  ProtocolRig();
  ~ProtocolRig();
  ProtocolRig(const ProtocolRig&) = delete;
  ProtocolRig& operator=(const ProtocolRig&) = delete;

  // The line exists and the port is open on it; if not, why.
  bool Ready() const;
  const char* Trouble() const;

  PhonePort& Port();
  FarLine& Far();
  // Every position the bar was set to, in order, and its maximum.
  std::vector<int> Bar_Positions() const;
  int Bar_Max() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
