/*
 * Looks for a phone on serial devices in passes until one answers, the user stops, every given
 * port is dropped, or the optional wait runs out. Each pass pauses, then lists the candidates: the
 * given ports, or else the devices matching the patterns, less the dropped ones. It probes them
 * either one after another until one answers, or all at once in threads, and returns those that
 * answered along with their ports. A given port that fails for a reportable cause is dropped
 * unless its setup failed; a listed device's failure is noted once.
 */
#include "flash/discovery.h"

#include <glob.h>
#include <poll.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <set>
#include <thread>

#include "flash/permission.h"
#include "flash/reporter.h"
#include "serial/interruption.h"
#include "serial/phone_protocol.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPassPause(100);

// realpath follows links, so two names of one device give the same string. A name it cannot
// resolve is kept as given.
std::string Resolved(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The pause before each pass; false when the user stopped meanwhile.
bool Pause(const Interruption& interruption) {
  pollfd stop{interruption.Wait_Fd(), POLLIN, 0};
  const Clock::time_point end = Clock::now() + kPassPause;
  for (;;) {
    // The time left is rounded up, so the pause is not cut short while less than a millisecond
    // remains. The loop re-reads the clock because poll can return before the pause ends.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0 || interruption.Raised()) break;
    poll(&stop, 1, static_cast<int>(left));
  }
  return !interruption.Raised();
}

std::string Holders_Text(const std::vector<PortHolder>& holders) {
  // Two holders read as A, B.
  if (holders.empty()) return "another program";
  std::string text;
  for (const PortHolder& holder : holders) text += (text.empty() ? "" : ", ") + Describe_Holder(holder);
  return text;
}

// What a failed open means to the user; empty when it is worth no word
// (the device is simply not there, or is not the phone's kind).
std::string Open_Failure_Text(const std::string& name, const PosixSerialPort& port) {
  switch (port.Open_Failure()) {
    case OpenFailure::Busy:
      return name + " is busy: held by " + Holders_Text(port.Holders());
    case OpenFailure::NoPermission:
      return Say_No_Permission(name, port.Failure_Detail(), Device_Group(name));
    case OpenFailure::Lock:
      return "cannot lock " + name + " in " + port.Failure_Detail();
    case OpenFailure::Setup:
      return "cannot set up " + name + ": " + port.Failure_Detail();
    case OpenFailure::NotSerial:
      return name + " is not a serial device";
    case OpenFailure::None:
    case OpenFailure::Missing:
    case OpenFailure::Interrupted:
      break;
  }
  return {};
}

struct Probe {
  std::string name;
  std::unique_ptr<PosixSerialPort> port;
  bool answered = false;
};

class Discovery {
 public:
  Discovery(const DiscoverySettings& settings, const Interruption& interruption, Reporter& reporter)
      : s_(settings), interruption_(interruption), reporter_(reporter) {}

  std::vector<FoundPhone> Run();

 private:
  std::vector<std::string> Candidates();
  void Probe_One(Probe& probe);
  // Reports a probe that could not open its port; true when the port is
  // dropped for the rest of the run.
  bool Report_Failure(const Probe& probe);

  const DiscoverySettings& s_;
  const Interruption& interruption_;
  Reporter& reporter_;
  std::set<std::string> reported_;  // devices already spoken of
  std::set<std::string> dropped_;   // given ports that cannot be used
};

std::vector<std::string> Discovery::Candidates() {
  // Given ports replace the patterns entirely.
  std::vector<std::string> names = s_.ports.empty() ? List_Candidates(s_.patterns) : s_.ports;
  std::erase_if(names, [this](const std::string& name) { return dropped_.contains(name); });
  return names;
}

void Discovery::Probe_One(Probe& probe) {
  probe.port = std::make_unique<PosixSerialPort>(&interruption_, s_.lock_dir);
  probe.answered = phone::Probe_Port(*probe.port, probe.name);
}

bool Discovery::Report_Failure(const Probe& probe) {
  const std::string text = Open_Failure_Text(probe.name, *probe.port);
  if (text.empty()) return false;
  // A given port that cannot be used ends its part of the run; a listed
  // one is spoken of once and tried again in later passes.
  if (!s_.ports.empty() && probe.port->Open_Failure() != OpenFailure::Setup) {
    // Only here does a failure drop a port. A given port whose setup failed falls through, is
    // noted once, and is tried again in later passes.
    reporter_.Error(probe.name, text);
    return true;
  }
  // Keyed by resolved path, so a device reached under two names is noted only once.
  if (reported_.insert(Resolved(probe.name)).second) reporter_.Note(probe.name, text);
  return false;
}

std::vector<FoundPhone> Discovery::Run() {
  const bool limited = s_.wait_seconds.has_value();
  // The wait is taken in fractional seconds, so 2.5 puts the deadline 2500 ms away. With no wait,
  // passes go on until something else ends them.
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(s_.wait_seconds.value_or(0)));
  for (;;) {
    // The pause comes before every pass, the first one included.
    if (!Pause(interruption_)) return {};
    std::vector<Probe> probes;
    for (const std::string& name : Candidates()) probes.push_back({name, nullptr, false});
    if (s_.all) {
      // Every device at once: a pass costs one probe's time however many
      // phones are plugged in.
      std::vector<std::thread> threads;
      // Each thread writes only its own Probe, and probes is not resized while the threads run, so
      // the references they hold stay valid.
      for (Probe& probe : probes) threads.emplace_back([this, &probe] { Probe_One(probe); });
      for (std::thread& thread : threads) thread.join();
    } else {
      for (Probe& probe : probes) {
        Probe_One(probe);
        // Probes after the one that answered keep a null port and are skipped below.
        if (probe.answered || interruption_.Raised()) break;
      }
    }
    // A stop during probing discards any phone found in this pass.
    if (interruption_.Raised()) return {};
    std::vector<FoundPhone> found;
    for (Probe& probe : probes) {
      if (!probe.port) continue;
      if (probe.answered) {
        found.push_back({probe.name, std::move(probe.port)});
      } else if (Report_Failure(probe)) {
        dropped_.insert(probe.name);
      }
    }
    if (!found.empty()) return found;
    if (!s_.ports.empty() && dropped_.size() == s_.ports.size()) return {};
    // The deadline is checked after a pass, so a wait of 0 still probes once.
    if (limited && Clock::now() >= deadline) return {};
  }
}

}  // namespace

std::vector<std::string> Default_Port_Patterns() {
#if defined(__APPLE__)
  return {"/dev/cu.usbmodem*", "/dev/cu.usbserial*"};
#else
  return {"/dev/ttyACM*", "/dev/ttyUSB*"};
#endif
}

std::vector<std::string> Split_Patterns(const std::string& text) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  while (start <= text.size()) {
    // find returns npos past the last colon, and min turns that into the text's end. Empty pieces
    // are skipped: a::b: gives a and b, and an empty text gives nothing.
    const std::size_t end = std::min(text.find(':', start), text.size());
    if (end > start) patterns.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return patterns;
}

bool Natural_Less(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t end_a = i;
      std::size_t end_b = j;
      while (end_a < a.size() && digit(a[end_a])) ++end_a;
      while (end_b < b.size() && digit(b[end_b])) ++end_b;
      // Without leading zeros the longer run is the larger number.
      std::string_view run_a(a.data() + i, end_a - i);
      std::string_view run_b(b.data() + j, end_b - j);
      while (run_a.size() > 1 && run_a[0] == '0') run_a.remove_prefix(1);
      while (run_b.size() > 1 && run_b[0] == '0') run_b.remove_prefix(1);
      // With leading zeros stripped, a longer run is a larger number, so ttyACM10 sorts after
      // ttyACM9. Runs such as 007 and 7 compare equal, and the comparison moves past both.
      if (run_a.size() != run_b.size()) return run_a.size() < run_b.size();
      if (run_a != run_b) return run_a < run_b;
      i = end_a;
      j = end_b;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // When one name runs out first it is the lesser, so ttyUSB sorts before ttyUSB0. Equal
  // remainders give false.
  return a.size() - i < b.size() - j;
}

std::vector<std::string> List_Candidates(const std::vector<std::string>& patterns) {
  std::vector<std::string> names;
  std::set<std::string> devices;
  for (const std::string& pattern : patterns) {
    glob_t matches{};
    if (glob(pattern.c_str(), 0, nullptr, &matches) == 0) {
      std::vector<std::string> these(matches.gl_pathv, matches.gl_pathv + matches.gl_pathc);
      // Matches are sorted within each pattern only, so every match of an earlier pattern comes
      // before any match of a later one.
      std::sort(these.begin(), these.end(), Natural_Less);
      for (const std::string& name : these) {
        // The first name found for a device is kept, and a later name for the same device is
        // skipped.
        if (devices.insert(Resolved(name)).second) names.push_back(name);
      }
    }
    globfree(&matches);
  }
  return names;
}

std::vector<FoundPhone> Find_Phones(const DiscoverySettings& settings,
                                    const Interruption& interruption, Reporter& reporter) {
  // Each call makes a new Discovery, so the noted and dropped sets start empty every time.
  Discovery discovery(settings, interruption, reporter);
  return discovery.Run();
}
