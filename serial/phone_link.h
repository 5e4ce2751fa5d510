#pragma once
// What the phone protocol needs of a serial port, so that the one protocol
// runs over the Windows port of the updater and the POSIX port of the
// terminal flasher alike.
#include <cstdint>
#include <string>

class PhoneLink {
 public:
  virtual ~PhoneLink() = default;

  // Exactly `count` bytes within a total of `timeout` ms (0: the time-out
  // last used); bytes that did arrive are in `destination` even on false.
  virtual bool Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) = 0;
  // Exactly `count` bytes; a count of 0 succeeds.
  virtual bool Write_Port(const void* source, std::uint32_t count) = 0;
  // Bytes waiting in the receive queue; 0 on any error.
  virtual std::uint32_t Get_InQueue() = 0;
  // Discards both queues.
  virtual bool Purge_Port() = 0;
  virtual void Delay(std::uint32_t ms) = 0;

  // How far the long operations are: a range from 0 to `maximum`, then
  // steps along it.
  virtual void Init_Progress(std::int32_t maximum) = 0;
  virtual void Step_Progress(std::int32_t n) = 0;
};

// A port that can also be opened by name and closed: what discovery probes.
class PhonePort : public PhoneLink {
 public:
  // Closes any open port first. A port that opened but could not be set up
  // may stay open; Close_Port closes it.
  virtual bool Open_Port(const std::string& name) = 0;
  virtual void Close_Port() = 0;
};
