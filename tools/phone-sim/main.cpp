// phone-sim: the phone's boot loader on a pty, for the updater to find and
// flash under Wine. See --help.
#include <signal.h>
#include <sys/signalfd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/phone-sim/simulator.h"

namespace {

using namespace orva::sim;

// Writes the usage text and then the scenario settings' help. main passes stdout for --help and
// stderr after an unknown option.
void print_usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: phone-sim --link PATH --transcript FILE [--report FILE]\n"
                 "                 (--image FILE [--scenario FILE] [--inline 'key=value ...'] | --silent)\n"
                 "Makes a pty pair, points PATH at its slave end and plays the phone's boot loader\n"
                 "on it (or, with --silent, an ordinary serial port that never answers) until\n"
                 "SIGTERM or SIGINT. Every byte goes to the transcript; the report (key=value\n"
                 "lines, refreshed as things happen; on stdout at the end when no file is given)\n"
                 "checks what arrived against the image. --inline settings apply after the file's.\n\n%s",
                 scenario_help().c_str());
}

// Every string starts empty, and parse_options treats an empty string as not given, so an option
// given an empty value still counts as missing.
struct Options {
    std::string link;
    std::string transcript;
    std::string report;
    std::string image;
    std::string scenario_file;
    std::string inline_scenario;
    bool silent = false;
};

// Returns -1 to go on, otherwise the exit code.
int parse_options(int argc, char** argv, Options& options) {
    // Each option that takes a value is paired with the Options member it fills. A repeated option
    // overwrites the earlier value.
    const std::pair<std::string_view, std::string Options::*> valued[] = {
        {"--link", &Options::link},           {"--transcript", &Options::transcript},
        {"--report", &Options::report},       {"--image", &Options::image},
        {"--scenario", &Options::scenario_file}, {"--inline", &Options::inline_scenario}};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_usage(stdout);
            return 0;
        }
        if (arg == "--silent") {
            options.silent = true;
            continue;
        }
        bool known = false;
        for (const auto& [name, field] : valued) {
            if (arg != name) continue;
            known = true;
            // An option that is the last argument has no value to take, so it ends with exit code
            // 2 instead of reading past argv.
            if (i + 1 == argc) {
                std::fprintf(stderr, "phone-sim: %s needs a value\n", argv[i]);
                return 2;
            }
            // The pre-increment consumes the value, so the outer loop never sees it as an option
            // of its own.
            options.*field = argv[++i];
        }
        if (!known) {
            std::fprintf(stderr, "phone-sim: unknown option %s\n", argv[i]);
            print_usage(stderr);
            return 2;
        }
    }
    // The checks run in this order, so only the first missing option is reported. --image is
    // required only without --silent.
    const char* missing = options.link.empty()                    ? "--link"
                          : options.transcript.empty()            ? "--transcript"
                          : !options.silent && options.image.empty() ? "--image"
                                                                     : nullptr;
    if (missing) {
        std::fprintf(stderr, "phone-sim: %s is required\n", missing);
        return 2;
    }
    return -1;
}

// Reads the whole file as raw bytes. It returns false when the file cannot be opened or a read
// fails hard.
bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The file's settings are parsed first and --inline is parsed into the same Scenario afterwards.
// Each error message is prefixed with where the failing setting came from.
bool load_scenario(const Options& options, Scenario& scenario, std::string& error) {
    if (!options.scenario_file.empty()) {
        std::string text;
        if (!read_file(options.scenario_file, text)) {
            error = "cannot read " + options.scenario_file;
            return false;
        }
        if (!parse_scenario_file_text(text, scenario, error)) {
            error = options.scenario_file + ": " + error;
            return false;
        }
    }
    if (!parse_inline_scenario(options.inline_scenario, scenario, error)) {
        error = "--inline: " + error;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else and handed to the Simulator as its starting point.
    const auto start = std::chrono::steady_clock::now();
    Options options;
    // A result of 0 (after --help) or 2 (usage error) ends the program, and -1 means carry on.
    if (const int code = parse_options(argc, argv, options); code >= 0) return code;

    std::string error;
    Scenario scenario;
    if (!load_scenario(options, scenario, error)) {
        std::fprintf(stderr, "phone-sim: %s\n", error.c_str());
        return 2;
    }
    std::string image_text;
    // With --silent and no --image, the image is left empty.
    if (!options.image.empty() && !read_file(options.image, image_text)) {
        std::fprintf(stderr, "phone-sim: cannot read image %s\n", options.image.c_str());
        return 2;
    }
    std::vector<std::uint8_t> image(image_text.begin(), image_text.end());

    // Stop signals are taken as events of the loop, so the report is always
    // written on the way out.
    sigset_t stop_signals;
    // The signals must be blocked before signalfd is made: blocked signals stay pending instead of
    // ending the process and can only be read from stop_fd. SFD_NONBLOCK lets the loop read it
    // without waiting.
    sigemptyset(&stop_signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stop_signals, signal);
    sigprocmask(SIG_BLOCK, &stop_signals, nullptr);
    const UniqueFd stop_fd(signalfd(-1, &stop_signals, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!stop_fd.valid()) {
        std::perror("phone-sim: signalfd");
        return 2;
    }

    // The transcript is opened before the pty, so a transcript error leaves no link behind.
    auto transcript = Transcript::open(options.transcript, error);
    if (!transcript) {
        std::fprintf(stderr, "phone-sim: %s\n", error.c_str());
        return 2;
    }
    auto link = PtyLink::create(options.link, error);
    if (!link) {
        std::fprintf(stderr, "phone-sim: %s\n", error.c_str());
        return 2;
    }
    // A baud of 0 gives an unpaced line.
    const LineModel line(scenario.baud);
    // The scenario and image are moved into the Phone and not used here again. The transcript also
    // serves as the Phone's log.
    Phone phone(std::move(scenario), std::move(image), options.silent, *transcript);
    Simulator simulator(phone, *link, *transcript, line, options.report, stop_fd.get(), start);
    // Flushed at once so that a process reading stdout through a pipe sees the slave path before
    // the loop starts.
    std::printf("phone-sim: %s -> %s\n", options.link.c_str(), link->slave_path().c_str());
    std::fflush(stdout);
    return simulator.run();
}
