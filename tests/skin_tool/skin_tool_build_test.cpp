// The skin tool's build command: a folder that extract wrote builds back
// into the skin it came from in every filter, an author's edits reach the
// skin, a faulty folder is named with what is wrong, and chosen bitmaps go
// into the max layout run-length encoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bitmap/te_utils.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "skin/zlib_stream.h"
#include "tests/skin/skin_compare.h"
#include "tests/skin_tool/skin_tool_fixture.h"
#include "toolkit/core/memory_stream.h"
#include "tools/skin-tool/png_file.h"
#include "tools/skin-tool/skin_input.h"
#include "tools/skin-tool/skin_render.h"

namespace orva::skintool::test {
namespace {

std::string Aqua() { return ORVA_AQUA_THEME_ITEM; }
std::string Graphite() { return ORVA_GRAPHITE_FILE; }

std::string ReadText(const std::string& path) {
    // Bytes become chars one for one, with no text decoding.
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Replaces the first from in the file; the test fails when it is not there.
void Edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadText(path);
    const auto at = text.find(from);
    // An ASSERT in a void helper returns only from Edit. The test is marked failed but carries on
    // with the file unchanged.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << path;
    text.replace(at, from.size(), to);
    WriteText(path, text);
}

struct RoundTripCase {
    std::string name;
    std::string (*skin)();
    std::string extension;
    bool sameAsLoaded;  // false: the basic layout computes flags the skin stored otherwise
};

// Aqua keeps the loaded-skin comparison only for mskn; every Graphite case checks it.
const RoundTripCase kRoundTrips[] = {
    {"AquaUskn", &Aqua, "uskn", false},   {"AquaKskn", &Aqua, "kskn", false},
    {"AquaXskn", &Aqua, "xskn", false},   {"AquaMskn", &Aqua, "mskn", true},
    {"GraphiteUskn", &Graphite, "uskn", true},      {"GraphiteKskn", &Graphite, "kskn", true},
    {"GraphiteXskn", &Graphite, "xskn", true},      {"GraphiteMskn", &Graphite, "mskn", true},
};

class SkinToolRoundTrip : public SkinTool, public ::testing::WithParamInterface<RoundTripCase> {};

INSTANTIATE_TEST_SUITE_P(EachSkinAndFilter, SkinToolRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& param) { return param.param.name; });

TEST_P(SkinToolRoundTrip, ExtractThenBuildGivesTheSkinAConvertGives) {
    const std::string skin = GetParam().skin();
    const std::string ext = GetParam().extension;
    // extract writes the folder with skin.txt as its manifest, and build must read it back with
    // nothing on stderr.
    const ToolRun extract = Tool({"extract", skin, Path("folder")});
    ASSERT_EQ(extract.result, 0) << extract.err;
    ASSERT_TRUE(std::filesystem::exists(Path("folder/skin.txt")));
    const ToolRun build = Tool({"build", Path("folder"), Path("built." + ext)});
    ASSERT_EQ(build.result, 0) << build.err;
    EXPECT_EQ(build.err, "");
    ASSERT_EQ(Tool({"convert", skin, Path("converted." + ext)}).result, 0);
    // The built file must equal, byte for byte, what convert writes from the original skin in the
    // same filter.
    EXPECT_EQ(ReadBytes(Path("built." + ext)), ReadBytes(Path("converted." + ext)));
    // Where the filter keeps every field, the two loaded skins must also be the same.
    if (GetParam().sameAsLoaded) {
        LoadedSkin original = LoadSkin(skin);
        LoadedSkin built = LoadSkin(Path("built." + ext));
        EXPECT_TRUE(SameSkin(*original.source, *built.source));
    }
}

TEST_F(SkinTool, BuildingGraphitesFolderInItsOwnFilterGivesTheShippedFileByteForByte) {
    ASSERT_EQ(Tool({"extract", Graphite(), Path("graphite")}).result, 0);
    // Here the build must match the source file itself, not only convert's output.
    ASSERT_EQ(Tool({"build", Path("graphite"), Path("Graphite.xskn")}).result, 0);
    EXPECT_EQ(ReadBytes(Path("Graphite.xskn")), ReadBytes(Graphite()));
}

// A bitmap that is neither transparent nor alpha-blended but whose pixels
// are not all opaque: a picture showing it would lose their alpha.
TEST_F(SkinTool, PixelsAPictureCannotShowAreKeptAsStored) {
    TSeSkinSource source;
    auto odd = std::make_unique<TteBitmap>();
    odd->Name = "odd.bmp";
    odd->SetSize(2, 1);
    // Alpha 0x00 next to 0xFF, with neither Transparent nor AlphaBlend set.
    odd->Bits()[0] = 0x00102030;
    odd->Bits()[1] = 0xFF405060;
    source.Bitmaps().Add(std::move(odd));
    auto form = std::make_unique<TSeSkinObject>(nullptr);
    form->SetName("Form");
    source.Add(std::move(form));
    ASSERT_TRUE(SaveSkinSourceToFile(source, Path("odd.mskn")));

    ASSERT_EQ(Tool({"extract", Path("odd.mskn"), Path("odd")}).result, 0);
    // extract marks the pixels as stored, and the picture keeps both alpha values unchanged.
    EXPECT_NE(ReadText(Path("odd/skin.txt")).find("Pixels = Stored"), std::string::npos);
    EXPECT_EQ(ReadPng(Path("odd/odd.bmp.png")).pixels, (std::vector<std::uint32_t>{0x00102030, 0xFF405060}));
    ASSERT_EQ(Tool({"build", Path("odd"), Path("back.mskn")}).result, 0);
    LoadedSkin back = LoadSkin(Path("back.mskn"));
    LoadedSkin original = LoadSkin(Path("odd.mskn"));
    // Loading both files shows that the alpha survived the build.
    EXPECT_TRUE(SameSkin(*original.source, *back.source));
}

TEST_F(SkinTool, AnAuthorsEditsReachTheBuiltSkin) {
    ASSERT_EQ(Tool({"extract", TinySkin("mskn"), Path("tiny")}).result, 0);
    Edit(Path("tiny/skin.txt"), "SkinName = 'Tiny'", "SkinName = 'Edited'");
    Picture top = ReadPng(Path("tiny/Top.bmp.png"));
    // This pixel must come back as the value MakeTinySkin put at pixel (0,0), not as 0.
    top.pixels[1] = 0;            // cleared: the key colour of a transparent bitmap
    top.pixels[2] = 0xFF112233u;  // painted
    WritePng(Path("tiny/Top.bmp.png"), top);
    ASSERT_EQ(Tool({"build", Path("tiny"), Path("edited.uskn")}).result, 0);
    const LoadedSkin edited = LoadSkin(Path("edited.uskn"));
    EXPECT_EQ(edited.source->SkinName, "Edited");
    // Image 0 is Top.bmp because it is the first bitmap MakeTinySkin adds; the name is asserted
    // before the pixels are read.
    const TteBitmap& bitmap = *edited.source->Bitmaps().GetImage(0);
    ASSERT_EQ(bitmap.Name, "Top.bmp");
    EXPECT_EQ(bitmap.Bits()[1], 0x007F007Fu);
    EXPECT_EQ(bitmap.Bits()[2], 0xFF112233u);
}

// A faulty folder: one line naming the file at fault and what is wrong.
struct FolderFault {
    std::string name;
    std::string file;  // in the folder; edited or, with no from, removed
    std::string from;
    std::string to;
    std::string faultyFile;  // the file the message names
    std::string expected;
};

// Each from string must match text that extract writes for the tiny skin, or Edit fails the test.
// Item numbers in the messages count from 1, since Bitmaps item 1 is Top.bmp. BadTextForm's line
// number depends on the manifest's layout.
const FolderFault kFolderFaults[] = {
    {"NoManifest", "skin.txt", "", "", "skin.txt", "cannot open the file"},
    {"MissingPicture", "Top.bmp.png", "", "", "Top.bmp.png", "cannot open the file"},
    {"NotAPicture", "Top.bmp.png", "\x89PNG", "GIF8", "Top.bmp.png", "not a PNG file"},
    {"DamagedPicture", "Top.bmp.png", "IDAT", "IDAX", "Top.bmp.png", "the CRC of its IDAX chunk is wrong"},
    {"BadTextForm", "skin.txt", "Bitmaps = <", "Bitmaps = <<", "skin.txt", "Line 7: \"item\" or \">\" expected, found \"<\""},
    {"UnknownHeader", "skin.txt", "  SkinVersion", "  Colour = 1\n  SkinVersion", "skin.txt", "unknown property Colour"},
    {"TableKeyMisspelt", "skin.txt", "'CaptionInactive'", "'CaptionInactiv'", "skin.txt",
     "Colors item 2 is 'CaptionInactiv' where 'CaptionInactive' belongs"},
    {"PictureOutsideTheFolder", "skin.txt", "FileName = 'Top.bmp.png'", "FileName = '..\\Top.bmp.png'", "skin.txt",
     "Bitmaps item 1 FileName '..\\Top.bmp.png' is not a file name within the folder"},
    {"UnknownClass", "skin.txt", "object Form: TSeSkinObject", "object Form: TSeNoSuchObject", "skin.txt",
     "Skin object class \"TSeNoSuchObject\" is not registered"},
    {"UnknownObjectProperty", "skin.txt", "Kind = skForm", "Kindness = skForm", "skin.txt",
     "Skin object of class \"TSeSkinObject\": Error reading .Kindness: Property Kindness does not exist"},
};

class SkinToolFolderFaults : public SkinTool, public ::testing::WithParamInterface<FolderFault> {};

INSTANTIATE_TEST_SUITE_P(Build, SkinToolFolderFaults, ::testing::ValuesIn(kFolderFaults),
                         [](const auto& param) { return param.param.name; });

TEST_P(SkinToolFolderFaults, NameTheFileAndWhatIsWrong) {
    // A fresh folder for each case, so each build sees exactly one fault.
    ASSERT_EQ(Tool({"extract", TinySkin("mskn"), Path("tiny")}).result, 0);
    const FolderFault& fault = GetParam();
    const std::string file = Path("tiny/" + fault.file);
    if (fault.from.empty()) std::filesystem::remove(file);
    else Edit(file, fault.from, fault.to);
    const ToolRun run = Tool({"build", Path("tiny"), Path("out.mskn")});
    EXPECT_EQ(run.result, 1);
    // The expected path is joined with std::filesystem, so its separator is the one this platform
    // uses.
    const std::string faulty = (std::filesystem::path(Path("tiny")) / fault.faultyFile).string();
    // All of stderr must be that single line, and no output file may be left behind.
    EXPECT_EQ(run.err, "skin-tool: " + faulty + ": " + fault.expected + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.mskn")));
}

// The bitmap-file records of a max-layout skin: each bitmap's name and the
// compression field of its file (0 plain, 1 RLE8, 2 RLE4); none when the
// skin stores its bitmaps as surfaces.
std::vector<std::pair<std::string, std::uint32_t>> BitmapFileCompressions(const std::string& path) {
    const auto file = ReadBytes(path);
    // The first 9 bytes are skipped and the rest is inflated with a 64 MiB limit. After five
    // strings, one int32 either has bits of 0x000F0000 set, for surfaces, or gives the count of
    // the bitmap-file records that follow.
    TMemoryStream framed(std::vector<std::uint8_t>(file.begin() + 9, file.end()));
    TMemoryStream content(InflateAll(framed, 64u << 20));
    for (int i = 0; i < 5; ++i) ReadString(content);
    const auto word = static_cast<std::uint32_t>(ReadInt32(content));
    std::vector<std::pair<std::string, std::uint32_t>> records;
    if ((word & 0x000F0000u) != 0) return records;
    for (std::uint32_t i = 0; i < word; ++i) {
        const std::string name = ReadString(content);
        std::vector<std::uint8_t> bmp(static_cast<std::size_t>(ReadInt32(content)));
        ReadBuffer(content, bmp.data(), bmp.size());
        // Each record is a name followed by a length-prefixed bitmap file. The compression field
        // is read little-endian from bytes 30 to 33, and at throws if the file is shorter than 34
        // bytes.
        records.emplace_back(name, std::uint32_t{bmp.at(30)} | std::uint32_t{bmp.at(31)} << 8 |
                                       std::uint32_t{bmp.at(32)} << 16 | std::uint32_t{bmp.at(33)} << 24);
    }
    return records;
}

TEST_F(SkinTool, GraphiteWithRunLengthBitmapsLoadsAndDrawsAsTheShippedOne) {
    ASSERT_EQ(Tool({"extract", Graphite(), Path("graphite")}).result, 0);
    // caption.bmp goes in as RLE8 and edges.bmp as RLE4; every other bitmap stays plain.
    const ToolRun build = Tool({"build", Path("graphite"), Path("rle.mskn"), "--rle8", "caption.bmp", "--rle4", "edges.bmp"});
    ASSERT_EQ(build.result, 0) << build.err;

    const auto records = BitmapFileCompressions(Path("rle.mskn"));
    // All 34 of Graphite's bitmaps are stored as bitmap files in this layout.
    ASSERT_EQ(records.size(), 34u);
    for (const auto& [name, compression] : records) {
        EXPECT_EQ(compression, name == "caption.bmp" ? 1u : name == "edges.bmp" ? 2u : 0u) << name;
    }

    LoadedSkin shipped = LoadSkin(Graphite());
    LoadedSkin rle = LoadSkin(Path("rle.mskn"));
    // Run-length storage must change neither the loaded skin nor any drawn pixel.
    EXPECT_TRUE(SameSkin(*shipped.source, *rle.source));
    // Every top-level object drawn at its own size, active and inactive.
    for (int i = 0; i < shipped.source->GetCount(); ++i) {
        const TSeSkinObject& object = *shipped.source->GetObject(i);
        for (const bool active : {true, false}) {
            // Width and height are raised to at least 8, so an object of size 0 still draws
            // something to compare.
            RenderRequest request{object.Name(), std::max(object.Width(), 8), std::max(object.Height(), 8), ssNormal, active};
            EXPECT_EQ(RenderObject(*shipped.source, request).pixels, RenderObject(*rle.source, request).pixels)
                << object.Name() << (active ? " active" : " inactive");
        }
    }
}

TEST_F(SkinTool, RunLengthChoicesThatCannotBeKeptAreRefused) {
    ASSERT_EQ(Tool({"extract", Graphite(), Path("graphite")}).result, 0);
    // RLE4 refuses a bitmap with more than 16 colours, RLE8 refuses one whose pixel alpha would
    // not read back, and an option naming no bitmap in the skin also fails; in each case no output
    // file is left.
    const struct {
        std::vector<std::string> options;
        std::string line;
    } cases[] = {
        {{"--rle4", "caption.bmp"},
         "skin-tool: OUT: Bitmap \"caption.bmp\" cannot be stored in a bitmap file as RLE4: more than 16 colours for RLE4"},
        {{"--rle8", "button.png"},
         "skin-tool: OUT: Bitmap \"button.png\" cannot be stored in a bitmap file as RLE8: the pixel at 0,0 0x065C6068 "
         "would read back as 0xFF5C6068"},
        {{"--rle8", "nothing.bmp"}, "skin-tool: the skin has no bitmap \"nothing.bmp\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"build", Path("graphite"), Path("out.mskn")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.result, 1);
        std::string expected = c.line;
        // The text OUT in an expected line is replaced with the output path, which the tool names
        // in its message.
        if (const auto at = expected.find("OUT"); at != std::string::npos) expected.replace(at, 3, Path("out.mskn"));
        // Only the first line of stderr is compared, so anything the tool prints after it does not
        // matter.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected);
        EXPECT_FALSE(std::filesystem::exists(Path("out.mskn")));
    }
    // In a basic layout such as xskn the options are refused outright; only the message is checked
    // here.
    const ToolRun basic = Tool({"build", Path("graphite"), Path("out.xskn"), "--rle8", "caption.bmp"});
    EXPECT_EQ(basic.err.substr(0, basic.err.find('\n')), "skin-tool: --rle8 and --rle4 need the max layout (--filter mskn)");
}

}  // namespace
}  // namespace orva::skintool::test
