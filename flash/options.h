#pragma once
// The command line of orva-flash.
#include <optional>
#include <string>
#include <vector>

#include "flash/messages.h"

struct FlashOptions {
  std::optional<std::string> image;  // none: the updater's file name
  std::vector<std::string> ports;    // --port, in order; none: discovery
  std::optional<double> wait_seconds;  // none: wait for the phone as long as it takes
  Language language = Language::English;
  bool json = false;
  bool all = false;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  FlashOptions options;
  std::string error;  // not empty: a usage error
};

ParsedOptions Parse_Flash_Options(const std::vector<std::string>& arguments);

// The --help text.
std::string Flash_Usage();
// The --version text.
std::string Flash_Version();
