// The theme list's items, and how the engine and the link choose and follow
// themes: while a form with them is read, and when set or changed later.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "registry_fixture.h"
#include "theme/theme_engine.h"
#include "theme/theme_list.h"
#include "theme/theme_list_link.h"
#include "theme/theme_manager.h"
#include "toolkit/core/memory_stream.h"

namespace {

// The bytes of s, one for each character.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class ThemeRegistryTest : public ::testing::Test {
 protected:
  // Each test starts with the test classes registered and no current theme.
  void SetUp() override {
    RegisterRegistryTestClasses();
    ReleaseTheme();
  }
  // The listener is taken off before the theme is released, so teardown messages never reach it.
  void TearDown() override {
    RemoveThemeNotification(&listener_);
    ReleaseTheme();
    UnregisterRegistryTestThemes();
  }
  // Clears the log after subscribing, so only what follows a call to Listen is checked.
  void Listen() {
    AddThemeNotification(&listener_);
    log_.clear();
  }
  // A list with one entry per name, each a stub theme of that name.
  static void Fill(TTeThemeList& list, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      // Each entry is a named envelope around a stub stream, so the entry's name and its theme's
      // name agree.
      TMemoryStream envelope(Bytes(NamedEnvelope(name, StubBytes(name))));
      list.Themes()->Add()->ReadData(envelope);
    }
  }

  Log log_;
  // Declared after log_, so the log already exists when the listener takes its reference to it.
  Listener listener_{log_};
};

TEST_F(ThemeRegistryTest, ReadingAFormLoadsEntryZeroForEngineThenLink) {
  Listen();
  TRegistryForm form;
  // One entry, Stub1, with both components at index 0.
  ReadForm(form, RegistryFormText(NamedEnvelope("Stub1", StubBytes("Stub1"))));
  EXPECT_EQ(log_, (Log{// the engine's ThemeIndex, before its list is known
                       "before", "remove", "after",
                       // the link's two deltas
                       "link", "link",
                       // the engine's Loaded, then the link's
                       "before", "apply", "after", "link"}));

  auto* engine = static_cast<TTeThemeEngine*>(form.FindComponent("TeThemeEngine1"));
  auto* list = static_cast<TTeThemeList*>(form.FindComponent("TeThemeList1"));
  auto* link = static_cast<TTeThemeLink*>(form.FindComponent("TeThemeLink1"));
  ASSERT_TRUE(engine && list && link);
  EXPECT_EQ(engine->ThemeList(), list);
  EXPECT_EQ(engine->ThemeIndex(), 0);
  EXPECT_EQ(engine->ThemeBuilding(), "No theme");
  EXPECT_EQ(engine->ThemeFile(), "");
  ASSERT_EQ(list->Themes()->Count(), 1);
  EXPECT_EQ(list->Themes()->GetItem(0)->GetThemeStore(), "Stub1");  // from the envelope, not ThemeStore
  EXPECT_EQ(list->Themes()->GetItem(0)->Tag, 7);

  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->ThemeClass(), &StubTheme::StaticThemeClass());
  EXPECT_EQ(CurrentTheme()->ThemeName(), "Stub1");
  ASSERT_NE(link->GetTheme(), nullptr);
  EXPECT_NE(link->GetTheme(), CurrentTheme());  // its own copy
  EXPECT_EQ(link->GetTheme()->ThemeName(), "Stub1");
}

// With only one entry, index 5 is taken as 0 by both the engine and the link.
TEST_F(ThemeRegistryTest, ThemeIndexPastTheEndTakesTheLastEntry) {
  TRegistryForm form;
  ReadForm(form, RegistryFormText(NamedEnvelope("Stub1", StubBytes("Stub1")), 5, 5));
  EXPECT_EQ(static_cast<TTeThemeEngine*>(form.FindComponent("TeThemeEngine1"))->ThemeIndex(), 0);
  EXPECT_EQ(static_cast<TTeThemeLink*>(form.FindComponent("TeThemeLink1"))->ThemeIndex(), 0);
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->ThemeName(), "Stub1");
}

TEST_F(ThemeRegistryTest, BytesNobodyReadsLeaveTheThemesAsTheyWere) {
  TTeThemeList list(nullptr);
  // JUNK is not a stub stream, so no registered theme class loads these bytes.
  TMemoryStream envelope(Bytes(NamedEnvelope("Junk", "JUNK")));
  list.Themes()->Add()->ReadData(envelope);
  // A current theme is set first, so the test can see that setting the index leaves it in place.
  ChangeTheme(std::make_unique<BuiltInTheme>());
  const TteTheme* before = CurrentTheme();

  TTeThemeEngine engine(nullptr);
  engine.SetThemeList(&list);
  engine.SetThemeIndex(0);
  EXPECT_EQ(CurrentTheme(), before);

  TTeThemeLink link(nullptr);
  // The link gets its own built-in theme by name before its list is set.
  link.SetThemeBuilding("Flat Look");
  const TteTheme* linkBefore = link.GetTheme();
  link.SetThemeList(&list);
  link.SetThemeIndex(0);
  EXPECT_EQ(link.GetTheme(), linkBefore);
}

TEST_F(ThemeRegistryTest, RemovingTheListReleasesTheCurrentTheme) {
  auto list = std::make_unique<TTeThemeList>(nullptr);
  Fill(*list, {"Stub1"});
  TTeThemeEngine engine(nullptr);
  TTeThemeLink link(nullptr);
  engine.SetThemeList(list.get());
  engine.SetThemeIndex(0);
  link.SetThemeList(list.get());
  link.SetThemeIndex(0);
  ASSERT_NE(CurrentTheme(), nullptr);

  // Destroying the list clears it from both components and resets their indexes to -1.
  list.reset();
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(engine.ThemeList(), nullptr);
  EXPECT_EQ(engine.ThemeIndex(), -1);
  // The link only forgets the list; its theme is its own.
  EXPECT_EQ(link.ThemeList(), nullptr);
  EXPECT_EQ(link.ThemeIndex(), -1);
  EXPECT_NE(link.GetTheme(), nullptr);
}

TEST_F(ThemeRegistryTest, EngineFollowsThemesChangedElsewhere) {
  TTeThemeList list(nullptr);
  Fill(list, {"Stub1", "Stub2"});
  TTeThemeEngine engine(nullptr);
  engine.SetThemeList(&list);
  int changes = 0;
  // Counts the engine's notifications; each of the three theme changes below adds one.
  engine.OnThemeChanged = [&](TObject*) { ++changes; };

  auto stub = std::make_unique<StubTheme>();
  stub->SetThemeName("Stub2");
  ChangeTheme(std::move(stub));
  // A stub named Stub2 matches the list's second entry, so the engine reports index 1 and no
  // built-in theme.
  EXPECT_EQ(engine.ThemeIndex(), 1);
  EXPECT_EQ(engine.ThemeBuilding(), "No theme");

  // A built-in theme matches no entry, so the engine names the built-in theme and reports index
  // -1.
  ChangeTheme(std::make_unique<BuiltInTheme>());
  EXPECT_EQ(engine.ThemeBuilding(), "Flat Look");
  EXPECT_EQ(engine.ThemeIndex(), -1);

  ReleaseTheme();
  EXPECT_EQ(engine.ThemeBuilding(), "No theme");
  EXPECT_EQ(engine.ThemeIndex(), -1);
  EXPECT_EQ(changes, 3);
}

TEST_F(ThemeRegistryTest, ThemeBuildingNamesABuiltInThemeInAnyLetterCase) {
  TTeThemeEngine engine(nullptr);
  // The name is matched without regard to letter case and reported in the class's own spelling.
  engine.SetThemeBuilding("FLAT look");
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_EQ(CurrentTheme()->ThemeClass(), &BuiltInTheme::StaticThemeClass());
  EXPECT_EQ(engine.ThemeBuilding(), "Flat Look");

  // The marker is only the exact text; another case is searched for, and
  // a name that matches nothing reads as the marker and changes nothing.
  const TteTheme* before = CurrentTheme();
  for (const char* name : {"no theme", "Stub"}) {
    SCOPED_TRACE(name);
    engine.SetThemeBuilding(name);
    EXPECT_EQ(engine.ThemeBuilding(), "No theme");
    EXPECT_EQ(CurrentTheme(), before);
  }

  TTeThemeLink link(nullptr);
  // The link gets its own theme object, separate from the current theme.
  link.SetThemeBuilding("flat look");
  ASSERT_NE(link.GetTheme(), nullptr);
  EXPECT_NE(link.GetTheme(), CurrentTheme());
  EXPECT_EQ(link.ThemeBuilding(), "Flat Look");
}

TEST_F(ThemeRegistryTest, LinkTellsItsControlsOfEveryChange) {
  TTeThemeList list(nullptr);
  Fill(list, {"Stub1"});
  TTeThemeLink link(nullptr);
  Listen();
  link.SetDeltaHue(0);
  link.SetDeltaHue(0);  // unchanged values are announced too
  link.SetThemeList(&list);
  link.SetThemeIndex(0);
  ASSERT_NE(link.GetTheme(), nullptr);
  link.SetThemeIndex(-1);  // not loading: the link's theme goes
  EXPECT_EQ(link.GetTheme(), nullptr);
  link.ReleaseTheme();     // nothing left to release: silent
  // Four link notices and no theme codes, since nothing in this test touches the current theme.
  EXPECT_EQ(log_, (Log{"link", "link", "link", "link"}));
  EXPECT_EQ(CurrentTheme(), nullptr);  // the current theme was never touched
}

TEST_F(ThemeRegistryTest, ItemsKeepNameAndBytesFromTheEnvelopeOnly) {
  TTeThemeStream item;
  // An item with nothing loaded reports the store name (empty) and yields no theme.
  EXPECT_EQ(item.GetThemeStore(), "(empty)");
  TMemoryStream out;
  item.WriteData(out);
  EXPECT_EQ(out.Bytes(), Bytes(std::string(1, '\0')));  // an empty item is the single byte 0
  EXPECT_EQ(item.GetTheme(), nullptr);

  TMemoryStream in(Bytes(NamedEnvelope("Stub1", StubBytes("Stub1"))));
  item.ReadData(in);
  // Setting ThemeStore does not change the name, which comes only from the envelope.
  item.SetThemeStore("Other");
  EXPECT_EQ(item.GetThemeStore(), "Stub1");
  EXPECT_EQ(item.Bytes(), Bytes(StubBytes("Stub1")));

  // Written back with the unread count half as zero, all else the same.
  std::string expected = NamedEnvelope("Stub1", StubBytes("Stub1"));
  // Offset 14 is the upper count half: 1 kind byte + 4 length bytes + 5 name bytes + 4 lower count
  // bytes. The writer puts zeros there.
  expected.replace(14, 4, std::string(4, '\0'));
  TMemoryStream written;
  item.WriteData(written);
  EXPECT_EQ(written.Bytes(), Bytes(expected));

  // Every GetTheme is a new object.
  const auto first = item.GetTheme();
  const auto second = item.GetTheme();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(second->ThemeName(), "Stub1");
}

TEST_F(ThemeRegistryTest, SetThemeStoresTheThemesBytes) {
  TTeThemeStream item;
  int changes = 0;
  item.OnChange = [&](TObject*) { ++changes; };
  // Setting no theme raises no change event.
  item.SetTheme(nullptr);
  EXPECT_EQ(changes, 0);
  StubTheme theme;
  theme.SetThemeName("Saved");
  // Storing a theme saves its stream as the item's bytes and takes the theme's name as the store
  // name, with one change event.
  item.SetTheme(&theme);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(item.GetThemeStore(), "Saved");
  EXPECT_EQ(item.Bytes(), Bytes(StubBytes("Saved")));
}

TEST_F(ThemeRegistryTest, KindOneHoldsATemporaryThemeUntilTheListIsLoaded) {
  TTeThemeList list(nullptr);
  TTeThemeStream* item = list.Themes()->Add();
  // Kind 1 is followed directly by a theme's own stream, with no name and no count.
  TMemoryStream in(Bytes("\x01" + StubBytes("Inline")));
  item->ReadData(in);
  ASSERT_NE(item->TemporaryTheme(), nullptr);
  EXPECT_EQ(item->GetThemeStore(), "Inline");
  EXPECT_EQ(item->Bytes(), Bytes(StubBytes("Inline")));
  // Loading the list drops the temporary theme but keeps its bytes.
  list.Loaded();
  EXPECT_EQ(item->TemporaryTheme(), nullptr);
  EXPECT_EQ(item->Bytes(), Bytes(StubBytes("Inline")));
}

TEST_F(ThemeRegistryTest, UnknownKindLeavesTheItemEmpty) {
  TTeThemeStream item;
  // Kind 7 is unknown, so the item stays empty even though a stub stream follows.
  TMemoryStream in(Bytes("\x07STUBx"));
  item.ReadData(in);
  EXPECT_EQ(item.GetThemeStore(), "(empty)");
  EXPECT_TRUE(item.Bytes().empty());
}

TEST_F(ThemeRegistryTest, EntriesAreFoundByExactName) {
  TTeThemeList list(nullptr);
  Fill(list, {"Stub1", "Stub2", "Stub2"});
  // With Stub2 at both 1 and 2, the first match is returned; matching is case-sensitive.
  EXPECT_EQ(list.IndexOfName("Stub2"), 1);
  EXPECT_EQ(list.IndexOfName("stub2"), -1);
  EXPECT_EQ(list.IndexOfName("Stub3"), -1);
  EXPECT_EQ(list.Version(), "6.0");

  // A copied list keeps its themes.
  TTeThemeList copy(nullptr);
  // Assign copies each item's name and bytes into the other list.
  copy.Themes()->Assign(*list.Themes());
  ASSERT_EQ(copy.Themes()->Count(), 3);
  EXPECT_EQ(copy.Themes()->GetItem(1)->GetThemeStore(), "Stub2");
  EXPECT_EQ(copy.Themes()->GetItem(1)->Bytes(), Bytes(StubBytes("Stub2")));
}

}  // namespace
