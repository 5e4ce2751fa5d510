/*
 * Runs orva-flash as a child with posix_spawn. The child gets this process's environment with the
 * given entries overriding, its input from /dev/null, and its output and error sent to numbered
 * files in the given folder, which is also its working folder. wait() reaps the child, turns its
 * status into an exit code and reads both files back. The destructor kills and reaps a child
 * nobody waited for.
 */
#include "tests/flash/flash_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace orva::test {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> environment_with(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // An inherited entry whose name, the text before '=', is among the extras is dropped, so each
    // name given appears once, with the test's value.
    if (!extra.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers point into `texts`, which must outlive their use; the trailing null ends the list,
// as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

FlashProcess::FlashProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const fs::path& folder) {
  // A counter shared by all runs in this test process gives each run its own pair of output files.
  static std::atomic<int> runs{0};
  const std::string tag = std::to_string(runs++);
  out_ = folder / ("flash-" + tag + ".out");
  err_ = folder / ("flash-" + tag + ".err");
  std::vector<std::string> argv_texts{ORVA_FLASH_PATH};
  argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env_texts = environment_with(environment);
  std::vector<char*> argv = pointers(argv_texts);
  std::vector<char*> envp = pointers(env_texts);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Input from /dev/null, so the child never waits on the test's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // argv[0] is also the path spawned; posix_spawn reports failure by its return value, not through
  // errno.
  const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start orva-flash");
}

FlashProcess::~FlashProcess() {
  // A process already reaped by wait() has pid_ -1, so only a child nobody waited for is killed
  // here.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void FlashProcess::signal(int number) { kill(pid_, number); }

FlashRunResult FlashProcess::wait() {
  FlashRunResult result;
  int status = 0;
  if (waitpid(pid_, &status, 0) == pid_)
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  pid_ = -1;
  result.out = read_text(out_);
  result.err = read_text(err_);
  return result;
}

std::string FlashProcess::out_so_far() const { return read_text(out_); }

FlashRunResult run_flash(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const fs::path& folder) {
  FlashProcess process(arguments, environment, folder);
  return process.wait();
}

}  // namespace orva::test
