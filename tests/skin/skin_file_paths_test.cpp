// The ways a skin reaches a program besides the stored one: as a file
// through the theme engine and a theme link, with hue and brightness deltas;
// the format the skin-file theme saves in; the look-ups by object name
// (bounds, custom colours) and the draws of named objects.
#include <windows.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skin/skin_file.h"
#include "skin/skin_filter.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_object_classes.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/skin_file_fixture.h"
#include "theme/theme_engine.h"
#include "theme/theme_list_link.h"
#include "theme/theme_manager.h"
#include "toolkit/win/canvas.h"

namespace {

const TteThemeClass kSkinFile = &TTeSkinFile::StaticThemeClass();

std::string TempFile(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

// The fixture's skin saved as a file, with the skin-file theme registered
// and no theme current; both undone after.
class SkinAsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSkinFileTheme();
    ReleaseTheme();
    SkinTheme t;
    ASSERT_TRUE(t.theme.SaveToFile(file_));
  }
  void TearDown() override {
    ReleaseTheme();
    UnregisterTheme(kSkinFile);
    DeleteFileA(file_.c_str());
  }
  // A pixel of the fixture's "parts.bmp" as the theme's working copy has it.
  static TteColor FacePixel(TteTheme* theme) {
    auto* skin = dynamic_cast<TTeSkinFile*>(theme);
    if (skin == nullptr) return 0;
    return std::as_const(skin->WorkingSource()).Bitmaps().GetImage(0)->GetPixel(8 * kFace + 1, 1);
  }

  const std::string file_ = TempFile("orva_skin_paths_test.mskn");
};

TEST_F(SkinAsFile, EngineLoadsTheFileAndTheThemeRecordsItsName) {
  TTeThemeEngine engine(nullptr);
  engine.SetThemeFile(file_);
  TteTheme* theme = CurrentTheme();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->ThemeClass(), kSkinFile);
  EXPECT_EQ(theme->ThemeFileName(), file_);
  EXPECT_EQ(engine.ThemeFile(), file_);
  EXPECT_EQ(engine.ThemeIndex(), -1);
  // A name that loads nothing, with no list entry to fall back on, leaves
  // no theme.
  engine.SetThemeFile(TempFile("orva_no_such_skin.mskn"));
  EXPECT_EQ(CurrentTheme(), nullptr);
}

TEST_F(SkinAsFile, EngineTakesTheFileNameOfAThemeMadeCurrentElsewhere) {
  TTeThemeEngine engine(nullptr);
  ASSERT_TRUE(engine.ThemeFile().empty());
  ChangeTheme(LoadThemeFromFile(file_));
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(engine.ThemeFile(), file_);
  EXPECT_EQ(engine.ThemeIndex(), -1);
  ReleaseTheme();
  EXPECT_TRUE(engine.ThemeFile().empty());
}

TEST_F(SkinAsFile, DeltasApplyAfterALoadHueFirst) {
  const TteColor face = PartColor(kFace);
  const TteColor hueThenBrightness = ChangeBrightness(ChangeHue(face, 120), -40);
  // The order shows in the pixels of this colour.
  ASSERT_NE(hueThenBrightness, ChangeHue(ChangeBrightness(face, -40), 120));

  TTeThemeEngine engine(nullptr);
  engine.SetDeltaHue(120);
  engine.SetDeltaBrightness(-40);
  engine.SetThemeFile(file_);
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->Hue(), 120);
  EXPECT_EQ(CurrentTheme()->Brightness(), -40);
  EXPECT_EQ(FacePixel(CurrentTheme()), hueThenBrightness);
  // Changed on the current theme, a delta re-derives from the skin as loaded.
  engine.SetDeltaHue(0);
  EXPECT_EQ(FacePixel(CurrentTheme()), ChangeBrightness(face, -40));

  TTeThemeLink link(nullptr);
  link.SetDeltaHue(120);
  link.SetDeltaBrightness(-40);
  link.SetThemeFile(file_);
  ASSERT_NE(link.GetTheme(), nullptr);
  EXPECT_EQ(link.GetTheme()->ThemeFileName(), file_);
  EXPECT_EQ(FacePixel(link.GetTheme()), hueThenBrightness);
  link.SetDeltaBrightness(0);
  EXPECT_EQ(FacePixel(link.GetTheme()), ChangeHue(face, 120));
}

TEST_F(SkinAsFile, DeltasSetBackToZeroGiveTheSkinAsLoaded) {
  const TteColor face = PartColor(kFace);
  TTeThemeEngine engine(nullptr);
  engine.SetThemeFile(file_);
  ASSERT_NE(CurrentTheme(), nullptr);
  struct Step {
    int hue, brightness;
  };
  // Each delta back to zero on its own, and both at once.
  for (const Step last : {Step{0, 20}, Step{30, 0}, Step{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "last " << last.hue << ", " << last.brightness);
    engine.SetDeltaHue(30);
    engine.SetDeltaBrightness(20);
    ASSERT_NE(FacePixel(CurrentTheme()), face);
    engine.SetDeltaHue(last.hue);
    engine.SetDeltaBrightness(last.brightness);
    EXPECT_EQ(CurrentTheme()->Hue(), last.hue);
    EXPECT_EQ(CurrentTheme()->Brightness(), last.brightness);
  }
  EXPECT_EQ(FacePixel(CurrentTheme()), face);
}

TEST_F(SkinAsFile, LinkKeepsItsThemeWhenAFileDoesNotLoad) {
  TTeThemeLink link(nullptr);
  link.SetThemeFile(file_);
  TteTheme* loaded = link.GetTheme();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(link.ThemeIndex(), -1);
  link.SetThemeFile(TempFile("orva_no_such_skin.mskn"));
  EXPECT_EQ(link.GetTheme(), loaded);
  EXPECT_EQ(CurrentTheme(), nullptr);  // the link never touches the current theme
}

// The skin's content, inflated from what follows the filter's framing.
std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::vector<std::uint8_t> out(1 << 20);
  uLongf size = static_cast<uLongf>(out.size());
  if (uncompress(out.data(), &size, bytes.data() + from, static_cast<uLong>(bytes.size() - from)) != Z_OK) return {};
  out.resize(size);
  return out;
}

TEST(SkinFileFormat, SavedInTheMaxLayoutThroughTheMaxCompressionFilterWhateverTheDefault) {
  SkinTheme t;
  SetDefaultSkinFilter(TSeSkinFilterUncompressed::Class());
  MemoryStream stream;
  ASSERT_TRUE(t.theme.SaveToStream(stream));
  const std::vector<std::uint8_t>& bytes = stream.Bytes();
  // "_MCT", a zero, "KSLZ", then one zlib stream at the default level.
  const std::string framing(reinterpret_cast<const char*>(bytes.data()), 11);
  EXPECT_EQ(framing, std::string("_MCT\0KSLZ\x78\x9C", 11));
  const std::vector<std::uint8_t> content = Inflated(bytes, 9);
  ASSERT_FALSE(content.empty());
  // Five header strings, then the bitmap count word with the flags mark of
  // the max layout.
  std::size_t at = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint32_t length = 0;
    std::memcpy(&length, content.data() + at, 4);
    at += 4 + length;
  }
  std::uint32_t word = 0;
  std::memcpy(&word, content.data() + at, 4);
  EXPECT_EQ(word & 0x00FFF000u, 0x00FFF000u);
  EXPECT_EQ(word & 0xFF000FFFu, 1u);  // the one bitmap
}

TEST(SkinFileLookUps, BoundsAndCustomColoursByName) {
  SkinTheme t;
  TSeSkinSource& s = t.theme.LoadedSource();
  // "Gallery" has a "Bounds" child; "CustomColors" holds named colours.
  auto gallery = std::make_unique<TSeSkinObject>(nullptr);
  gallery->SetName("Gallery");
  auto* bounds = new TSeSkinObject(gallery.get());
  bounds->SetName("Bounds");
  bounds->SetBoundsRect({3, 4, 53, 24});
  s.Add(std::move(gallery));
  auto plain = std::make_unique<TSeSkinObject>(nullptr);
  plain->SetName("Plain");
  plain->Color = 0x00112233;
  s.Add(std::move(plain));
  t.theme.ResetTheme();

  EXPECT_EQ(t.theme.GetBounds("Gallery"), (TRect{3, 4, 53, 24}));
  EXPECT_EQ(t.theme.GetBounds("Plain"), TRect{});     // no "Bounds" below it
  EXPECT_EQ(t.theme.GetBounds("Missing"), TRect{});
  // Without "CustomColors", a top-level object's colour; a path reaches below.
  EXPECT_EQ(t.theme.CustomColor("Plain"), 0x00112233);
  EXPECT_EQ(t.theme.CustomColor("Form"), 0x00E8E8E8);
  EXPECT_EQ(t.theme.CustomColor("Missing"), TteTheme().CustomColor("Missing"));

  auto custom = std::make_unique<TSeSkinObject>(nullptr);
  custom->SetName("CustomColors");
  auto* accent = new TSeSkinObject(custom.get());
  accent->SetName("Accent");
  accent->Color = 0x00445566;
  t.theme.LoadedSource().Add(std::move(custom));
  t.theme.ResetTheme();
  // With it, names are looked for below it only; a path still goes by path.
  EXPECT_EQ(t.theme.CustomColor("Accent"), 0x00445566);
  EXPECT_EQ(t.theme.CustomColor("Plain"), TteTheme().CustomColor("Plain"));
  EXPECT_EQ(t.theme.CustomColor("CustomColors"), TteTheme().CustomColor("CustomColors"));
  EXPECT_EQ(t.theme.CustomColor("Form\\Top"), clWhite);  // the caption strip's own colour
}

}  // namespace
