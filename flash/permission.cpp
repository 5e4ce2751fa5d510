/*
 * Builds the message for a serial device refused for lack of permission, naming the group that
 * owns it, looked up from the device's group id.
 */
#include "flash/permission.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr const char* kUsualGroup = "dialout";

}  // namespace

std::string Device_Group(const std::string& path) {
  struct stat status {};
  // Any failure, of stat here or of the lookup below, falls back to dialout; a null found means
  // the group id has no entry.
  if (stat(path.c_str(), &status) != 0) return kUsualGroup;
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  if (getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
    return kUsualGroup;
  return found->gr_name;
}

std::string Say_No_Permission(const std::string& name, const std::string& detail,
                              const std::string& group) {
  return "cannot open " + name + ": " + detail + "; serial devices are for the members of the group " +
         group + ": join it (sudo usermod -aG " + group + " $USER), then log out and in again";
}
