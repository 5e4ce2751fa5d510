/*
 * Runs helper programs for tests through posix_spawn. run_program runs one to completion in a
 * scratch TempDir, with stdout and stderr sent into one file that is read back after the child is
 * reaped. SimProcess writes the image beside the link, starts phone-sim in the background and
 * polls until the link is a live symlink. Afterwards it reads the report as key=value lines and
 * the transcript as lines of time, direction and hex bytes. The destructor kills with SIGKILL any
 * process that stop() has not already reaped.
 */
#include "tests/tools/sim_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace orva::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The argv pointers borrow the strings in arguments, so those must outlive the call. posix_spawn
// takes argv[0] as a path without searching PATH, passes on this process's environment, and any
// nonzero result becomes a runtime_error.
pid_t spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    return pid;
}

// Blocks until pid ends. A normal exit gives its status and a death by signal gives 128 plus the
// signal, so SIGKILL (9) gives 137; -1 means waitpid failed.
int wait_exit_code(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file that cannot be opened reads as an empty string, because both iterators are then at end.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "orva-tools-XXXXXX").string();
    // mkdtemp replaces the six X's in place, which is why a mutable copy of the pattern is passed.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Errors are swallowed so that the destructor never throws.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

ProgramResult run_program(const std::vector<std::string>& arguments) {
    TempDir dir;
    const fs::path output = dir / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in order, so fd 1 is already the output file when it is duplicated onto fd
    // 2, and both streams land in one file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const pid_t pid = spawn(arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ProgramResult result;
    // The child is reaped before the file is read, so the output is complete.
    result.exit_code = wait_exit_code(pid);
    result.output = read_text(output);
    return result;
}

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or a short write leaves the stream failed, and either one throws.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> read_file(const fs::path& path) {
    const std::string text = read_text(path);
    return {text.begin(), text.end()};
}

SimProcess::SimProcess(const TempDir& dir, const std::vector<std::uint8_t>& image, const std::string& scenario,
                       bool silent, const std::string& link_name)
    : link_(dir / link_name),
      transcript_(dir / (link_name + ".transcript")),
      report_(dir / (link_name + ".report")) {
    const fs::path image_path = dir / (link_name + ".image");
    write_file(image_path, image);
    std::vector<std::string> arguments{PHONE_SIM_PATH,  "--link",   link_.string(),     "--transcript",
                                       transcript_.string(), "--report", report_.string()};
    if (silent) {
        arguments.push_back("--silent");
    } else {
        // With --silent, the image and the scenario are not passed at all.
        arguments.insert(arguments.end(), {"--image", image_path.string(), "--inline", scenario});
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // phone-sim's stdout is discarded, while its stderr stays this process's stderr.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_ = spawn(arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // 500 tries of 10 ms each make the 5 s named below.
    for (int tries = 0; tries < 500; ++tries) {
        // is_symlink looks at the link itself, while exists follows it, so a dangling link left by
        // an earlier run does not count.
        if (fs::is_symlink(link_) && fs::exists(link_)) return;  // not a stale link left behind
        int status = 0;
        // WNOHANG reaps a child that has already exited, and clearing pid_ stops the destructor
        // from signalling a reaped pid.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("phone-sim ended before making its link");
        }
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("phone-sim made no link within 5 s");
}

SimProcess::~SimProcess() {
    // pid_ is -1 after stop() or after a child found dead during start-up.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int SimProcess::stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const int code = wait_exit_code(pid_);
    pid_ = -1;
    return code;
}

// SIGSTOP cannot be caught, so the simulator runs no code until SIGCONT, and bytes written to it
// meanwhile wait unanswered.
void SimProcess::freeze_for(std::chrono::milliseconds time) {
    kill(pid_, SIGSTOP);
    std::this_thread::sleep_for(time);
    kill(pid_, SIGCONT);
}

std::map<std::string, std::string> SimProcess::report() const {
    std::map<std::string, std::string> values;
    std::istringstream in(read_text(report_));
    // Lines without '=' are skipped. The key ends at the first '=', so the value may itself
    // contain '='. A repeated key keeps its last value.
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string SimProcess::transcript() const { return read_text(transcript_); }

std::vector<std::uint8_t> SimProcess::transcript_bytes(const std::string& direction) const {
    std::vector<std::uint8_t> bytes;
    std::istringstream in(transcript());
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string time;
        std::string kind;
        // A line such as "0.012 rx 55 AA" gives kind "rx" and then the bytes 0x55 and 0xAA;
        // std::stoul throws on a token that is not hex.
        fields >> time >> kind;
        if (kind != direction) continue;
        for (std::string hex; fields >> hex;) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace orva::test
