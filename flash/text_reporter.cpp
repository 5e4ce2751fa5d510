/*
 * Writes the reporter's events as text under one mutex, so lines from several phones' threads
 * never interleave. On a terminal the active bars sit as a block below the log. Each logged line
 * first erases that block with escape codes, is printed, and then the bars are redrawn;
 * drawn_lines_ remembers how tall the block is. Without a terminal, progress becomes a plain line
 * each time a bar passes another tenth.
 */
#include "flash/text_reporter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "flash/progress_text.h"

namespace {

using std::chrono::duration;
using std::chrono::milliseconds;

// Redraws come no faster than this: the line is read by a person.
constexpr milliseconds kRedrawInterval(100);
constexpr int kDefaultColumns = 80;
constexpr int kBarWidth = 24;
// The rate and time left are shown once the transfer has run this long.
constexpr double kSteadySeconds = 0.3;

const char* PhaseName(Phase phase) { return phase == Phase::Erase ? "erase" : "transfer"; }

// Asks the terminal behind the stream for its width; a failed ioctl or 0 columns falls back to 80.
int TerminalColumns(std::FILE* out) {
  winsize size{};
  if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultColumns;
}

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

TextReporter::TextReporter(std::FILE* out, std::FILE* err, bool terminal)
    : out_(out), err_(err), terminal_(terminal) {}

void TextReporter::Write_Lines(std::FILE* to, const std::string& port, const std::string& text) {
  Clear_Bars();
  // The port prefix is added only after Name_Ports(true); run-wide lines with an empty port never
  // get one.
  const std::string prefix = name_ports_ && !port.empty() ? "[" + port + "] " : "";
  std::size_t start = 0;
  for (;;) {
    // Each line of the text gets the prefix. The last piece, with end at npos, takes the rest, so
    // a trailing newline gives one more empty prefixed line.
    const std::size_t end = text.find('\n', start);
    std::fprintf(to, "%s%s\n", prefix.c_str(), text.substr(start, end - start).c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::fflush(to);
  Draw_Bars();
}

void TextReporter::Log(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Write_Lines(out_, port, text);
}

void TextReporter::Note(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Write_Lines(err_, port, text);
}

void TextReporter::Error(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Write_Lines(err_, port, text);
}

TextReporter::Bar* TextReporter::Find(const std::string& port) {
  const auto found =
      std::find_if(bars_.begin(), bars_.end(), [&](const Bar& bar) { return bar.port == port; });
  return found == bars_.end() ? nullptr : &*found;
}

void TextReporter::Progress_Start(const std::string& port, Phase phase, std::int64_t total) {
  std::lock_guard lock(mutex_);
  Bar* bar = Find(port);
  // A port seen before reuses its bar, so a transfer after an erase replaces the erase bar in
  // place.
  if (!bar) bar = &bars_.emplace_back();
  *bar = Bar{port, phase, total, 0, Clock::now(), -1};
  if (terminal_) {
    Clear_Bars();
    Draw_Bars();
    return;
  }
  Write_Plain(*bar, bar->start);
}

void TextReporter::Write_Plain(Bar& bar, Clock::time_point now) {
  const int tenths = Percent(bar.done, bar.total) / 10;
  // Only a new tenth prints, e.g. 37 % prints once tenth 3 is reached. Tenths only rise from -1 to
  // 10, so there are at most eleven lines per phase.
  if (tenths <= bar.plain_tenths) return;
  bar.plain_tenths = tenths;
  const std::string prefix = bar.port.empty() ? "" : bar.port + ": ";
  std::fprintf(out_, "%s%s\n", prefix.c_str(), Plain_Line(bar, now).c_str());
  std::fflush(out_);
}

void TextReporter::Progress(const std::string& port, std::int64_t done) {
  std::lock_guard lock(mutex_);
  Bar* bar = Find(port);
  // Progress for a port with no bar, never started or already finished, is dropped.
  if (!bar) return;
  bar->done = done;
  const Clock::time_point now = Clock::now();
  if (terminal_) {
    // Redraws within 100 ms of the last are skipped, except when done reaches total, so the final
    // state is always drawn.
    if (now - last_draw_ < kRedrawInterval && done < bar->total) return;
    Clear_Bars();
    Draw_Bars();
    return;
  }
  Write_Plain(*bar, now);
}

void TextReporter::Finished(const PortResult& result) {
  std::lock_guard lock(mutex_);
  Clear_Bars();
  std::erase_if(bars_, [&](const Bar& bar) { return bar.port == result.port; });
  Draw_Bars();
}

void TextReporter::Summary(const std::vector<PortResult>& results) {
  std::lock_guard lock(mutex_);
  // The bars are cleared and not redrawn, leaving only the result lines.
  Clear_Bars();
  for (const PortResult& result : results)
    std::fprintf(out_, "%s: %s\n", result.port.c_str(), TrimmedRight(result.text).c_str());
  std::fflush(out_);
}

std::string TextReporter::Plain_Line(const Bar& bar, Clock::time_point now) const {
  std::string line = std::string(PhaseName(bar.phase)) + " " +
                     std::to_string(Percent(bar.done, bar.total)) + " %";
  if (bar.phase == Phase::Transfer) {
    const double seconds = duration<double>(now - bar.start).count();
    line += " (" + Byte_Size_Text(bar.done) + " of " + Byte_Size_Text(bar.total);
    // The rate is left out when no time has passed, which avoids a division by zero.
    if (seconds > 0) line += ", " + Rate_Text(static_cast<double>(bar.done) / seconds);
    line += ")";
  }
  return line;
}

std::string TextReporter::Bar_Line(const Bar& bar, Clock::time_point now, int columns) const {
  std::string phase = PhaseName(bar.phase);
  phase.resize(8, ' ');  // the bars of both phases line up
  std::string line = bar.port + "  " + phase + "  " +
                     Progress_Bar(bar.done, bar.total, kBarWidth) + " " +
                     std::to_string(Percent(bar.done, bar.total)) + " %";
  if (bar.phase == Phase::Transfer) {
    line += "  " + Byte_Size_Text(bar.done) + " / " + Byte_Size_Text(bar.total);
    const double seconds = duration<double>(now - bar.start).count();
    // The rate and time left wait for 0.3 s and some bytes. For example, 300 kB of 1.2 MB in 2 s
    // gives 150 kB/s and 900 kB to go, shown as 0:06 left.
    if (seconds >= kSteadySeconds && bar.done > 0) {
      const double rate = static_cast<double>(bar.done) / seconds;
      line += "  " + Rate_Text(rate) + "  " +
              Duration_Text(static_cast<double>(bar.total - bar.done) / rate) + " left";
    }
  }
  // A line longer than the terminal would wrap and spoil the redraw.
  if (static_cast<int>(line.size()) >= columns) line.resize(static_cast<std::size_t>(std::max(columns - 1, 0)));
  return line;
}

void TextReporter::Clear_Bars() {
  // Nothing is erased when no bars were drawn, so the cursor never moves up into log lines.
  if (!terminal_ || drawn_lines_ == 0) return;
  // Up to the first bar, and everything below it goes.
  std::fprintf(out_, "\x1b[%dA\r\x1b[J", drawn_lines_);
  std::fflush(out_);  // before anything goes to the other stream
  drawn_lines_ = 0;
}

void TextReporter::Draw_Bars() {
  if (!terminal_ || bars_.empty()) return;
  const Clock::time_point now = Clock::now();
  const int columns = TerminalColumns(out_);
  // Each bar is one line, cleared to its end and cut to fit by Bar_Line, so drawn_lines_ equals
  // the rows Clear_Bars moves back up.
  for (const Bar& bar : bars_) std::fprintf(out_, "%s\x1b[K\n", Bar_Line(bar, now, columns).c_str());
  std::fflush(out_);
  drawn_lines_ = static_cast<int>(bars_.size());
  // last_draw_ times the 100 ms throttle in Progress.
  last_draw_ = now;
}
