/*
 * Turns a done count and a total into the text pieces of a progress line. Each function stands
 * alone and clamps its input, so a zero or negative total, or done beyond total, still gives an
 * in-range result.
 */
#include "flash/progress_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string Progress_Bar(std::int64_t done, std::int64_t total, int width) {
  width = std::max(width, 1);
  // An empty total counts as full. Otherwise integer division rounds down, e.g. 5 of 12 at width
  // 24 gives 5*24/12 = 10 marks.
  const std::int64_t filled =
      total <= 0 ? width : std::clamp<std::int64_t>(done * width / total, 0, width);
  return "[" + std::string(static_cast<std::size_t>(filled), '#') +
         std::string(static_cast<std::size_t>(width - filled), '-') + "]";
}

int Percent(std::int64_t done, std::int64_t total) {
  if (total <= 0) return 100;
  return static_cast<int>(std::clamp<std::int64_t>(done * 100 / total, 0, 100));
}

std::string Byte_Size_Text(std::int64_t bytes) {
  char text[32];
  if (bytes < 1000) {
    std::snprintf(text, sizeof text, "%lld B", static_cast<long long>(bytes));
  } else if (bytes < 1000 * 1000) {
    std::snprintf(text, sizeof text, "%.1f kB", static_cast<double>(bytes) / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / 1e6);
  }
  return text;
}

std::string Rate_Text(double bytes_per_second) {
  return Byte_Size_Text(std::llround(std::max(bytes_per_second, 0.0))) + "/s";
}

std::string Duration_Text(double seconds) {
  // Rounded to whole seconds first, so 59.6 s shows as 1:00; negative times show as 0:00.
  const long long whole = std::llround(std::max(seconds, 0.0));
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}
