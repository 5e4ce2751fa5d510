// make-sample-image: writes a synthetic firmware image under the name the
// updater looks for, passing its start-up check (or failing it, with --fail).
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sample-image/image_check.h"
#include "tools/sample-image/image_maker.h"

namespace {

namespace fs = std::filesystem;
using orva::sample::kImageFileName;

// Used both as the size when --size is absent and in the usage text; 6 << 20 is 6 MiB, 6291456
// bytes.
constexpr std::uint64_t kDefaultSize = std::uint64_t{6} << 20;
constexpr std::uint64_t kDefaultSeed = 562;

// The smallest passing size in the text is computed on each call by a binary search over
// size_can_pass.
void print_usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: make-sample-image [--size N[K|M]] [--out PATH] [--seed N] [--fail]\n"
                 "       make-sample-image --check FILE\n"
                 "Writes %s (into PATH when it is a folder, else to PATH; default the current\n"
                 "folder): %llu bytes unless --size says otherwise (K = KiB, M = MiB), content\n"
                 "made from the seed, bytes adjusted so the start-up check passes. No file shorter\n"
                 "than %llu bytes can pass it. --fail writes a file that fails the check instead.\n"
                 "--check reports whether FILE passes (exit 0) or not (exit 1).\n",
                 kImageFileName, static_cast<unsigned long long>(kDefaultSize),
                 static_cast<unsigned long long>(orva::sample::smallest_passing_size()));
}

// Reads a decimal count with an optional K or M suffix in either case, so "3M" becomes 3 * 1048576
// = 3145728. Both --size and --seed pass through here, so a seed of "1K" means 1024.
bool parse_number(std::string_view text, std::uint64_t& value) {
    std::uint64_t scale = 1;
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) scale = std::uint64_t{1} << 10;
    if (!text.empty() && (text.back() == 'M' || text.back() == 'm')) scale = std::uint64_t{1} << 20;
    // A lone suffix such as "K" leaves the text empty and is rejected below.
    if (scale != 1) text.remove_suffix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Signs, spaces and trailing characters all fail, because the whole remaining text must be
    // consumed.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    // Rejects values whose scaled result would not fit in 64 bits before the multiplication can
    // wrap.
    if (value > UINT64_MAX / scale) return false;
    value *= scale;
    return true;
}

// Loads the entire file into memory; an empty file gives an empty vector and still succeeds.
bool read_file(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof and fail as a matter of course, so only the bad bit counts as a
    // read error.
    return !in.bad();
}

// Written beside the target and renamed over it, so a reader never sees half
// an image.
bool write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The temporary name is the target with ".part" appended, in the same folder, so the rename
    // stays on one file system.
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes errors from flushing the last buffered bytes show in the
        // stream state.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code code;
    // Rename replaces an existing file at the target in one step.
    fs::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary.string() + " to " + path.string() + ": " + code.message();
        // Removal is best effort; the message has already been built from the rename error.
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

// Exit codes: 0 passes, 1 fails, 2 unreadable. The sums are printed so a failing file can be
// compared with the expected value.
int check_file(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, bytes)) {
        std::fprintf(stderr, "make-sample-image: cannot read %s\n", path.c_str());
        return 2;
    }
    const auto sums = orva::sample::sum_bytes(bytes);
    const bool passes = sums.check_value() == orva::sample::kExpectedCheckValue;
    std::printf("%s: %zu bytes, unsigned sum 0x%08X, signed sum 0x%08X, xor 0x%08X: %s\n", path.c_str(),
                bytes.size(), sums.unsigned_sum, sums.signed_sum, sums.check_value(), passes ? "passes" : "fails");
    return passes ? 0 : 1;
}

struct Options {
    std::uint64_t size = kDefaultSize;
    std::uint64_t seed = kDefaultSeed;
    fs::path out = ".";
    bool fail = false;
    // A non-empty path selects check mode, and every other option is then ignored.
    std::string check;
};

// Returns -1 to go on, otherwise the exit code.
int parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_usage(stdout);
            return 0;
        }
        if (arg == "--fail") {
            options.fail = true;
            continue;
        }
        if (arg != "--size" && arg != "--seed" && arg != "--out" && arg != "--check") {
            std::fprintf(stderr, "make-sample-image: unknown option %s\n", argv[i]);
            print_usage(stderr);
            return 2;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "make-sample-image: %s needs a value\n", argv[i]);
            return 2;
        }
        const char* text = argv[++i];
        if (arg == "--out") {
            options.out = text;
        } else if (arg == "--check") {
            options.check = text;
        } else if (!parse_number(text, arg == "--size" ? options.size : options.seed)) {
            // The index has already moved to the value, so the option name is one slot back.
            std::fprintf(stderr, "make-sample-image: %s: not a number: %s\n", argv[i - 1], text);
            return 2;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const int code = parse_options(argc, argv, options); code >= 0) return code;
    if (!options.check.empty()) return check_file(options.check);

    // Checked here so that an oversized request gets its own message instead of the "cannot pass"
    // one below.
    if (options.size > orva::sample::kMaxImageSize) {
        std::fprintf(stderr, "make-sample-image: %llu bytes is above the limit of %llu\n",
                     static_cast<unsigned long long>(options.size),
                     static_cast<unsigned long long>(orva::sample::kMaxImageSize));
        return 2;
    }
    const auto image = options.fail ? orva::sample::make_failing_image(options.size, options.seed)
                                    : orva::sample::make_passing_image(options.size, options.seed);
    // With --fail this branch is reached only for sizes above the limit, already rejected, so in
    // practice it reports a passing image asked for below smallest_passing_size().
    if (!image) {
        std::fprintf(stderr,
                     "make-sample-image: no file of %llu bytes can pass the start-up check; "
                     "the smallest that can is %llu bytes\n",
                     static_cast<unsigned long long>(options.size),
                     static_cast<unsigned long long>(orva::sample::smallest_passing_size()));
        return 2;
    }
    fs::path path = options.out;
    std::error_code code;
    // An error from the directory test is ignored: a path that does not exist is taken as the file
    // name itself.
    if (fs::is_directory(path, code)) path /= kImageFileName;
    std::string error;
    if (!write_file(path, *image, error)) {
        std::fprintf(stderr, "make-sample-image: %s\n", error.c_str());
        // Write failures exit with 1, unlike the usage and size errors, which exit with 2.
        return 1;
    }
    // The sums are recomputed from the bytes actually written, so a --fail image reports "fails".
    const auto sums = orva::sample::sum_bytes(*image);
    std::printf("wrote %s: %zu bytes, check value 0x%08X (%s)\n", path.c_str(), image->size(), sums.check_value(),
                sums.check_value() == orva::sample::kExpectedCheckValue ? "passes" : "fails");
    return 0;
}
