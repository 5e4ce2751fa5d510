#pragma once
// The simulator's verdict on what it received, as "key=value" lines, and the
// file it lives in (replaced whole, so a reader never sees half a report).
#include <string>

#include "tools/phone-sim/phone.h"

namespace orva::sim {

std::string format_report(const Phone& phone);
bool write_report(const std::string& path, const std::string& text, std::string& error);

}  // namespace orva::sim
