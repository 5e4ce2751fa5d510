#pragma once
// Finding the phone as the updater does: every 100 ms the candidate serial
// devices are listed and probed with the handshake, until a phone answers
// (or, with --all, until a pass finds phones: every one that answers in it).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serial/posix_port.h"

class Interruption;
class Reporter;

struct DiscoverySettings {
  std::vector<std::string> ports;     // given ports; none: the patterns' devices
  std::vector<std::string> patterns;  // glob patterns of candidate devices
  std::optional<double> wait_seconds;  // none: no limit
  bool all = false;
  std::string lock_dir;
};

struct FoundPhone {
  std::string name;                       // as listed or given
  std::unique_ptr<PosixSerialPort> port;  // open, handshake done
};

// The USB serial devices of this system.
std::vector<std::string> Default_Port_Patterns();
// "a:b" as patterns; empty text gives none.
std::vector<std::string> Split_Patterns(const std::string& text);
// The devices the patterns match, pattern by pattern, each pattern's in
// natural order (ttyACM2 before ttyACM10); one device listed once.
std::vector<std::string> List_Candidates(const std::vector<std::string>& patterns);
// Orders names with their digit runs compared as numbers.
bool Natural_Less(const std::string& a, const std::string& b);

// The phones found, each port open; none when the wait ran out, the user
// stopped, or every given port turned out unusable.
std::vector<FoundPhone> Find_Phones(const DiscoverySettings& settings,
                                    const Interruption& interruption, Reporter& reporter);
