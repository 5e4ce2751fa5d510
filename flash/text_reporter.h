#pragma once
// Events as text: the updater's lines as it logs them, and progress as
// bars redrawn in place on a terminal, or as a plain line every tenth of
// the way otherwise.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "flash/reporter.h"

class TextReporter final : public Reporter {
 public:
  // Lines go to `out`, errors and notes to `err`; bars are drawn when
  // `terminal` (then `out` is a terminal).
  TextReporter(std::FILE* out, std::FILE* err, bool terminal);
  // With several phones each line names its port.
  void Name_Ports(bool name) { name_ports_ = name; }

  void Log(const std::string& port, const std::string& text) override;
  void Note(const std::string& port, const std::string& text) override;
  void Error(const std::string& port, const std::string& text) override;
  void Progress_Start(const std::string& port, Phase phase, std::int64_t total) override;
  void Progress(const std::string& port, std::int64_t done) override;
  void Finished(const PortResult& result) override;
  void Summary(const std::vector<PortResult>& results) override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Bar {
    std::string port;
    Phase phase = Phase::Erase;
    std::int64_t total = 0;
    std::int64_t done = 0;
    Clock::time_point start;
    int plain_tenths = -1;  // the last tenth a plain line was written for
  };

  void Write_Lines(std::FILE* to, const std::string& port, const std::string& text);
  Bar* Find(const std::string& port);
  std::string Bar_Line(const Bar& bar, Clock::time_point now, int columns) const;
  std::string Plain_Line(const Bar& bar, Clock::time_point now) const;
  // A plain line when the bar has come another tenth of the way.
  void Write_Plain(Bar& bar, Clock::time_point now);
  void Clear_Bars();
  void Draw_Bars();

  std::FILE* out_;
  std::FILE* err_;
  bool terminal_;
  bool name_ports_ = false;
  std::mutex mutex_;
  std::vector<Bar> bars_;
  int drawn_lines_ = 0;
  Clock::time_point last_draw_{};
};
