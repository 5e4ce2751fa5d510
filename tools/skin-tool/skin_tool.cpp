#include "tools/skin-tool/skin_tool.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "orva_version.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/memory_stream.h"
#include "tools/skin-tool/png_file.h"
#include "tools/skin-tool/skin_info.h"
#include "tools/skin-tool/skin_input.h"
#include "tools/skin-tool/skin_render.h"

namespace orva::skintool {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: skin-tool info FILE\n"
    "       skin-tool convert IN OUT [--filter NAME]\n"
    "       skin-tool render FILE PATH WIDTHxHEIGHT [--state S] [--inactive] OUT.png\n"
    "       skin-tool extract FILE DIR\n"
    "FILE is a skin file (.uskn, .kskn, .xskn, .mskn) or a theme list's stored item.\n"
    "convert writes OUT with the filter NAME (uskn, kskn, xskn or mskn), else the one of OUT's extension.\n"
    "render draws the object PATH (\"Form\", \"Button\\Face\") at the given size; S is one of\n"
    "  normal, hot, pressed, focused, disabled, maximized, minimized, rollup (default normal).\n"
    "extract writes every bitmap of the skin into DIR as NAME.png.\n"
    "skin-tool --version prints its version.\n";

// A mistake in the command line, as opposed to one in the input.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure that belongs to a file; the message follows the file's name.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& message) : std::runtime_error(file + ": " + message) {}
};

// The positional arguments and the options of one command.
struct Arguments {
    std::vector<std::string> positional;
    std::string filter;
    std::string state = "normal";
    bool inactive = false;
};

Arguments Parse(const std::vector<std::string>& args) {
    Arguments a;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](const char* option) {
            if (i + 1 >= args.size()) throw UsageError(std::string(option) + " needs a value");
            return args[++i];
        };
        if (arg == "--filter") a.filter = value("--filter");
        else if (arg == "--state") a.state = value("--state");
        else if (arg == "--inactive") a.inactive = true;
        else if (arg.size() > 1 && arg.rfind("--", 0) == 0) throw UsageError("unknown option " + arg);
        else a.positional.push_back(arg);
    }
    return a;
}

void Expect(const Arguments& a, std::size_t count, const std::string& command) {
    if (a.positional.size() != count) throw UsageError(command + " takes " + std::to_string(count) + " arguments");
}

LoadedSkin Load(const std::string& path) {
    try {
        return LoadSkin(path);
    } catch (const std::exception& e) {
        throw FileError(path, e.what());
    }
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw FileError(path, "cannot write the file");
}

void WritePicture(const std::string& path, const Picture& picture) {
    try {
        WritePng(path, picture);
    } catch (const std::exception& e) {
        throw FileError(path, e.what());
    }
}

int Info(const Arguments& a, std::ostream& out) {
    Expect(a, 1, "info");
    WriteSkinInfo(out, Load(a.positional[0]));
    return 0;
}

int Convert(const Arguments& a) {
    Expect(a, 2, "convert");
    const std::string& target = a.positional[1];
    const TSeSkinFilterClass* filter =
        a.filter.empty() ? GetThemeFilterByExtension(target) : FindFilter(a.filter);
    if (filter == nullptr) {
        throw UsageError(a.filter.empty() ? "cannot tell the filter from " + target + "; give --filter"
                                          : "unknown filter " + a.filter);
    }
    LoadedSkin skin = Load(a.positional[0]);
    TMemoryStream bytes;
    SaveSkinSourceWith(*filter, *skin.source, bytes);
    WriteBytes(target, bytes.Bytes());
    return 0;
}

// "385x250"; none unless both are whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, width);
    const auto h = std::from_chars(text.data() + x + 1, end, height);
    const bool whole = w.ec == std::errc{} && w.ptr == text.data() + x && h.ec == std::errc{} && h.ptr == end;
    return whole && width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

int Render(const Arguments& a) {
    Expect(a, 4, "render");
    RenderRequest request;
    request.path = a.positional[1];
    if (!ParseSize(a.positional[2], request.width, request.height)) {
        throw UsageError("size " + a.positional[2] + " is not WIDTHxHEIGHT (1 to 16384 each)");
    }
    const auto state = StateByName(a.state);
    if (!state) throw UsageError("unknown state " + a.state + " (" + StateNames() + ")");
    request.state = *state;
    request.active = !a.inactive;
    LoadedSkin skin = Load(a.positional[0]);
    Picture picture;
    try {
        picture = RenderObject(*skin.source, request);
    } catch (const std::exception& e) {
        throw FileError(a.positional[0], e.what());
    }
    WritePicture(a.positional[3], picture);
    return 0;
}

// A bitmap's own pixels: keyed pixels of a transparent one become clear,
// and only an alpha-blended one keeps its alpha.
Picture BitmapPicture(const TteBitmap& b) {
    Picture picture{b.Width(), b.Height(), {}};
    picture.pixels.assign(b.Bits(), b.Bits() + static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()));
    for (std::uint32_t& p : picture.pixels) {
        if (b.AlphaBlend) continue;
        p = b.Transparent && (p & 0x00FFFFFFu) == 0x007F007Fu ? 0u : p | 0xFF000000u;
    }
    return picture;
}

// A bitmap's name as a file name: no directories, no characters Windows
// refuses, and unique within the folder.
std::string FileNameFor(const std::string& name, std::set<std::string>& taken) {
    std::string safe;
    for (char c : name) {
        const bool bad = static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
        safe += bad ? '_' : c;
    }
    if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "_" + safe;
    std::string candidate = safe + ".png";
    for (int n = 2; !taken.insert(candidate).second; ++n) candidate = safe + "~" + std::to_string(n) + ".png";
    return candidate;
}

int Extract(const Arguments& a, std::ostream& out) {
    Expect(a, 2, "extract");
    LoadedSkin skin = Load(a.positional[0]);
    const fs::path dir = a.positional[1];
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw FileError(dir.string(), "cannot make the folder");
    std::set<std::string> taken;
    const TteBitmapList& bitmaps = skin.source->Bitmaps();
    for (int i = 0; i < bitmaps.Count(); ++i) {
        const TteBitmap& b = *bitmaps.GetImage(i);
        if (b.Width() <= 0 || b.Height() <= 0) continue;  // nothing a PNG can hold
        const fs::path file = dir / FileNameFor(b.Name, taken);
        WritePicture(file.string(), BitmapPicture(b));
        out << file.string() << '\n';
    }
    return 0;
}

int Run(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) throw UsageError("no command");
    const Arguments a = Parse(args);
    const std::string& command = args[0];
    if (command == "info") return Info(a, out);
    if (command == "convert") return Convert(a);
    if (command == "render") return Render(a);
    if (command == "extract") return Extract(a, out);
    throw UsageError("unknown command " + command);
}

}  // namespace

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "help")) {
            out << kUsage;
            return 0;
        }
        if (args.size() == 1 && args[0] == "--version") {
            out << "skin-tool " << kOrvaVersion << '\n';
            return 0;
        }
        return Run(args, out);
    } catch (const UsageError& e) {
        err << "skin-tool: " << e.what() << '\n' << kUsage;
    } catch (const std::exception& e) {
        err << "skin-tool: " << e.what() << '\n';
    }
    return 1;
}

}  // namespace orva::skintool
