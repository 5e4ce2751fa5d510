#pragma once
// The pieces of a progress line: bar, sizes, rate and time left.
#include <cstdint>
#include <string>

// "[#######-------]" of `width` marks between the brackets.
std::string Progress_Bar(std::int64_t done, std::int64_t total, int width);
// Whole percent, 0 to 100 (100 for an empty total).
int Percent(std::int64_t done, std::int64_t total);
// "512 B", "3.9 kB", "6.29 MB" (decimal units).
std::string Byte_Size_Text(std::int64_t bytes);
// "11.5 kB/s".
std::string Rate_Text(double bytes_per_second);
// "0:07", "12:34", "1:02:03".
std::string Duration_Text(double seconds);
