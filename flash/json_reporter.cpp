/*
 * Writes each reporter event as one JSON object on its own line, flushed at once. Every public
 * method takes the mutex, so lines from the phone threads never interleave; Emit and Emit_Progress
 * rely on it being held. Progress keeps one Track per port, set by Progress_Start and dropped by
 * Finished, and writes only when the whole percent rises.
 */
#include "flash/json_reporter.h"

#include "flash/progress_text.h"

std::string Json_String(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The unsigned byte is tested because a plain char of 0x80 or more may be negative and
        // would otherwise be escaped.
        if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void JsonReporter::Emit(const std::string& event, const std::string& port,
                        const std::string& fields) {
  std::string line = "{\"event\":" + Json_String(event);
  // An empty port leaves the field out, for events of the whole run.
  if (!port.empty()) line += ",\"port\":" + Json_String(port);
  // fields starts with its own comma.
  line += fields + "}\n";
  std::fputs(line.c_str(), out_);
  std::fflush(out_);
}

void JsonReporter::Log(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Emit("log", port, ",\"text\":" + Json_String(text));
}

void JsonReporter::Note(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Emit("note", port, ",\"text\":" + Json_String(text));
}

void JsonReporter::Error(const std::string& port, const std::string& text) {
  std::lock_guard lock(mutex_);
  Emit("error", port, ",\"text\":" + Json_String(text));
}

void JsonReporter::Emit_Progress(const std::string& port, const Track& track, std::int64_t done) {
  Emit("progress", port,
       std::string(",\"phase\":") + (track.phase == Phase::Erase ? "\"erase\"" : "\"transfer\"") +
           ",\"done\":" + std::to_string(done) + ",\"total\":" + std::to_string(track.total));
}

void JsonReporter::Progress_Start(const std::string& port, Phase phase, std::int64_t total) {
  std::lock_guard lock(mutex_);
  Track& track = tracks_[port];
  // The new track records percent 0, since the event written next stands for 0%, so later Progress
  // calls write only from 1% on.
  track = Track{phase, total, 0};
  Emit_Progress(port, track, 0);
}

void JsonReporter::Progress(const std::string& port, std::int64_t done) {
  std::lock_guard lock(mutex_);
  const auto found = tracks_.find(port);
  // Progress for a port with no started track, or after Finished, is dropped.
  if (found == tracks_.end()) return;
  const int percent = Percent(done, found->second.total);
  // Repeated or falling percentages are skipped, so at most one event per whole percent is
  // written.
  if (percent <= found->second.percent) return;
  found->second.percent = percent;
  Emit_Progress(port, found->second, done);
}

void JsonReporter::Finished(const PortResult& result) {
  std::lock_guard lock(mutex_);
  // With the track gone, Progress for this port stays silent until a new Progress_Start.
  tracks_.erase(result.port);
  Emit("finished", result.port,
       ",\"result\":" + Json_String(Outcome_Name(result.outcome)) + ",\"text\":" + Json_String(result.text));
}

void JsonReporter::Summary(const std::vector<PortResult>& results) {
  std::lock_guard lock(mutex_);
  // One line per result, in the order given, all under one lock.
  for (const PortResult& result : results) {
    Emit("summary", result.port,
         ",\"result\":" + Json_String(Outcome_Name(result.outcome)) + ",\"text\":" +
             Json_String(result.text));
  }
}
