/*
 * Parses orva-flash's arguments into FlashOptions in one pass, stopping at the first error and
 * putting its text in ParsedOptions. Flags set booleans. --port, --wait and --lang take a value,
 * either as the next argument or after '='. An argument not starting with '-', a lone '-', an
 * empty one, or anything after '--' is the image, and only one image is allowed. The file also
 * builds the --help and --version texts.
 */
#include "flash/options.h"

#include <cmath>
#include <cstdlib>

#include "orva_version.h"
#include "updater/texts.h"

namespace {

// strtod must consume every character, so "5s" is refused. isfinite refuses "inf" and "nan", the
// last test refuses negatives, and "1e3" gives 1000 seconds.
bool ParseSeconds(const std::string& text, double& seconds) {
  if (text.empty()) return false;
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds >= 0;
}

// Only these exact spellings are accepted; anything else is refused and leaves language unchanged.
bool ParseLanguage(const std::string& text, Language& language) {
  if (text == "en") {
    language = Language::English;
    return true;
  }
  if (text == "zh-TW" || text == "zh_TW") {
    language = Language::ChineseTw;
    return true;
  }
  return false;
}

}  // namespace

ParsedOptions Parse_Flash_Options(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  FlashOptions& o = parsed.options;
  // fail stores the error and returns a copy of parsed, so each error path is a single return.
  const auto fail = [&parsed](std::string error) {
    parsed.error = std::move(error);
    return parsed;
  };
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      // A second image names both in the error: "a.bin" then "b.bin" gives "more than one image
      // given: a.bin, b.bin".
      if (o.image) return fail("more than one image given: " + *o.image + ", " + arg);
      o.image = arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    if (arg == "--json") {
      o.json = true;
      continue;
    }
    if (arg == "--all") {
      o.all = true;
      continue;
    }
    // Options with a value, as "--name VALUE" or "--name=VALUE".
    const std::size_t equals = arg.find('=');
    // With no '=', find gives npos and substr takes the whole argument as the name. Only exact
    // names pass, so "--portx" and abbreviations are unknown.
    const std::string name = arg.substr(0, equals);
    if (name != "--port" && name != "--wait" && name != "--lang")
      return fail("unknown option " + arg);
    std::string value;
    // A value after '=' may be empty, as in "--port=", and is refused below. A value from the next
    // argument is taken even if it starts with '-', so "--port --all" uses "--all" as the path.
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return fail(name + " needs a value");
    }
    if (name == "--port") {
      if (value.empty()) return fail("--port needs a path");
      // Repeated --port adds devices in order, while a repeated --wait or --lang keeps the last
      // value.
      o.ports.push_back(value);
    } else if (name == "--wait") {
      double seconds = 0;
      if (!ParseSeconds(value, seconds)) return fail("--wait takes seconds (0 or more): " + value);
      o.wait_seconds = seconds;
    } else if (!ParseLanguage(value, o.language)) {
      return fail("--lang takes en or zh-TW: " + value);
    }
  }
  return parsed;
}

std::string Flash_Usage() {
  // The image's name comes from the updater's texts, so the help names the same file that
  // Default_Image_Path looks for.
  return std::string("usage: orva-flash [options] [IMAGE]\n"
                     "Flashes the Orva V562 phone over its USB serial port, as the updater does.\n"
                     "IMAGE defaults to ") +
         texts::kImageFileName +
         " in the current folder, or else beside orva-flash;\n"
         "it must pass the updater's image check before any port is touched.\n"
         "\n"
         "  --port PATH     use this serial device (may be given more than once) instead of\n"
         "                  probing the system's USB serial devices\n"
         "  --wait SECONDS  give up when no phone answers within this time (default: wait on)\n"
         "  --all           flash every phone that answers, all at once\n"
         "  --lang LANG     en (default) or zh-TW: the updater's own Chinese texts\n"
         "  --json          one JSON object per event on standard output, for scripts\n"
         "  --help          this text\n"
         "  --version       the version of orva-flash\n"
         "\n"
         "Hold key 1 of the phone while plugging it in: it then answers as a serial device,\n"
         "which orva-flash looks for every 100 ms (/dev/ttyACM*, /dev/ttyUSB*; on macOS\n"
         "/dev/cu.usbmodem*, /dev/cu.usbserial*). A device is used by one program at a time;\n"
         "a busy one is named with the program that holds it.\n"
         "\n"
         "Exit codes: 0 done, 1 the phone refused or failed, 2 usage or image error,\n"
         "3 no phone found, 128+N stopped by signal N (130: Ctrl+C; nothing more is sent).\n"
         "\n"
         "Environment: ORVA_FLASH_PORTS  colon-separated device patterns to probe instead\n"
         "             ORVA_FLASH_LOCK_DIR  folder of the devices' lock files (default /var/lock)\n";
}

std::string Flash_Version() { return std::string("orva-flash ") + kOrvaVersion + "\n"; }
