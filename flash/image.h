#pragma once
// The firmware image: found, read whole and checked as the updater checks
// it, before any port is touched.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flash/messages.h"

struct FirmwareImage {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

struct ImageLoad {
  std::optional<FirmwareImage> image;
  std::string error;  // the updater's text, when there is no image
};

// The updater's file name in the current folder; when it is not there, the
// same name beside the program.
std::string Default_Image_Path();

ImageLoad Load_Image(const std::string& path, Language language);
