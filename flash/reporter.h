#pragma once
// Where a run's events go: a terminal with progress bars, plain lines, or
// JSON objects. Called from every phone's thread at once.
#include <cstdint>
#include <string>
#include <vector>

enum class Phase { Erase, Transfer };

enum class Outcome {
  Done,           // the phone took the image
  Failed,         // the transfer was refused or broke off
  EraseFailed,    // nothing was sent after the erase
  CodeRefused,    // the national code forbids the update; nothing was erased
  Interrupted,    // the user stopped the run
};

struct PortResult {
  std::string port;
  Outcome outcome = Outcome::Failed;
  std::string text;  // the updater's last word on it
};

// Exit code of a run whose phones ended so (none: no phone was found).
int Exit_Code_Of(const std::vector<PortResult>& results);
// "done", "failed", "erase-failed", "code-refused", "interrupted".
const char* Outcome_Name(Outcome outcome);

class Reporter {
 public:
  virtual ~Reporter() = default;
  // A line the updater would log or show, for `port` ("" for the whole run).
  virtual void Log(const std::string& port, const std::string& text) = 0;
  // A note of the flasher's own, such as a busy device passed over.
  virtual void Note(const std::string& port, const std::string& text) = 0;
  // What ends the run without a phone's answer: usage, image, no phone.
  virtual void Error(const std::string& port, const std::string& text) = 0;
  virtual void Progress_Start(const std::string& port, Phase phase, std::int64_t total) = 0;
  virtual void Progress(const std::string& port, std::int64_t done) = 0;
  virtual void Finished(const PortResult& result) = 0;
  // One line per port, at the end of a run of several phones.
  virtual void Summary(const std::vector<PortResult>& results) = 0;
};
