// Skin-file themes made from one stored theme share what was decoded from
// its bytes (the window's theme and its link's copy), and a change made
// through one of them never shows in another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "skin/skin_file.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/skin/skin_file_fixture.h"
#include "theme/theme_list.h"
#include "theme/theme_manager.h"

namespace {

const TteThemeClass kSkinFile = &TTeSkinFile::StaticThemeClass();

// A theme list item holding the fixture's skin, saved as the window's form
// stores it.
struct StoredSkin {
  // The list owns the item that holds the saved bytes.
  TTeThemeList list{nullptr};
  TTeThemeStream* item = nullptr;
  StoredSkin() {
    // The class is registered before the item is filled, and the destructor unregisters it.
    RegisterSkinFileTheme();
    item = list.Themes()->Add();
    // The fixture theme is a temporary that ends with the constructor. Only what SetTheme put into
    // the item outlives it.
    SkinTheme t;
    item->SetTheme(&t.theme);
  }
  ~StoredSkin() { UnregisterTheme(kSkinFile); }

  std::unique_ptr<TTeSkinFile> Theme() {
    // Each call makes a fresh theme from the item.
    std::unique_ptr<TteTheme> theme = item->GetTheme();
    auto* skin = dynamic_cast<TTeSkinFile*>(theme.get());
    if (skin == nullptr) return nullptr;
    // Ownership is given up only after the cast succeeds, and the same object is re-wrapped as the
    // derived type. On a failed cast, the original unique_ptr deletes the theme.
    theme.release();
    return std::unique_ptr<TTeSkinFile>(skin);
  }
};

// Taking a const reference means the const overload of LoadedSource is the one called, so reading
// never goes through the non-const accessor.
const TSeSkinSource& Loaded(const TTeSkinFile& theme) { return theme.LoadedSource(); }

// Reads a point inside the swatch of the given part; kFace gives pixel (41, 1) of the strip.
TteColor LoadedPixel(const TTeSkinFile& theme, int part) {
  return Loaded(theme).Bitmaps().GetImage(0)->GetPixel(8 * part + 1, 1);
}

TteColor WorkingPixel(TTeSkinFile& theme, int part) {
  // std::as_const selects the const overload of WorkingSource in the same way.
  return std::as_const(theme.WorkingSource()).Bitmaps().GetImage(0)->GetPixel(8 * part + 1, 1);
}

TEST(SkinFileSharing, ThemesFromOneStoredThemeShareItsDecodedSkin) {
  StoredSkin stored;
  const auto first = stored.Theme();
  const auto second = stored.Theme();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both themes point at one loaded source and one strip image.
  EXPECT_EQ(&Loaded(*first), &Loaded(*second));
  EXPECT_EQ(Loaded(*second).Bitmaps().GetImage(0), Loaded(*first).Bitmaps().GetImage(0));
  // Each keeps a working tree of its own: drawing lays objects out.
  ASSERT_NE(second->CachedObject(TTeSkinFile::kForm), nullptr);
  // The cached Form objects differ, so each theme keeps its own working tree.
  EXPECT_NE(second->CachedObject(TTeSkinFile::kForm), first->CachedObject(TTeSkinFile::kForm));
  EXPECT_EQ(second->ThemeName(), "Aqua");
}

TEST(SkinFileSharing, AChangeThroughOneThemeNeverShowsInAnother) {
  const struct {
    const char* what;
    std::function<void(TTeSkinFile&)> change;
  } cases[] = {
      {"hue", [](TTeSkinFile& t) { t.ChangeThemeHue(120); }},
      {"brightness", [](TTeSkinFile& t) { t.ChangeThemeBrightness(-40); }},
      {"pixels of the loaded skin",
       [](TTeSkinFile& t) { t.LoadedSource().Bitmaps().GetImage(0)->FillRect({0, 0, 8 * kPartCount, 8}, 0xFF123456); }},
      {"an object of the loaded skin", [](TTeSkinFile& t) { t.LoadedSource().GetObjectByName("Form")->Color = clRed; }},
      {"a replaced bitmap",
       [](TTeSkinFile& t) {
         auto replacement = std::make_unique<TteBitmap>();
         replacement->SetSize(8 * kPartCount, 8);
         TSeSkinSource& loaded = t.LoadedSource();
         // The current image is looked up through the const overload. It is then replaced in the
         // loaded source by a blank strip of the same size.
         loaded.ReplaceBitmap(std::as_const(loaded).Bitmaps().GetImage(0), std::move(replacement));
       }},
      {"tables stored by a save",
       [](TTeSkinFile& t) {
         t.Fonts().GetFont(ktfCaptionTextNormal).SetSize(31);
         t.Colors().SetColor(ktcWindow, clRed);
         MemoryStream saved;
         // The save's result is not checked; the case only needs a save to run after the tables
         // were changed.
         t.SaveToStream(saved);
       }},
  };
  // Each case gets a fresh stored item, so no case sees another case's change.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoredSkin stored;
    const auto changed = stored.Theme();
    const auto other = stored.Theme();
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(other, nullptr);
    // The baselines are read from the other theme before the change is made.
    const TColor formColor = Loaded(*other).GetObjectByName("Form")->Color;
    const int captionSize = other->Fonts().GetFont(ktfCaptionTextNormal).Size();
    const TColor window = other->Colors().GetColor(ktcWindow);

    c.change(*changed);

    // The other theme and one made afterwards from the same stored bytes.
    const auto later = stored.Theme();
    ASSERT_NE(later, nullptr);
    // The check covers a theme that existed at the time of the change and one made after it.
    for (TTeSkinFile* theme : {other.get(), later.get()}) {
      EXPECT_EQ(LoadedPixel(*theme, kFace), PartColor(kFace));
      EXPECT_EQ(WorkingPixel(*theme, kFace), PartColor(kFace));
      EXPECT_EQ(Loaded(*theme).GetObjectByName("Form")->Color, formColor);
      EXPECT_EQ(theme->CachedObject(TTeSkinFile::kForm)->Color, formColor);
      EXPECT_EQ(theme->Fonts().GetFont(ktfCaptionTextNormal).Size(), captionSize);
      EXPECT_EQ(theme->Colors().GetColor(ktcWindow), window);
      // Its own save stores what it has, not what the changed theme had.
      MemoryStream saved;
      // A save and reload round trip must still give the fixture's swatch colour and caption font
      // size.
      ASSERT_TRUE(theme->SaveToStream(saved));
      saved.SetPosition(0);
      TTeSkinFile reloaded;
      ASSERT_TRUE(reloaded.LoadFromStream(saved));
      EXPECT_EQ(LoadedPixel(reloaded, kFace), PartColor(kFace));
      EXPECT_EQ(reloaded.Fonts().GetFont(ktfCaptionTextNormal).Size(), captionSize);
    }
  }
}

TEST(SkinFileSharing, ThemeAssignedFromAnotherSharesUntilOneChanges) {
  SkinTheme t;
  TTeSkinFile copy;
  copy.Assign(t.theme);
  // Assign shares the loaded source; both themes return the same address.
  EXPECT_EQ(&Loaded(copy), &Loaded(t.theme));
  copy.LoadedSource().Bitmaps().GetImage(0)->FillRect({0, 0, 8, 8}, 0xFF123456);
  // Writing pixels through the copy leaves the copy with a source of its own.
  EXPECT_NE(&Loaded(copy), &Loaded(t.theme));
  // Pixel (1, 1) lies in column 0, which is kTop's swatch, so the original still holds
  // PartColor(kTop).
  EXPECT_EQ(Loaded(t.theme).Bitmaps().GetImage(0)->GetPixel(1, 1), PartColor(kTop));
  EXPECT_EQ(Loaded(copy).Bitmaps().GetImage(0)->GetPixel(1, 1), 0xFF123456u);
}

TEST(SkinFileSharing, NewBytesInTheItemAreDecodedAfresh) {
  StoredSkin stored;
  const auto before = stored.Theme();
  ASSERT_NE(before, nullptr);
  SkinTheme renamed;
  renamed.theme.LoadedSource().SkinName = "Graphite";
  renamed.theme.ResetTheme();
  // Storing again replaces the item's bytes. The next theme is decoded from them rather than
  // reusing the earlier content.
  stored.item->SetTheme(&renamed.theme);
  const auto after = stored.Theme();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->ThemeName(), "Graphite");
  EXPECT_NE(&Loaded(*after), &Loaded(*before));
}

TEST(SkinFileSharing, AClassNoLongerRegisteredGetsNoThemeFromSharedContent) {
  StoredSkin stored;
  const auto alive = stored.Theme();
  ASSERT_NE(alive, nullptr);
  // The live theme still holds the shared content, yet the item gives no theme once the class is
  // unregistered.
  UnregisterTheme(kSkinFile);
  EXPECT_EQ(stored.item->GetTheme(), nullptr);
}

TEST(SkinFileSharing, ContentOfAnotherKindIsRefused) {
  SkinTheme t;
  TTeSkinFile other;
  // Fonts content is of another kind and is refused.
  EXPECT_FALSE(other.LoadFromContent(std::make_shared<TteThemeFonts>(nullptr)));
  // An empty skin is nothing to draw from either.
  EXPECT_FALSE(other.LoadFromContent(std::make_shared<TSeSkinSource>()));
  // Content shared from a filled theme is accepted and carries the skin's name along.
  EXPECT_TRUE(other.LoadFromContent(t.theme.ShareDecodedContent()));
  EXPECT_EQ(other.ThemeName(), "Aqua");
}

}  // namespace
