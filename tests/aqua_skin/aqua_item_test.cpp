// The stored "Aqua" theme item, byte by byte where the skin's readers rely
// on its layout, and loaded back through the skin library's own readers.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "skin/skin_filter.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "theme/tables_ids.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/aqua_art.h"
#include "tools/aqua-skin/aqua_item.h"
#include "tools/aqua-skin/theme_item.h"

namespace orva::aqua {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Built once and shared by every test in this program.
const Bytes& Item() {
    static const Bytes item = MakeAquaThemeItem();
    return item;
}

// Inflates with raw zlib, apart from the skin's own streams; a failed init, or an end other than
// Z_STREAM_END, fails the test through EXPECT. When unused is given, it receives the count of
// input bytes left after the stream's end.
Bytes Inflate(std::span<const std::uint8_t> zlibStream, std::size_t* unused = nullptr) {
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = const_cast<Bytef*>(zlibStream.data());
    z.avail_in = static_cast<uInt>(zlibStream.size());
    Bytes out;
    int status = Z_OK;
    // Any status other than Z_OK, whether the end or an error, stops the loop after that call's
    // output has been kept.
    while (status == Z_OK) {
        std::uint8_t chunk[65536];
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    }
    EXPECT_EQ(status, Z_STREAM_END);
    if (unused != nullptr) *unused = z.avail_in;
    inflateEnd(&z);
    return out;
}

// The skin content inside the item.
const Bytes& Content() {
    static const Bytes content = [] {
        const auto item = ReadThemeItem(Item());
        // Skips the 9 bytes in front of the zlib data, the "_MCT", zero and "KSLZ" prefix that the
        // envelope test checks.
        return Inflate(std::span(item->theme).subspan(9));
    }();
    return content;
}

// Reads the content's little-endian fields in order.
class Cursor {
public:
    explicit Cursor(const Bytes& b) : b_(b) {}
    // Little-endian: the bytes 01 02 03 04 read as 0x04030201.
    std::uint32_t u32() {
        need(4);
        const std::uint32_t v = std::uint32_t{b_[at_]} | std::uint32_t{b_[at_ + 1]} << 8 |
                                std::uint32_t{b_[at_ + 2]} << 16 | std::uint32_t{b_[at_ + 3]} << 24;
        at_ += 4;
        return v;
    }
    std::uint8_t u8() {
        need(1);
        return b_[at_++];
    }
    // A string is stored as a 32-bit length followed by that many bytes, with no terminator.
    std::string text() {
        const std::size_t n = u32();
        need(n);
        std::string s(b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return s;
    }
    // Returns the start of the skipped bytes so the caller can inspect them.
    const std::uint8_t* skip(std::size_t n) {
        need(n);
        at_ += n;
        return b_.data() + at_ - n;
    }
    std::size_t at() const { return at_; }

private:
    void need(std::size_t n) const {
        // Written as a subtraction, so a huge n cannot wrap at_ + n; at_ never passes the size, so
        // the subtraction cannot wrap either.
        if (b_.size() - at_ < n) throw std::runtime_error("content ends early at " + std::to_string(at_));
    }
    const Bytes& b_;
    std::size_t at_ = 0;
};

TEST(AquaItem, EnvelopeFilterAndZlibStream) {
    const Bytes& item = Item();
    ASSERT_GT(item.size(), 40u);
    EXPECT_EQ(Bytes(item.begin(), item.begin() + 9), (Bytes{2, 4, 0, 0, 0, 'A', 'q', 'u', 'a'}));
    // Bytes 9 to 12 give the size of everything after byte 16; for example, a 1,000-byte item
    // gives 983.
    const std::uint32_t count = item[9] | item[10] << 8 | item[11] << 16 | static_cast<std::uint32_t>(item[12]) << 24;
    EXPECT_EQ(count, item.size() - 17);
    EXPECT_EQ(Bytes(item.begin() + 13, item.begin() + 17), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Bytes(item.begin() + 17, item.begin() + 26), (Bytes{'_', 'M', 'C', 'T', 0, 'K', 'S', 'L', 'Z'}));
    // 0x78 is the zlib header byte for a 32K deflate window.
    EXPECT_EQ(item[26], 0x78);
    EXPECT_EQ(item[27], 0x9C);  // the default level
    // Starts at 1 so that the check below also fails if Inflate never writes to it.
    std::size_t unused = 1;
    Inflate(std::span(item).subspan(26), &unused);
    EXPECT_EQ(unused, 0u) << "the zlib stream must end exactly at the end of the item";
}

// Header, 43 bitmaps with their flag bytes, 23 object records, then the
// three tables, and nothing after the last font.
TEST(AquaItem, ContentLayout) {
    Cursor c(Content());
    EXPECT_EQ(c.text(), "Aqua");
    EXPECT_EQ(c.text(), "4.0");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.text(), "");
    // 27 bytes: "Aqua" is 4 + 4, "4.0" is 4 + 3, and three empty strings take 4 each.
    EXPECT_EQ(c.at(), 0x1Bu);
    EXPECT_EQ(c.u32(), 0x00FFF02Bu);

    const std::vector<AquaBitmap> art = DrawAquaBitmaps();
    for (std::size_t i = 0; i < art.size(); ++i) {
        EXPECT_EQ(c.text(), art[i].name);
        const auto w = c.u32(), h = c.u32();
        EXPECT_EQ(w, static_cast<std::uint32_t>(art[i].width));
        EXPECT_EQ(h, static_cast<std::uint32_t>(art[i].height));
        // w × h pixels of 4 bytes each, compared as 32-bit values in the machine's byte order.
        const std::uint8_t* pixels = c.skip(std::size_t{w} * h * 4);
        EXPECT_TRUE(std::equal(art[i].pixels.begin(), art[i].pixels.end(), reinterpret_cast<const std::uint32_t*>(pixels)))
            << art[i].name;
        if (i == 0) {
            for (std::uint32_t x = 0; x < w; ++x) ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(pixels)[x], 0x007F007Fu);
            // Traced: 31 after the count, plus 14 for the name, 8 for the size and 357 × 24 × 4 =
            // 34,272 pixel bytes, gives 34,325 = 0x8615.
            EXPECT_EQ(c.at(), 0x8615u);  // the flags of "topbar.bmp"
        }
        EXPECT_EQ(c.u8(), art[i].transparent ? 1 : 0) << art[i].name;
        EXPECT_EQ(c.u8(), art[i].alphaBlend ? 1 : 0) << art[i].name;
    }

    EXPECT_EQ(c.u32(), 0x00FF0017u);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(c.text(), "TSeSkinObject");
        const std::uint32_t size = c.u32();
        const std::uint8_t* stream = c.skip(size);
        EXPECT_EQ(std::string(stream, stream + 4), "TPF0");
    }

    EXPECT_EQ(c.u8(), 21);
    for (const std::string_view key : kThemeColorKeys) {
        EXPECT_EQ(c.text(), key);
        EXPECT_EQ(c.text(), ":");
        c.text();
    }
    // Unlike the other two tables, this one's count is a 32-bit value rather than a single byte.
    EXPECT_EQ(c.u32(), 26u);
    for (int i = 0; i < 26; ++i) {
        c.text();
        EXPECT_EQ(c.text(), ":");
        c.text();
    }
    EXPECT_EQ(c.u8(), 65);
    std::map<std::string, std::string, std::less<>> fonts;
    for (const std::string_view key : kThemeFontKeys) {
        EXPECT_EQ(c.text(), key);
        EXPECT_EQ(c.text(), ":");
        fonts[std::string(key)] = c.text();
    }
    EXPECT_EQ(fonts["CaptionTextNormal"], "Tahoma,9,1,0,0,0");
    EXPECT_EQ(fonts["CaptionTextInactive"], "Tahoma,9,1,128,128,128");
    EXPECT_EQ(fonts["ButtonTextNormal"], "Tahoma,8,1,0,0,0");
    EXPECT_EQ(fonts["ButtonTextDisabled"], "Tahoma,8,1,128,128,128");
    EXPECT_EQ(fonts["PopupMenuItemTextSelected"], "Tahoma,8,1,255,255,255");
    // Comparing the cursor with the size shows the reader used up every byte.
    EXPECT_EQ(c.at(), Content().size()) << "nothing follows the last font";
}

TSeSkinSource& Loaded() {
    static TSeSkinSource source;
    // The static bool runs the load on the first call only, so every test reads the same loaded
    // source.
    static const bool loaded = [] {
        TMemoryStream theme(ReadThemeItem(Item())->theme);
        LoadSkinSourceFromStream(source, theme);
        return true;
    }();
    (void)loaded;
    return source;
}

TEST(AquaItem, LoadsThroughTheSkinReaders) {
    TSeSkinSource& s = Loaded();
    EXPECT_EQ(s.SkinName, "Aqua");
    EXPECT_EQ(s.SkinVersion, "4.0");
    ASSERT_EQ(s.Bitmaps().Count(), 43);
    EXPECT_TRUE(s.Bitmaps().GetBitmapByName("topbar.bmp")->Transparent);
    EXPECT_TRUE(s.Bitmaps().GetBitmapByName("BOTON.png")->AlphaBlend);
    EXPECT_EQ(s.Bitmaps().GetBitmapByName("BOTON.png")->Height(), 115);
    ASSERT_EQ(s.GetCount(), 23);
    EXPECT_EQ(s.GetForm(), s.GetObject(0));
    EXPECT_EQ(s.GetForm()->Kind, skForm);
    EXPECT_EQ(s.GetForm()->Count(), 5);
    EXPECT_NE(s.GetObjectByName("ProgressBar\\BarHorz"), nullptr);
    EXPECT_EQ(s.GetObjectByName("ProgressBar\\Bar"), nullptr);
    // Passes only if the load unmasked the object after reading it.
    EXPECT_FALSE(s.GetObjectByName("Form\\Client")->Masked);
    EXPECT_EQ(s.Colors().GetColor(ktcWindow), TColor(0x00E8E8E8));
    EXPECT_EQ(s.Colors().GetColor(ktcEditSelection), TColor(0x00FFD5B5));
    EXPECT_EQ(s.SysColors().Entry(10), TColor(0x80000002));
    EXPECT_EQ(s.Fonts().GetFont(ktfCaptionTextNormal).Name(), L"Tahoma");
    EXPECT_EQ(s.Fonts().GetFont(ktfCaptionTextNormal).Size(), 9);
}

// Saved again in the max layout, the loaded skin gives the same content.
TEST(AquaItem, RoundTripsInTheMaxLayout) {
    const Bytes again = SaveMaxCompressed(Loaded());
    // Compared inflated, after the same 9-byte prefix, so a different compression level does not
    // count as a difference.
    EXPECT_EQ(Inflate(std::span(again).subspan(9)), Content());
}

TEST(AquaItem, SameBytesEveryTime) { EXPECT_EQ(MakeAquaThemeItem(), Item()); }

// The copy kept in resources/ holds what the generator makes now. Compared
// inflated, so that another zlib release compressing a little differently
// does not count as a change of the skin.
TEST(AquaItem, StoredCopyIsCurrent) {
    // The path comes from the ORVA_AQUA_THEME_ITEM macro.
    std::ifstream file(ORVA_AQUA_THEME_ITEM, std::ios::binary);
    ASSERT_TRUE(file) << ORVA_AQUA_THEME_ITEM;
    const Bytes onDisk{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto stored = ReadThemeItem(onDisk);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, "Aqua");
    ASSERT_GT(stored->theme.size(), 9u);
    // The 9 bytes in front of the zlib data must match those of the freshly generated item.
    EXPECT_EQ(Bytes(stored->theme.begin(), stored->theme.begin() + 9), Bytes(Item().begin() + 17, Item().begin() + 26));
    EXPECT_TRUE(Inflate(std::span(stored->theme).subspan(9)) == Content())
        << "resources/aqua.theme is out of date: rebuild it with the aqua-theme-item target";
}

}  // namespace
}  // namespace orva::aqua
