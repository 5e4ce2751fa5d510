/*
 * Takes orva-flash from its arguments to its exit code: options are parsed, help or version
 * printed, a text or JSON reporter chosen, the image loaded and checked, then phones found and
 * flashed, each on its own thread. FlashRun owns the Interruption and the StopSignals built on it.
 * The same Interruption goes to discovery and to every session. After discovery and again after
 * flashing, a raised interruption turns the run into a signal exit code. The image is loaded
 * before discovery, so a bad image ends the run with no port opened.
 */
#include "flash/flash_app.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "flash/discovery.h"
#include "flash/exit_codes.h"
#include "flash/image.h"
#include "flash/json_reporter.h"
#include "flash/options.h"
#include "flash/phone_session.h"
#include "flash/stop_signals.h"
#include "flash/text_reporter.h"
#include "serial/interruption.h"

namespace {

// An unset variable reads as empty, which callers treat as not given.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Both must hold: standard output is a terminal, and TERM is set and not "dumb". Piped output or
// an unset TERM gives false.
bool OutputIsTerminal() {
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) && term && std::strcmp(term, "dumb") != 0;
}

// ORVA_FLASH_PORTS replaces the default patterns only when it is not empty, while
// ORVA_FLASH_LOCK_DIR is used whenever it is set, even if empty.
DiscoverySettings Settings_Of(const FlashOptions& options) {
  DiscoverySettings settings;
  settings.ports = options.ports;
  const std::string patterns = Environment("ORVA_FLASH_PORTS");
  settings.patterns = patterns.empty() ? Default_Port_Patterns() : Split_Patterns(patterns);
  settings.wait_seconds = options.wait_seconds;
  settings.all = options.all;
  const char* lock_dir = std::getenv("ORVA_FLASH_LOCK_DIR");
  settings.lock_dir = lock_dir ? lock_dir : Default_Lock_Dir();
  return settings;
}

// Every phone at once, each on its own thread.
std::vector<PortResult> Flash_All(std::vector<FoundPhone>& phones, const SessionContext& context) {
  // Each thread writes only its own slot of the pre-sized results, so the vector never reallocates
  // while threads run, and results keep the order of phones.
  std::vector<PortResult> results(phones.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < phones.size(); ++i) {
    // i is captured by value because the loop moves on before the thread runs. phones, results and
    // context are captured by reference, which holds because every thread is joined before
    // returning.
    threads.emplace_back([&, i] {
      results[i] = Run_Phone_Session(*phones[i].port, phones[i].name, context);
    });
  }
  for (std::thread& thread : threads) thread.join();
  return results;
}

class FlashRun {
 public:
  FlashRun() : signals_(interruption_) {}
  int Run(const std::vector<std::string>& arguments);

 private:
  // The signal's number is added to 128, so Ctrl+C, signal 2, exits with 130.
  int Stopped(Reporter& reporter) {
    reporter.Error("", "stopped: nothing more was sent, and the port is closed");
    return kExitSignalBase + signals_.Signal();
  }

  // interruption_ is declared before signals_, so it already exists when signals_ is constructed
  // from it, and it is destroyed after it.
  Interruption interruption_;
  StopSignals signals_;
};

int FlashRun::Run(const std::vector<std::string>& arguments) {
  const ParsedOptions parsed = Parse_Flash_Options(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "orva-flash: %s\nTry 'orva-flash --help'.\n", parsed.error.c_str());
    return kExitUsage;
  }
  const FlashOptions& options = parsed.options;
  if (options.help) {
    std::fputs(Flash_Usage().c_str(), stdout);
    return kExitDone;
  }
  if (options.version) {
    std::fputs(Flash_Version().c_str(), stdout);
    return kExitDone;
  }
  std::unique_ptr<Reporter> reporter;
  // This raw pointer aliases the object reporter owns, kept only to reach Name_Ports; it stays
  // null in JSON mode.
  TextReporter* text_reporter = nullptr;
  if (options.json) {
    reporter = std::make_unique<JsonReporter>(stdout);
  } else {
    auto text = std::make_unique<TextReporter>(stdout, stderr, OutputIsTerminal());
    text_reporter = text.get();
    reporter = std::move(text);
  }

  // The image is checked before any port is touched.
  const ImageLoad load = Load_Image(options.image.value_or(Default_Image_Path()), options.language);
  if (!load.image) {
    reporter->Error("", load.error);
    return kExitUsage;
  }
  reporter->Log("", Say(Text::ImageOpened, options.language));
  reporter->Log("", Say(Text::SearchingPort, options.language));
  std::vector<FoundPhone> phones = Find_Phones(Settings_Of(options), interruption_, *reporter);
  // A stop during discovery is checked before the empty list, so it is reported as a stop, not as
  // no phone found.
  if (interruption_.Raised()) return Stopped(*reporter);
  if (phones.empty()) {
    reporter->Error("", Say(Text::PortNotFound, options.language));
    return kExitNoPhone;
  }
  if (text_reporter) text_reporter->Name_Ports(options.all);
  for (const FoundPhone& phone : phones)
    reporter->Log(phone.name, Say(Text::PortFound, options.language) + " " + phone.name);

  // context holds references to the image, reporter and interruption, all of which outlive the
  // threads of Flash_All.
  const SessionContext context{*load.image, options.language, *reporter, interruption_};
  const std::vector<PortResult> results = Flash_All(phones, context);
  if (interruption_.Raised()) return Stopped(*reporter);
  // The summary comes only with --all; each session has already reported its own result through
  // Finished.
  if (options.all) reporter->Summary(results);
  return Exit_Code_Of(results);
}

}  // namespace

int Run_Orva_Flash(const std::vector<std::string>& arguments) {
  FlashRun run;
  return run.Run(arguments);
}
