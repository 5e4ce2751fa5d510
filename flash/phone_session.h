#pragma once
// One phone's update, once its port has answered the handshake: the
// national-code check, erase, transfer, restore of the code, end byte, as
// the updater runs them, each step reported as the updater logs it.
#include <string>

#include "flash/image.h"
#include "flash/messages.h"
#include "flash/reporter.h"

class Interruption;
class PosixSerialPort;

struct SessionContext {
  const FirmwareImage& image;
  Language language;
  Reporter& reporter;
  const Interruption& interruption;
};

// Runs the update on `port` (open and synced) and closes it. Nothing more
// is sent once the run is interrupted.
PortResult Run_Phone_Session(PosixSerialPort& port, const std::string& name,
                             const SessionContext& context);
