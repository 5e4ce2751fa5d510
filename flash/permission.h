#pragma once
// A serial device refused for lack of permission: what the user should do.
// Serial devices belong to a group (dialout on Debian and Ubuntu, uucp on
// Arch and others); its members may open them.
#include <string>

// The group that owns the device; "dialout" when that cannot be found out.
std::string Device_Group(const std::string& path);

// "cannot open NAME: DETAIL: ..." and how to join `group`.
std::string Say_No_Permission(const std::string& name, const std::string& detail,
                              const std::string& group);
