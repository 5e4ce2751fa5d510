#pragma once
// The command line the skin generators share: one option and one path,
// each option a command; anything else prints the usage.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace orva::aqua {

struct GeneratorCommand {
    std::string_view option;  // "--out"
    // 0 done, 1 the path could not be written, 2 not in this build.
    std::function<int(const std::filesystem::path&)> run;
};

inline int RunGenerator(int argc, char** argv, const char* program, const char* usage,
                        std::initializer_list<GeneratorCommand> commands) {
    const std::string_view option = argc == 3 ? argv[1] : "";
    for (const GeneratorCommand& command : commands) {
        if (option != command.option) continue;
        try {
            const int result = command.run(argv[2]);
            if (result == 1) std::fprintf(stderr, "%s: cannot write %s\n", program, argv[2]);
            return result;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", program, e.what());
            return 1;
        }
    }
    const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
    std::fputs(usage, help ? stdout : stderr);
    return help ? 0 : 2;
}

}  // namespace orva::aqua
