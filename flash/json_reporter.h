#pragma once
// Events as JSON, one object a line, for scripts:
//   {"event":"log","port":"/dev/ttyACM0","text":"..."}
//   {"event":"note"|"error", "port":..., "text":...}
//   {"event":"progress","port":...,"phase":"erase"|"transfer","done":N,"total":N}
//   {"event":"finished","port":...,"result":"done"|...,"text":...}
//   {"event":"summary","port":...,"result":...,"text":...}
// "port" is left out of events of the whole run. Progress comes at each
// whole percent.
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "flash/reporter.h"

// A JSON string literal of UTF-8 text.
std::string Json_String(const std::string& text);

class JsonReporter final : public Reporter {
 public:
  explicit JsonReporter(std::FILE* out) : out_(out) {}

  void Log(const std::string& port, const std::string& text) override;
  void Note(const std::string& port, const std::string& text) override;
  void Error(const std::string& port, const std::string& text) override;
  void Progress_Start(const std::string& port, Phase phase, std::int64_t total) override;
  void Progress(const std::string& port, std::int64_t done) override;
  void Finished(const PortResult& result) override;
  void Summary(const std::vector<PortResult>& results) override;

 private:
  struct Track {
    Phase phase = Phase::Erase;
    std::int64_t total = 0;
    int percent = -1;  // the last one written
  };
  void Emit(const std::string& event, const std::string& port, const std::string& fields);
  void Emit_Progress(const std::string& port, const Track& track, std::int64_t done);

  std::FILE* out_;
  std::mutex mutex_;
  std::map<std::string, Track> tracks_;
};
