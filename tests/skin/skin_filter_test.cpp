// The skin filters: signatures, extensions, the dialog filter, and whole
// skins written and read back through each of them.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "skin/skin_content.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/tiny_skin.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the first n bytes, or every byte when there are fewer. The min keeps the end iterator from
// passing the end of the vector.
Bytes Prefix(const Bytes& bytes, std::size_t n) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, bytes.size())));
}

// Copies the view's bytes as they are. Strings built with an explicit length, such as "_UCT\0"
// with 5, keep their zero byte.
Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Restores the default filter a test changes.
class SkinFilters : public ::testing::Test {
 protected:
  // Tests change the process-wide default filter, so every test puts the compressed filter back.
  // That is the default the registry test expects to find.
  void TearDown() override { SetDefaultSkinFilter(TSeSkinFilterCompressed::Class()); }
};

// One row per standard filter, in registration order. sign is the 5-byte signature that opens a
// saved file. second is the byte that follows 0x78 in a compressed frame.
struct FilterCase {
  const TSeSkinFilterClass* filter;
  std::string sign;      // with its zero byte
  std::string extension;
  std::string name;
  std::string second;    // second zlib header byte, empty when uncompressed
};

const std::vector<FilterCase>& StandardFilters() {
  static const std::vector<FilterCase> cases = {
      {&TSeSkinFilterUncompressed::Class(), std::string("_UCT\0", 5), "uskn", "Uncompressed Skin", ""},
      {&TSeSkinFilterCompressed::Class(), std::string("_DCT\0", 5), "kskn", "Compressed Skin", "\x01"},
      {&TSeSkinFilterUltraCompressed::Class(), std::string("_TCT\0", 5), "xskn", "Ultra Compressed Skin", "\x9C"},
      {&TSeSkinFilterMaxCompression::Class(), std::string("_MCT\0", 5), "mskn", "Maximum Compressed", "\x9C"},
  };
  return cases;
}

// The dialog filter joins "Name (*.ext)|*.ext" for each filter with '|', in registration order.
// Each signature is read from a new instance's Sign field.
TEST_F(SkinFilters, RegistryHoldsTheFourInOrderWithTheirNames) {
  const auto& registered = RegisteredSkinFilters();
  ASSERT_EQ(registered.size(), 4u);
  for (std::size_t i = 0; i < registered.size(); ++i) {
    const FilterCase& c = StandardFilters()[i];
    EXPECT_EQ(registered[i], c.filter);
    EXPECT_EQ(c.filter->GetFileExtension(), c.extension);
    EXPECT_EQ(c.filter->GetFilterName(), c.name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.filter->Create()->Sign.data()), 5), c.sign);
  }
  EXPECT_EQ(&DefaultSkinFilter(), &TSeSkinFilterCompressed::Class());
  EXPECT_EQ(GetDialogFilter3(),
            "Uncompressed Skin (*.uskn)|*.uskn|Compressed Skin (*.kskn)|*.kskn|Ultra Compressed Skin "
            "(*.xskn)|*.xskn|Maximum Compressed (*.mskn)|*.mskn");
}

// With every filter unregistered, the dialog filter is empty and no signature matches. Registering
// the saved classes again in the same order restores the same list.
TEST_F(SkinFilters, DialogFilterOfAnEmptyRegistryIsEmpty) {
  const std::vector<const TSeSkinFilterClass*> saved = RegisteredSkinFilters();
  for (const TSeSkinFilterClass* f : saved) UnregisterSkinFilter(*f);
  EXPECT_EQ(GetDialogFilter3(), "");
  MemoryStream s(Text(std::string("_UCT\0", 5)));
  EXPECT_EQ(GetThemeFilterBySign(s), nullptr);
  for (const TSeSkinFilterClass* f : saved) RegisterSkinFilter(*f);
  EXPECT_EQ(RegisteredSkinFilters(), saved);
}

// Each case sits after two bytes of padding, with the position set to 2. Lookup must start at the
// current position and leave it there. The case with 0x01 in place of the zero byte fails, which
// shows all five bytes are compared.
TEST_F(SkinFilters, SignatureLookUpComparesFiveBytesAndLeavesThePosition) {
  struct Case {
    std::string bytes;
    const TSeSkinFilterClass* expected;
  };
  for (const Case& c : {Case{std::string("_MCT\0KSLZ", 9), &TSeSkinFilterMaxCompression::Class()},
                        Case{std::string("_UCT\0", 5), &TSeSkinFilterUncompressed::Class()},
                        Case{std::string("_MCT\x01KSLZ", 9), nullptr},
                        Case{"KSLZ\x78\x9C", nullptr}, Case{"_MC", nullptr}, Case{"", nullptr}}) {
    MemoryStream s(Text("xx" + c.bytes));
    s.SetPosition(2);
    EXPECT_EQ(GetThemeFilterBySign(s), c.expected) << c.bytes;
    EXPECT_EQ(s.Position(), 2);
  }
}

// Only the text after the last dot counts, and case is ignored, so "Old.Skin.KSKN" is compressed.
// "a.uskn.bak" ends in bak, and a name with no dot or with a trailing dot matches nothing.
TEST_F(SkinFilters, ExtensionLookUpTakesTheLastDotAndIgnoresCase) {
  struct Case {
    std::string name;
    const TSeSkinFilterClass* expected;
  };
  for (const Case& c : {Case{"aqua.mskn", &TSeSkinFilterMaxCompression::Class()},
                        Case{"C:\\skins\\Old.Skin.KSKN", &TSeSkinFilterCompressed::Class()},
                        Case{"a.uskn.bak", nullptr}, Case{"uskn", nullptr}, Case{"a.", nullptr}}) {
    EXPECT_EQ(GetThemeFilterByExtension(c.name), c.expected) << c.name;
  }
}

// Compressed filters write the signature, then "KSLZ", then a zlib header of 0x78 and the filter's
// byte. The uncompressed filter goes straight into content, which starts with the skin name's
// length, 4, in little-endian.
TEST_F(SkinFilters, EveryFilterWritesItsFramingAndReadsItsSkinBack) {
  TSeSkinSource original;
  MakeTinySkin(original);
  const std::string expected = DescribeSkin(original);
  for (const FilterCase& c : StandardFilters()) {
    SCOPED_TRACE(c.extension);
    SetDefaultSkinFilter(*c.filter);
    MemoryStream stream;
    SaveSkinSourceToStream(original, stream);
    const Bytes& bytes = stream.Bytes();
    EXPECT_EQ(Prefix(bytes, 5), Text(c.sign));
    if (!c.second.empty()) {
      EXPECT_EQ(Prefix(bytes, 11), Text(c.sign + "KSLZ\x78" + c.second));
    } else {
      EXPECT_EQ(Prefix(bytes, 9), Text(c.sign + std::string("\x04\0\0\0", 4)));  // the skin name's length
    }
    // Read back whatever the default is now: the signature decides.
    SetDefaultSkinFilter(TSeSkinFilterUncompressed::Class());
    TSeSkinSource loaded;
    stream.SetPosition(0);
    LoadSkinSourceFromStream(loaded, stream);
    EXPECT_EQ(DescribeSkin(loaded), expected);
  }
}

// Byte 9 is past the 5-byte signature and "KSLZ". Inflating from there with Z_FINISH must reach
// stream end with no input left over. The 16 spare output bytes let a longer result show up in the
// size comparison after the resize to total_out.
TEST_F(SkinFilters, MaxCompressionFramesTheMaxLayoutInOneZlibStreamToTheEnd) {
  TSeSkinSource original;
  MakeTinySkin(original);
  SetDefaultSkinFilter(TSeSkinFilterMaxCompression::Class());
  MemoryStream stream;
  SaveSkinSourceToStream(original, stream);
  const Bytes& bytes = stream.Bytes();
  ASSERT_GT(bytes.size(), 11u);
  // zlib alone inflates everything after the marker to the max-layout
  // content, using up every byte: nothing follows the zlib stream.
  MemoryStream content;
  WriteSkinContent(content, original, TSkinContentLayout::Max);
  z_stream z{};
  ASSERT_EQ(inflateInit(&z), Z_OK);
  Bytes inflated(content.Bytes().size() + 16);
  z.next_in = const_cast<Bytef*>(bytes.data() + 9);
  z.avail_in = static_cast<uInt>(bytes.size() - 9);
  z.next_out = inflated.data();
  z.avail_out = static_cast<uInt>(inflated.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(z.avail_in, 0u);
  inflated.resize(z.total_out);
  inflateEnd(&z);
  EXPECT_EQ(inflated, content.Bytes());
}

// Dropping the 5-byte signature leaves a stream that starts with "KSLZ". That stream is still
// read, by the default compressed filter.
TEST_F(SkinFilters, CompressedSkinWithoutSignatureIsReadByTheDefaultFilter) {
  TSeSkinSource original;
  MakeTinySkin(original);
  MemoryStream stream;
  SaveSkinSourceToStream(original, stream);  // the compressed filter
  const Bytes unsigned_(stream.Bytes().begin() + 5, stream.Bytes().end());
  ASSERT_EQ(Prefix(unsigned_, 4), Text("KSLZ"));
  MemoryStream bare(unsigned_);
  TSeSkinSource loaded;
  LoadSkinSourceFromStream(loaded, bare);
  EXPECT_EQ(DescribeSkin(loaded), DescribeSkin(original));
}

// Saving keeps Masked set on Form\Client, yet the loaded tree comes back with it cleared.
TEST_F(SkinFilters, LoadingUnmasksEachTreesClient) {
  TSeSkinSource original;
  MakeTinySkin(original);
  original.GetObjectByName("Form\\Client")->Masked = true;
  MemoryStream stream;
  SaveSkinSourceToStream(original, stream);
  stream.SetPosition(0);
  TSeSkinSource loaded;
  LoadSkinSourceFromStream(loaded, stream);
  EXPECT_FALSE(loaded.GetObjectByName("Form\\Client")->Masked);
}

// Byte 12 lies past the 11-byte header, inside the deflate data. The load must throw
// EDecompressionError with the message "error" and leave the target source as it was.
TEST_F(SkinFilters, DamagedZlibDataFailsAndLeavesTheSourceAsItWas) {
  TSeSkinSource original;
  MakeTinySkin(original);
  MemoryStream stream;
  SaveSkinSourceToStream(original, stream);
  Bytes damaged = stream.Bytes();
  damaged[12] ^= 0x55;  // inside the deflate data
  TSeSkinSource live;
  MakeTinySkin(live);
  const std::string before = DescribeSkin(live);
  MemoryStream in(damaged);
  try {
    LoadSkinSourceFromStream(live, in);
    ADD_FAILURE() << "damaged zlib data was read";
  } catch (const EDecompressionError& e) {
    EXPECT_EQ(e.Message(), "error");
  }
  EXPECT_EQ(DescribeSkin(live), before);
}

// Raw writes the 9-byte max-compression header by hand. The compression stream then deflates 65
// chunks of 1 MiB of zeros, and Finish closes the zlib stream before the block ends.
TEST_F(SkinFilters, ContentInflatingBeyondTheLimitIsRefused) {
  // A max-compression frame around 65 MiB of zeros: a few hundred
  // kilobytes that would claim far more memory than any skin needs.
  MemoryStream stream;
  stream.Raw({'_', 'M', 'C', 'T', 0, 'K', 'S', 'L', 'Z'});
  {
    TCompressionStream z(TCompressionLevel::clMax, stream);
    const Bytes zeros(1u << 20);
    for (int i = 0; i < 65; ++i) z.Write(zeros.data(), zeros.size());
    z.Finish();
  }
  stream.SetPosition(0);
  TSeSkinSource source;
  EXPECT_THROW(LoadSkinSourceFromStream(source, stream), EDecompressionError);
}

// Reads the whole file in binary mode. A file that cannot be opened gives an empty vector.
Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Each test gets its own temp directory, named with the run's random seed. TearDown removes it and
// then restores the default filter through the base class.
class SkinFiles : public SkinFilters {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("orva-skin-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    MakeTinySkin(tiny);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    SkinFilters::TearDown();
  }
  std::string File(const std::string& name) const { return (dir / name).string(); }

  std::filesystem::path dir;
  TSeSkinSource tiny;
};

// An upper-case ".KSKN" still picks the compressed filter, shown by its 0x78 0x01 header. The
// unknown ".skin" falls back to whatever the default is at that moment, and an empty name returns
// false.
TEST_F(SkinFiles, SavingChoosesTheFilterByExtensionElseTheDefault) {
  ASSERT_TRUE(SaveSkinSourceToFile(tiny, File("a.KSKN")));
  EXPECT_EQ(Prefix(FileBytes(dir / "a.KSKN"), 11), Text(std::string("_DCT\0KSLZ\x78\x01", 11)));
  SetDefaultSkinFilter(TSeSkinFilterUncompressed::Class());
  ASSERT_TRUE(SaveSkinSourceToFile(tiny, File("b.skin")));
  EXPECT_EQ(Prefix(FileBytes(dir / "b.skin"), 5), Text(std::string("_UCT\0", 5)));
  EXPECT_FALSE(SaveSkinSourceToFile(tiny, ""));
}

// "tiny.skin" holds the same valid bytes as "tiny.mskn", yet it is refused because of its
// extension.
TEST_F(SkinFiles, LoadingReadsAKnownExtensionAndIgnoresTheRest) {
  const std::string expected = DescribeSkin(tiny);
  ASSERT_TRUE(SaveSkinSourceToFile(tiny, File("tiny.mskn")));
  std::filesystem::copy_file(dir / "tiny.mskn", dir / "tiny.skin");

  TSeSkinSource loaded;
  ASSERT_TRUE(LoadSkinSourceFromFile(loaded, File("tiny.mskn")));
  EXPECT_EQ(DescribeSkin(loaded), expected);

  // Nothing happens for an unknown extension, a missing file or no name:
  // a source that holds a skin keeps it whole.
  TSeSkinSource untouched;
  ASSERT_TRUE(LoadSkinSourceFromFile(untouched, File("tiny.mskn")));
  untouched.SkinName = "kept";
  const std::string before = DescribeSkin(untouched);
  ASSERT_GT(untouched.GetCount(), 0);
  for (const std::string& name : {File("tiny.skin"), File("absent.mskn"), std::string()}) {
    EXPECT_FALSE(LoadSkinSourceFromFile(untouched, name)) << name;
    EXPECT_EQ(DescribeSkin(untouched), before) << name;
  }
}

// A result of MAX_PATH from GetModuleFileNameA means the path was cut off, so an empty path is
// returned. The other branch reads the /proc/self/exe link.
std::filesystem::path ProgramFile() {
#ifdef _WIN32
  char exe[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::filesystem::path(std::string(exe, n)) : std::filesystem::path();
#else
  return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

// The working directory is moved to the empty temp directory, so the file can only be found beside
// the executable. The directory and the file are restored and removed before any expectation runs.
TEST_F(SkinFiles, ARelativeNameIsLookedForBesideTheProgram) {
  ASSERT_FALSE(ProgramFile().empty());
  const std::filesystem::path beside = ProgramFile().parent_path() / "orva-beside-test.mskn";
  ASSERT_TRUE(SaveSkinSourceToFile(tiny, beside.string()));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);  // where no such file is
  TSeSkinSource loaded;
  const bool found = LoadSkinSourceFromFile(loaded, "orva-beside-test.mskn");
  std::filesystem::current_path(before);
  std::filesystem::remove(beside);
  EXPECT_TRUE(found);
  EXPECT_EQ(DescribeSkin(loaded), DescribeSkin(tiny));
}

// A folder that does not exist makes saving throw EWriteError instead of returning false.
TEST_F(SkinFiles, WritingWhereNoFileCanBeMadeFails) {
  EXPECT_THROW(SaveSkinSourceToFile(tiny, File("no-such-folder/x.uskn")), EWriteError);
}

}  // namespace
