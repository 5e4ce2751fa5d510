#pragma once
// orva-flash as a test runs it: a real process with its own environment,
// its standard output and error kept apart, and signals sent to it.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orva::test {

struct FlashRunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class FlashProcess {
 public:
  // Starts orva-flash with the arguments, the test's environment plus
  // `environment`, in `folder`; its output goes to files there.
  FlashProcess(const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment,
               const std::filesystem::path& folder);
  ~FlashProcess();
  FlashProcess(const FlashProcess&) = delete;
  FlashProcess& operator=(const FlashProcess&) = delete;

  pid_t pid() const { return pid_; }
  void signal(int number);
  // Waits for the end; the exit code, or 128 plus the signal that ended it.
  FlashRunResult wait();
  std::string out_so_far() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path out_;
  std::filesystem::path err_;
};

FlashRunResult run_flash(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const std::filesystem::path& folder);

}  // namespace orva::test
