// The skin tool's info, convert and extract commands on the stored Aqua item
// and on a small skin in each filter, and its one-line errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "orva_version.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "tests/skin_tool/skin_tool_fixture.h"
#include "tools/skin-tool/png_file.h"
#include "tools/skin-tool/skin_input.h"

namespace orva::skintool::test {
namespace {

// getline drops each '\n', so a trailing newline adds no empty last line and empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, so the indentation is part of what must match.
bool Has(const std::string& text, const std::string& line) {
    const auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The names of the objects listed at one depth below the line of parent.
std::vector<std::string> ChildrenOf(const std::string& info, const std::string& parentLine) {
    const auto lines = Lines(info);
    auto it = std::find(lines.begin(), lines.end(), parentLine);
    std::vector<std::string> names;
    if (it == lines.end()) return names;
    // Children sit two columns deeper than the parent: "  Form: ..." has two leading spaces, so
    // its children start at column 4.
    const std::size_t depth = parentLine.find_first_not_of(' ') + 2;
    for (++it; it != lines.end(); ++it) {
        const std::size_t at = it->find_first_not_of(' ');
        // Stops at the first line back at or above the parent's indent, or at the "objects"
        // heading. A line of spaces only gives npos, which never stops the loop.
        if (at < depth || it->rfind("objects", 0) == 0) break;
        // Lines at the child depth that start with '|' are the parent's properties, and deeper
        // lines are grandchildren, so neither is listed. The name is the text up to the first
        // colon.
        if (at == depth && (*it)[at] != '|') names.push_back(it->substr(at, it->find(':') - at));
    }
    return names;
}

using SkinToolInfo = SkinTool;

TEST_F(SkinToolInfo, AquaItemShowsItsFilterHeaderBitmapsAndTree) {
    const ToolRun run = Tool({"info", Aqua()});
    ASSERT_EQ(run.result, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string& info = run.out;
    EXPECT_TRUE(Has(info, "theme item: \"Aqua\"")) << info.substr(0, 400);
    EXPECT_TRUE(Has(info, "filter: Maximum Compressed (TSeSkinFilterMaxCompression, .mskn)"));
    EXPECT_TRUE(Has(info, "name: \"Aqua\""));
    EXPECT_TRUE(Has(info, "version: \"4.0\""));
    EXPECT_TRUE(Has(info, "bitmaps: 43"));
    EXPECT_TRUE(Has(info, "  1. \"topbar.bmp\" 357x24 transparent=yes alphablend=no"));
    EXPECT_TRUE(Has(info, "  2. \"border.bmp\" 12x12 transparent=no alphablend=no"));
    // BOTON.png is found by its name and size; its list number is not checked, only the rest of
    // its line up to the newline.
    const auto boton = info.find("\"BOTON.png\" 34x115 ");
    ASSERT_NE(boton, std::string::npos);
    EXPECT_EQ(info.substr(boton, info.find('\n', boton) - boton), "\"BOTON.png\" 34x115 transparent=no alphablend=yes");
    EXPECT_TRUE(Has(info, "objects: 23"));
    EXPECT_EQ(ChildrenOf(info, "  Form: TSeSkinObject (5 children)"),
              (std::vector<std::string>{"Top", "Bottom", "Left", "Right", "Client"}));
    // Properties are those of the object's stream, under it.
    EXPECT_TRUE(Has(info, "    | Color = 15263976"))  << info.substr(info.find("  Form:"), 600);
    EXPECT_TRUE(Has(info, "    | Kind = skForm"));
    // Every top-level object, in stored order.
    std::vector<std::string> top;
    for (const std::string& line : Lines(info)) {
        // A top-level object line has exactly two spaces of indent, then a name and a ": TSe"
        // class. Children (four spaces) and property lines ("    | ") fail the third-character
        // test.
        if (line.size() > 2 && line[0] == ' ' && line[1] == ' ' && line[2] != ' ' && line.find(": TSe") != std::string::npos)
            top.push_back(line.substr(2, line.find(':') - 2));
    }
    EXPECT_EQ(top, (std::vector<std::string>{"Form", "CheckBox", "RadioButton", "ProgressBar", "ScrollBar", "Edit",
                                              "ComboBox", "ListBox", "SpinButton", "Panel", "Tabs", "TrackBar",
                                              "MenuBar", "PopupMenu", "ControlBar", "ToolBar", "Grid", "Button",
                                              "SpeedButton", "Header", "StatusBar", "Container", "ToolWindow"}));
}

// One filter under test: the extension used for file names and for --filter, and the line its info
// report must show first.
struct FilterCase {
    std::string extension;
    std::string filterLine;
    bool storesFlags;  // the max layout; the basic one computes them
};

// Compares only the three colour bytes and ignores alpha; each must differ by less than 6. Against
// 0x00FF00FF, 0x00FA00FF is near (red differs by 5), but 0x00F900FF is not (6).
bool Near(std::uint32_t pixel, std::uint32_t colour) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((pixel >> shift) & 0xFFu);
        const int b = static_cast<int>((colour >> shift) & 0xFFu);
        if (a - b >= 6 || b - a >= 6) return false;
    }
    return true;
}

// The info of a skin read back from the basic layout, which stores no bitmap
// flags: the reader sets Transparent where a pixel is (near) magenta or the
// key colour, AlphaBlend where an alpha is neither 0 nor 255.
std::string WithFlagsFromPixels(std::string info, const TSeSkinSource& source) {
    const TteBitmapList& list = source.Bitmaps();
    for (int i = 0; i < list.Count(); ++i) {
        const TteBitmap& b = *list.GetImage(i);
        bool keyed = false;
        bool blended = false;
        // One matching pixel is enough; the flags only ever turn on, so later pixels cannot clear
        // them.
        for (int p = 0; p < b.Width() * b.Height(); ++p) {
            const std::uint32_t pixel = b.Bits()[p];
            keyed = keyed || Near(pixel, 0x00FF00FFu) || Near(pixel, 0x007F007Fu);
            blended = blended || ((pixel >> 24) != 0 && (pixel >> 24) != 0xFFu);
        }
        // Rebuilds the start of the bitmap's line in the report, numbered from 1, e.g. "  2.
        // \"border.bmp\" 12x12 ".
        const std::string head = "  " + std::to_string(i + 1) + ". \"" + b.Name + "\" " + std::to_string(b.Width()) +
                                 "x" + std::to_string(b.Height()) + " ";
        // The leading '\n' makes the match start at a line start. A bitmap the report does not
        // list is left alone.
        const auto at = info.find("\n" + head);
        if (at == std::string::npos) continue;
        const auto end = info.find('\n', at + 1);
        // Replaces the whole line after the newline, keeping its head and putting in the computed
        // flags. If it is the last line with no newline, end is npos and replace runs to the end
        // of the string.
        info.replace(at + 1, end - at - 1,
                     head + "transparent=" + (keyed ? "yes" : "no") + " alphablend=" + (blended ? "yes" : "no"));
    }
    return info;
}

// Every test declared with this fixture runs once for each entry of kFilters.
class SkinToolFilters : public SkinTool, public ::testing::WithParamInterface<FilterCase> {};

const FilterCase kFilters[] = {
    {"uskn", "filter: Uncompressed Skin (TSeSkinFilterUncompressed, .uskn)", false},
    {"kskn", "filter: Compressed Skin (TSeSkinFilterCompressed, .kskn)", false},
    {"xskn", "filter: Ultra Compressed Skin (TSeSkinFilterUltraCompressed, .xskn)", false},
    {"mskn", "filter: Maximum Compressed (TSeSkinFilterMaxCompression, .mskn)", true},
};

// Each instance is named by its extension, e.g. ".../uskn", which also keeps the temporary folder
// names apart.
INSTANTIATE_TEST_SUITE_P(EachFilter, SkinToolFilters, ::testing::ValuesIn(kFilters),
                         [](const auto& param) { return param.param.extension; });

TEST_P(SkinToolFilters, InfoNamesTheFilterAndTheSmallSkin) {
    const ToolRun run = Tool({"info", TinySkin(GetParam().extension)});
    ASSERT_EQ(run.result, 0) << run.err;
    // The small skin is a bare file with no theme item around it, so its report opens with the
    // filter line.
    EXPECT_EQ(Lines(run.out).at(0), GetParam().filterLine);
    EXPECT_TRUE(Has(run.out, "name: \"Tiny\""));
    EXPECT_TRUE(Has(run.out, "bitmaps: 2"));
    EXPECT_TRUE(Has(run.out, "  2. \"glass.PNG\" 2x2 transparent=no alphablend=yes"));
    // The small skin's Form has exactly two children, Top and Client, in that order.
    EXPECT_EQ(ChildrenOf(run.out, "  Form: TSeSkinObject (2 children)"), (std::vector<std::string>{"Top", "Client"}));
}

TEST_P(SkinToolFilters, ConvertRoundTripKeepsTheInfo) {
    // InfoBody drops the container and filter lines, which differ between the Aqua item and the
    // converted file. The rest must match.
    const std::string before = InfoBody(Tool({"info", Aqua()}).out);
    // Layouts that store no flags read them back from the pixels, so their expectation is the Aqua
    // report with its flags recomputed the same way.
    const std::string expected = GetParam().storesFlags ? before : WithFlagsFromPixels(before, *LoadSkin(Aqua()).source);
    const std::string converted = Path("aqua." + GetParam().extension);
    const ToolRun convert = Tool({"convert", Aqua(), converted});
    ASSERT_EQ(convert.result, 0) << convert.err;
    const ToolRun info = Tool({"info", converted});
    ASSERT_EQ(info.result, 0) << info.err;
    EXPECT_EQ(Lines(info.out).at(0), GetParam().filterLine);
    EXPECT_EQ(InfoBody(info.out), expected);
    // And back into the max layout under another extension, by name.
    const ToolRun back = Tool({"convert", converted, Path("aqua.bin"), "--filter", "mskn"});
    ASSERT_EQ(back.result, 0) << back.err;
    // The expectation stays the recomputed one: flags lost on the way through a flagless layout
    // are not restored, and the max layout stores those read back.
    EXPECT_EQ(InfoBody(Tool({"info", Path("aqua.bin")}).out), expected);
    const auto bytes = ReadBytes(Path("aqua.bin"));
    ASSERT_GE(bytes.size(), 9u);
    // The first nine bytes are compared raw, zero byte included, which is why the literal is built
    // with an explicit length.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), std::string("_MCT\0KSLZ", 9));
}

TEST_P(SkinToolFilters, ExtractWritesEveryBitmapOfTheSmallSkin) {
    const ToolRun run = Tool({"extract", TinySkin(GetParam().extension), Path("out")});
    ASSERT_EQ(run.result, 0) << run.err;
    // Each extracted file is named after its bitmap with ".png" added.
    const Picture keyed = ReadPng(Path("out/Top.bmp.png"));
    ASSERT_EQ(keyed.width, 4);
    ASSERT_EQ(keyed.height, 3);
    EXPECT_EQ(keyed.pixels[0], 0u) << "the key colour comes out clear";
    EXPECT_EQ(keyed.pixels[1], 0xFFC0C0C0u);
    const Picture glass = ReadPng(Path("out/glass.PNG.png"));
    ASSERT_EQ(glass.pixels.size(), 4u);
    // glass is 2x2, so index 3 is its bottom-right pixel.
    EXPECT_EQ(glass.pixels[3] >> 24, 0x80u) << "alpha is kept";
}

using SkinToolExtract = SkinTool;

TEST_F(SkinToolExtract, AquaGivesOnePictureForEachBitmapWithItsPixels) {
    const ToolRun run = Tool({"extract", Aqua(), Path("aqua")});
    ASSERT_EQ(run.result, 0) << run.err;
    // The tool prints one line per bitmap, 43 as in the info report.
    EXPECT_EQ(Lines(run.out).size(), 43u);
    std::size_t files = 0;
    // Only .png entries are counted, since the folder can also hold the skin.txt that extract
    // writes.
    for (const auto& entry : std::filesystem::directory_iterator(Path("aqua"))) files += entry.path().extension() == ".png";
    EXPECT_EQ(files, 43u);
    const LoadedSkin skin = LoadSkin(Aqua());
    // Index 1 is the second bitmap, listed in the info as "2. \"border.bmp\"".
    const TteBitmap& border = *skin.source->Bitmaps().GetImage(1);
    const Picture picture = ReadPng(Path("aqua/border.bmp.png"));
    ASSERT_EQ(picture.width, 12);
    ASSERT_EQ(picture.height, 12);
    for (int i = 0; i < 144; ++i) {
        // border.bmp is not keyed, so each extracted pixel is the stored pixel made opaque.
        ASSERT_EQ(picture.pixels[static_cast<std::size_t>(i)], border.Bits()[i] | 0xFF000000u) << i;
    }
    const Picture topbar = ReadPng(Path("aqua/topbar.bmp.png"));
    // topbar.bmp's top row is its key colour, so the whole row comes out fully clear.
    for (int x = 0; x < topbar.width; ++x) ASSERT_EQ(topbar.pixels[static_cast<std::size_t>(x)], 0u) << x;
}

TEST_F(SkinToolExtract, BitmapNamesCannotLeaveTheFolder) {
    TSeSkinSource source;
    // The names use both kinds of separator, a parent reference, and a plain name that clashes
    // with the cleaned form of "a/b.bmp".
    for (const char* name : {"..\\..\\evil.bmp", "a/b.bmp", "a_b.bmp", ".."}) {
        auto b = std::make_unique<TteBitmap>();
        b->Name = name;
        b->SetSize(1, 1);
        source.Bitmaps().Add(std::move(b));
    }
    auto form = std::make_unique<TSeSkinObject>(nullptr);
    form->SetName("Form");
    source.Add(std::move(form));
    ASSERT_TRUE(SaveSkinSourceToFile(source, Path("names.uskn")));
    const ToolRun run = Tool({"extract", Path("names.uskn"), Path("out")});
    ASSERT_EQ(run.result, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path("out"))) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Separators become '_', ".." is prefixed with '_', the two names that both clean to "a_b.bmp"
    // are told apart by a "~2" suffix, and skin.txt is written beside them.
    EXPECT_EQ(names, (std::vector<std::string>{".._.._evil.bmp.png", "_...png", "a_b.bmp.png", "a_b.bmp~2.png", "skin.txt"}));
    // "..\\..\\" must not have reached the folder above out.
    EXPECT_FALSE(std::filesystem::exists(Path("evil.bmp.png")));
}

// Input errors: one line on stderr naming the file, result 1.
struct ErrorCase {
    std::string name;
    // Builds the input file's bytes from the stored Aqua item.
    std::vector<std::uint8_t> (*bytes)(const std::vector<std::uint8_t>& aqua);
    // Builds the command line from the written file and the test's folder.
    std::vector<std::string> (*args)(const std::string& file, const std::string& dir);
    std::string expected;  // the message after the file's name
};

// Info needs no output folder, so the second parameter goes unused.
std::vector<std::string> InfoArgs(const std::string& file, const std::string&) { return {"info", file}; }

const ErrorCase kErrors[] = {
    {"TruncatedItem", [](const std::vector<std::uint8_t>& a) { return std::vector<std::uint8_t>(a.begin(), a.begin() + 30000); },
     InfoArgs, "theme item shorter than its envelope says (truncated?)"},
    {"TruncatedSkin",
     [](const std::vector<std::uint8_t>& a) { return std::vector<std::uint8_t>(a.begin() + 17, a.begin() + 30000); },
     InfoArgs, "Stream read error"},
    {"WrongSignature",
     [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>{'_', 'Q', 'C', 'T', 0, 1, 2, 3}; },
     InfoArgs, "not a skin: no filter signature and no skin file extension"},
    {"DamagedStream",
     [](const std::vector<std::uint8_t>& a) {
         auto b = std::vector<std::uint8_t>(a.begin() + 17, a.end());
         // Flips bits in bytes 40 to 199 only, leaving the start of the data as it was.
         for (std::size_t i = 40; i < 200; ++i) b[i] ^= 0x5A;
         return b;
     },
     InfoArgs, "error"},  // the zlib stream's own message
    {"UnknownObjectPath", [](const std::vector<std::uint8_t>& a) { return a; },
     [](const std::string& file, const std::string& dir) -> std::vector<std::string> {
         // The input is the unchanged Aqua item, so only the object path can fail; a backslash
         // separates parent and child.
         return {"render", file, "Button\\Nothing", "75x25", dir + "/out.png"};
     },
     "the skin has no object \"Button\\Nothing\""},
    {"EmptyFile", [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>{}; }, InfoArgs,
     "not a skin: no filter signature and no skin file extension"},
};

class SkinToolErrors : public SkinTool, public ::testing::WithParamInterface<ErrorCase> {};

INSTANTIATE_TEST_SUITE_P(Input, SkinToolErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& param) { return param.param.name; });

TEST_P(SkinToolErrors, GiveOneLineAndResultOne) {
    const std::string file = Path("input.bin");
    // Each case starts from the Aqua item's bytes, read afresh.
    WriteBytes(file, GetParam().bytes(ReadBytes(Aqua())));
    // Path("") is the test folder itself; UnknownObjectPath appends "/out.png" to it.
    const ToolRun run = Tool(GetParam().args(file, Path("")));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.out, "");
    // ASSERT on exactly one newline, so the exact comparison below only runs on a single-line
    // message.
    ASSERT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The message is "skin-tool: ", the file as given, ": ", then the case's text.
    EXPECT_EQ(run.err, "skin-tool: " + file + ": " + GetParam().expected + "\n");
}

using SkinToolUsage = SkinTool;

// Each bad command line gives result 1, its own message as the first line and the usage as the
// second.
TEST_F(SkinToolUsage, MistakesInTheCommandLineGiveALineAndTheUsage) {
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{}, "skin-tool: no command"},
        {{"draw", "x"}, "skin-tool: unknown command draw"},
        {{"info"}, "skin-tool: info takes 1 arguments"},
        {{"render", "a", "Form", "385by250", "o.png"}, "skin-tool: size 385by250 is not WIDTHxHEIGHT (1 to 16384 each)"},
        {{"render", "a", "Form", "0x250", "o.png"}, "skin-tool: size 0x250 is not WIDTHxHEIGHT (1 to 16384 each)"},
        {{"render", "a", "Form", "10x10", "o.png", "--state", "glowing"},
         "skin-tool: unknown state glowing (normal, hot, pressed, focused, disabled, maximized, minimized, rollup)"},
        {{"render", "a", "Form", "10x10", "o.png", "--state"}, "skin-tool: --state needs a value"},
        {{"convert", "a", "b.skin"}, "skin-tool: cannot tell the filter from b.skin; give --filter"},
        {{"convert", "a", "b.mskn", "--filter", "zip"}, "skin-tool: unknown filter zip"},
        {{"extract", "a", "b", "--fast"}, "skin-tool: unknown option --fast"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.result, 1);
        const auto lines = Lines(run.err);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.line);
        // rfind at position 0 returning 0 checks that the line starts with the usage text.
        EXPECT_EQ(lines[1].rfind("usage: skin-tool info FILE", 0), 0u);
    }
    // --help is not a mistake and succeeds.
    EXPECT_EQ(Tool({"--help"}).result, 0);
}

TEST_F(SkinToolUsage, VersionIsTheReleases) {
    const ToolRun run = Tool({"--version"});
    EXPECT_EQ(run.result, 0);
    // The version line is the program name and kOrvaVersion on stdout.
    EXPECT_EQ(run.out, std::string("skin-tool ") + kOrvaVersion + "\n");
}

TEST_F(SkinToolUsage, MissingFileIsAnInputError) {
    const ToolRun run = Tool({"info", Path("none.mskn")});
    EXPECT_EQ(run.result, 1);
    // A missing file is an input error: one line naming the file and no usage after it.
    EXPECT_EQ(run.err, "skin-tool: " + Path("none.mskn") + ": cannot open the file\n");
}

}  // namespace
}  // namespace orva::skintool::test
