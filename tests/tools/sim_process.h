#pragma once
// Test fixtures around the helper programs: a scratch folder, running a
// program to completion, and a phone-sim running in the background.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orva::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct ProgramResult {
    int exit_code = -1;
    std::string output;  // stdout and stderr together
};
ProgramResult run_program(const std::vector<std::string>& arguments);

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_file(const std::filesystem::path& path);

// One phone-sim process; stopped with SIGTERM (and killed if it will not
// stop) when the object goes.
class SimProcess {
public:
    // Starts phone-sim with the image and inline scenario (or --silent when
    // `silent`), and waits for its link (`link_name` in the folder) to appear.
    SimProcess(const TempDir& dir, const std::vector<std::uint8_t>& image, const std::string& scenario,
               bool silent = false, const std::string& link_name = "com7");
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::filesystem::path& link() const { return link_; }
    // Sends SIGTERM and returns the exit code.
    int stop();
    // Holds the process still for a while, as a busy machine may.
    void freeze_for(std::chrono::milliseconds time);
    std::map<std::string, std::string> report() const;
    // The bytes of the transcript's rx or tx lines, in order.
    std::vector<std::uint8_t> received() const { return transcript_bytes("rx"); }
    std::vector<std::uint8_t> sent() const { return transcript_bytes("tx"); }
    std::string transcript() const;

private:
    std::vector<std::uint8_t> transcript_bytes(const std::string& direction) const;

    std::filesystem::path link_;
    std::filesystem::path transcript_;
    std::filesystem::path report_;
    pid_t pid_ = -1;
};

}  // namespace orva::test
