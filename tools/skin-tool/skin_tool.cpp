/*
 * Implements the skin-tool command line. RunSkinTool answers --help and --version itself;
 * otherwise Run parses the arguments once and dispatches on the first word to one command
 * function. Each command checks its positional count with Expect, loads or reads its input, and
 * writes its output. Failures tied to a file are rethrown as FileError prefixed with the path.
 * UsageError is kept apart so that RunSkinTool prints the usage text after it; every caught
 * failure returns 1.
 */
#include "tools/skin-tool/skin_tool.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "orva_version.h"
#include "skin/skin_content.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_source_streams.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/theme_item.h"
#include "tools/skin-tool/file_bytes.h"
#include "tools/skin-tool/png_file.h"
#include "tools/skin-tool/skin_folder.h"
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
    "       skin-tool build DIR OUT [--filter NAME] [--rle8 BITMAP]... [--rle4 BITMAP]...\n"
    "       skin-tool theme FILE OUT [--name NAME]\n"
    "FILE is a skin file (.uskn, .kskn, .xskn, .mskn) or a theme list's stored item.\n"
    "convert writes OUT with the filter NAME (uskn, kskn, xskn or mskn), else the one of OUT's extension.\n"
    "render draws the object PATH (\"Form\", \"Button\\Face\") at the given size; S is one of\n"
    "  normal, hot, pressed, focused, disabled, maximized, minimized, rollup (default normal).\n"
    "extract writes every bitmap of the skin into DIR as NAME.png, and the rest of the skin\n"
    "  (header, bitmap list, tables, object tree) as DIR/skin.txt.\n"
    "build makes a skin file from such a folder, with the filter NAME, else OUT's extension;\n"
    "  --rle8 and --rle4 store the bitmap named BITMAP run-length encoded (max layout only:\n"
    "  then every bitmap is stored as a Windows bitmap file).\n"
    "theme wraps a skin file into a theme list's stored item named NAME (default the skin's\n"
    "  name), for a form's ThemeStream = {@OUT}.\n"
    "skin-tool --version prints its version.\n";

// A mistake in the command line, as opposed to one in the input.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure that belongs to a file; the message follows the file's name.
class FileError : public std::runtime_error {
public:
    // The message reads "path: message", matching LoadSkin's promise of a message that fits on one
    // line after the file name.
    FileError(const std::string& file, const std::string& message) : std::runtime_error(file + ": " + message) {}
};

// The positional arguments and the options of one command.
struct Arguments {
    std::vector<std::string> positional;
    std::string filter;
    std::string name;
    std::vector<std::string> rle8;
    std::vector<std::string> rle4;
    std::string state = "normal";
    bool inactive = false;
};

// Parsing starts at index 1 because args[0] is the command. Options may sit anywhere among the
// positionals: "render a.mskn Form 100x50 --state hot out.png" gives positionals a.mskn, Form,
// 100x50, out.png and state "hot". A repeated single-valued option keeps its last value, while
// --rle8 and --rle4 accumulate.
Arguments Parse(const std::vector<std::string>& args) {
    Arguments a;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value by advancing i, so the loop skips it; a value
        // starting with "--" is taken as given.
        const auto value = [&](const char* option) {
            if (i + 1 >= args.size()) throw UsageError(std::string(option) + " needs a value");
            return args[++i];
        };
        if (arg == "--filter") a.filter = value("--filter");
        else if (arg == "--state") a.state = value("--state");
        else if (arg == "--name") a.name = value("--name");
        else if (arg == "--rle8") a.rle8.push_back(value("--rle8"));
        else if (arg == "--rle4") a.rle4.push_back(value("--rle4"));
        else if (arg == "--inactive") a.inactive = true;
        else if (arg.size() > 1 && arg.rfind("--", 0) == 0) throw UsageError("unknown option " + arg);
        else a.positional.push_back(arg);
    }
    return a;
}

void Expect(const Arguments& a, std::size_t count, const std::string& command) {
    if (a.positional.size() != count) throw UsageError(command + " takes " + std::to_string(count) + " arguments");
}

// Any load failure is rethrown with the input path in front of its message.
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
    // The file is closed before the check, so errors reported only on close are caught as well.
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

// The filter --filter names, else the one of the output's extension.
const TSeSkinFilterClass& OutputFilter(const Arguments& a, const std::string& target) {
    // An explicit --filter takes priority over the output's extension.
    const TSeSkinFilterClass* filter = a.filter.empty() ? GetThemeFilterByExtension(target) : FindFilter(a.filter);
    if (filter == nullptr) {
        throw UsageError(a.filter.empty() ? "cannot tell the filter from " + target + "; give --filter"
                                          : "unknown filter " + a.filter);
    }
    return *filter;
}

int Convert(const Arguments& a) {
    Expect(a, 2, "convert");
    const std::string& target = a.positional[1];
    // The filter is resolved before the input is loaded, so a bad --filter fails as a usage error
    // without reading anything.
    const TSeSkinFilterClass& filter = OutputFilter(a, target);
    LoadedSkin skin = Load(a.positional[0]);
    TMemoryStream bytes;
    SaveSkinSourceWith(filter, *skin.source, bytes);
    WriteBytes(target, bytes.Bytes());
    return 0;
}

// "385x250"; none unless both are whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x'. "385x250" gives 385 and 250. "10x20x3" fails because height parsing
    // stops before the end. from_chars also rejects a sign, spaces and values out of int range.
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
    // The state is checked before the skin is loaded, so a misspelt state fails fast with the list
    // of valid names.
    const auto state = StateByName(a.state);
    if (!state) throw UsageError("unknown state " + a.state + " (" + StateNames() + ")");
    request.state = *state;
    request.active = !a.inactive;
    LoadedSkin skin = Load(a.positional[0]);
    Picture picture;
    try {
        // A missing object path is reported against the skin file.
        picture = RenderObject(*skin.source, request);
    } catch (const std::exception& e) {
        throw FileError(a.positional[0], e.what());
    }
    WritePicture(a.positional[3], picture);
    return 0;
}

// Skins and manifests are well under this; it keeps a wrong name from
// being read whole.
constexpr std::uintmax_t kMaxInputSize = 256u * 1024u * 1024u;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    try {
        return ReadFileBytes(path, kMaxInputSize, "too large for the skin tool");
    } catch (const std::exception& e) {
        throw FileError(path, e.what());
    }
}

int Extract(const Arguments& a, std::ostream& out) {
    Expect(a, 2, "extract");
    LoadedSkin skin = Load(a.positional[0]);
    const fs::path dir = a.positional[1];
    std::error_code ec;
    // create_directories succeeds when the folder already exists, so extracting into an existing
    // folder overwrites the files it writes.
    fs::create_directories(dir, ec);
    if (ec) throw FileError(dir.string(), "cannot make the folder");
    const SkinFolder folder = DescribeSkinFolder(*skin.source);
    // Pictures are written first, each path echoed to out; the manifest is written last.
    for (const FolderPicture& file : folder.pictures) {
        const fs::path path = dir / file.fileName;
        WritePicture(path.string(), file.picture);
        out << path.string() << '\n';
    }
    const std::string manifest = (dir / kSkinManifest).string();
    WriteBytes(manifest, std::vector<std::uint8_t>(folder.manifest.begin(), folder.manifest.end()));
    return 0;
}

std::unique_ptr<TSeSkinSource> ReadFolder(const fs::path& dir) {
    const std::string manifestPath = (dir / kSkinManifest).string();
    const std::vector<std::uint8_t> manifest = ReadBytes(manifestPath);
    // PNG failures are wrapped with the picture's own path; the FileError catch below rethrows
    // them unchanged so they are not rewrapped with the manifest's path.
    const auto readPicture = [&](const std::string& name) {
        const std::string path = (dir / name).string();
        try {
            return ReadPng(path);
        } catch (const std::exception& e) {
            throw FileError(path, e.what());
        }
    };
    try {
        return ReadSkinFolder(std::string_view(reinterpret_cast<const char*>(manifest.data()), manifest.size()),
                              readPicture);
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& e) {
        throw FileError(manifestPath, e.what());
    }
}

// One form per bitmap: those named run-length encoded, the rest 32-bit.
std::vector<TBitmapFileForm> BitmapFileForms(const Arguments& a, const TteBitmapList& bitmaps) {
    // Every bitmap defaults to 32-bit, and the vector is indexed in the same order as the bitmap
    // list.
    std::vector<TBitmapFileForm> forms(static_cast<std::size_t>(bitmaps.Count()), TBitmapFileForm::Rgb32);
    const auto choose = [&](const std::vector<std::string>& names, TBitmapFileForm form) {
        for (const std::string& name : names) {
            int index = 0;
            while (index < bitmaps.Count() && bitmaps.GetImage(index)->Name != name) ++index;
            if (index == bitmaps.Count()) throw UsageError("the skin has no bitmap \"" + name + "\"");
            forms[static_cast<std::size_t>(index)] = form;
        }
    };
    choose(a.rle8, TBitmapFileForm::Rle8);
    // Rle4 is applied after Rle8, so a name given to both options ends up Rle4.
    choose(a.rle4, TBitmapFileForm::Rle4);
    return forms;
}

// The max-compression filter writing its bitmaps as Windows bitmap files.
class BitmapFileFilter final : public TSeSkinFilterMaxCompression {
public:
    explicit BitmapFileFilter(std::vector<TBitmapFileForm> forms) : forms_(std::move(forms)) {}
    void WriteSkinSource(TStream& stream) override {
        // Without a skin source set, nothing is written to the stream.
        if (SkinSource() != nullptr) WriteSkinContentWithBitmapFiles(stream, *SkinSource(), forms_);
    }

private:
    std::vector<TBitmapFileForm> forms_;
};

int Build(const Arguments& a) {
    Expect(a, 2, "build");
    const std::string& target = a.positional[1];
    const TSeSkinFilterClass& filter = OutputFilter(a, target);
    const bool rle = !a.rle8.empty() || !a.rle4.empty();
    // Filters are compared by the address of their class object, so only the max layout's own
    // class passes.
    if (rle && &filter != &TSeSkinFilterMaxCompression::Class())
        throw UsageError("--rle8 and --rle4 need the max layout (--filter mskn)");
    std::unique_ptr<TSeSkinSource> source = ReadFolder(a.positional[0]);
    TMemoryStream bytes;
    if (rle) {
        // std::as_const picks the const Bitmaps() that BitmapFileForms takes.
        BitmapFileFilter writer(BitmapFileForms(a, std::as_const(*source).Bitmaps()));
        writer.SetSkinSource(source.get());
        try {
            // Only this writer's errors are tagged with the target path; the plain save below lets
            // its exceptions pass as they are.
            writer.WriteSkin(bytes);
        } catch (const std::exception& e) {
            throw FileError(target, e.what());
        }
    } else {
        SaveSkinSourceWith(filter, *source, bytes);
    }
    WriteBytes(target, bytes.Bytes());
    return 0;
}

int Theme(const Arguments& a) {
    Expect(a, 2, "theme");
    const std::string& file = a.positional[0];
    // Loading first rejects files that are not skins or are already theme items; the raw bytes are
    // then read again so the item wraps the file unchanged.
    const LoadedSkin skin = Load(file);
    if (skin.themeItem) throw FileError(file, "is a theme item already");
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    TMemoryStream stream(bytes);
    // A theme list offers its items by their signature (or the compressed
    // marker) only: a skin file known by its extension alone would not load.
    if (!IsSkinStream(stream)) throw FileError(file, "has no filter signature, which a theme item needs; convert it first");
    // --name wins; otherwise the skin's own name is used, and an empty one must be given by
    // --name.
    const std::string name = a.name.empty() ? skin.source->SkinName : a.name;
    if (name.empty()) throw UsageError("the skin has no name; give --name");
    WriteBytes(a.positional[1], orva::aqua::MakeThemeItem(name, bytes));
    return 0;
}

int Run(const std::vector<std::string>& args, std::ostream& out) {
    // Guards args[0] below.
    if (args.empty()) throw UsageError("no command");
    const Arguments a = Parse(args);
    // Parse skipped args[0], so the command word never shows up among the positionals.
    const std::string& command = args[0];
    if (command == "info") return Info(a, out);
    if (command == "convert") return Convert(a);
    if (command == "render") return Render(a);
    if (command == "extract") return Extract(a, out);
    if (command == "build") return Build(a);
    if (command == "theme") return Theme(a);
    throw UsageError("unknown command " + command);
}

}  // namespace

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // Only a lone argument counts, so "info --help" reaches Parse and fails as an unknown
        // option.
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
    // Reached only after an error has been printed; success returns from inside the try.
    return 1;
}

}  // namespace orva::skintool
