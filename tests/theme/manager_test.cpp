// The theme manager: the order of the messages its clients hear, the
// registry, loading, the stores, and the theme look-ups of controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../bitmap/memory_stream.h"
#include "theme/theme_link.h"
#include "theme/theme_manager.h"
#include "theme/theme_stores.h"
#include "bitmap/te_bitmap.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/strings.h"
#include "toolkit/win/graphic.h"
#include "toolkit/win/control.h"

namespace {

using Log = std::vector<std::string>;

// Turns a message into a short log word. Link changes log as "link". Theme messages use their code
// as an index into names, so the array follows the codes' numeric order, and any code from 6 up
// logs "?". Repaints append their parameter, so a repaint with LParam 1 logs "repaint1".
std::string Code(UINT msg, WPARAM code, LPARAM param) {
  if (msg == SNM_LINKCHANGED) return "link";
  static const char* const names[] = {"change", "before", "after", "apply", "remove", "repaint"};
  std::string text = code < 6 ? names[code] : "?";
  if (code == SMP_REPAINT) text += std::to_string(param);
  return text;
}

// A client that is not a control.
class Listener : public TObject, public TteMessageTarget {
 public:
  // Holds the test's log by reference, so the log must outlive the listener. The fixture declares
  // log_ first, so log_ is built before the listeners and destroyed after them.
  explicit Listener(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Logs every message with the listener's name in front, so the order across several clients
  // shows in one list.
  void Dispatch(TMessage& m) override { log_.push_back(name_ + ":" + Code(m.Msg, m.WParam, m.LParam)); }

 private:
  Log& log_;
  std::string name_;
};

// A control client: hears the messages through Perform.
class ListeningControl : public TControl {
 public:
  ListeningControl(Log& log) : TControl(nullptr), log_(log) {}
  // Logs only theme and link messages, since a control also receives unrelated ones. Every message
  // then goes to TControl::Dispatch, so the control's own handling still runs.
  void Dispatch(TMessage& m) override {
    if (m.Msg == SNM_THEMEMESSAGE || m.Msg == SNM_LINKCHANGED) log_.push_back("ctl:" + Code(m.Msg, m.WParam, m.LParam));
    TControl::Dispatch(m);
  }

 private:
  Log& log_;
};

// A theme that defines windows only under the names it is given.
class NamedTheme : public TteTheme {
 public:
  // The record names TteTheme's record as its parent and is built once. Registering it lets the
  // manager create NamedTheme, find it by name and load it.
  static const TteThemeClassRec& StaticThemeClass() {
    static const TteThemeClassRec rec = MakeThemeClass<NamedTheme>("NamedTheme", &TteTheme::StaticThemeClass());
    return rec;
  }
  TteThemeClass ThemeClass() const override { return &StaticThemeClass(); }
  static std::string GetThemeName() { return "Named"; }
  // Supplies the "Named themes|*.named" filter and the ".named" extension that the registry test
  // expects from the dialog filter and the file-name look-up.
  static TteThemeConfig GetThemeConfig() { return {false, false, true, "Named themes|*.named", ".named"}; }
  // Streams starting with "NAMD" hold one.
  static bool CheckStream(TStream& stream) {
    // Reads the four signature bytes; a shorter stream fails the check.
    char sig[4] = {};
    return stream.Read(sig, 4) == 4 && std::string(sig, 4) == "NAMD";
  }
  // Skips the signature, then takes up to 16 following bytes as the one defined name. "NAMDSkin1"
  // defines "Skin1"; a bare "NAMD" reads nothing and fails.
  bool LoadFromStream(TStream& stream) override {
    char sig[4];
    if (stream.Read(sig, 4) != 4) return false;
    char name[16] = {};
    const std::size_t n = stream.Read(name, sizeof name);
    defined = std::string(name, n);
    return !defined.empty();
  }
  // Does not open the file. It only records the path the manager handed over, so a test can check
  // how the name was resolved.
  bool LoadFromFile(const std::string& fileName) override {
    loadedFrom = fileName;
    return true;
  }
  // Defines only the standard window subclass, and only under the exact stored name.
  bool IsWindowDefined(TteWindowSubclass sc, Name objectName) override {
    return sc == kwscStandard && objectName == defined;
  }
  // Insets the window by 3, 30, 5 and 7 on the left, top, right and bottom; the margin test reads
  // these values back.
  TRect WindowGetClientRect(TteWindowSubclass, const TRect& r, Name) override {
    return {r.Left + 3, r.Top + 30, r.Right - 5, r.Bottom - 7};
  }

  std::string defined = "default";
  std::string loadedFrom;
};

// The stream gets its own copy of the bytes, so the string may be a temporary.
MemoryStream StreamOf(const std::string& bytes) { return MemoryStream({bytes.begin(), bytes.end()}); }

class Link : public TteCustomThemeLink {
 public:
  Link() : TteCustomThemeLink(nullptr) {}
  // Returns the link's own theme, or null while none is set. The look-ups treat null as "use the
  // current theme".
  TteTheme* GetTheme() override { return theme.get(); }
  std::unique_ptr<TteTheme> theme;
};

class ThemeManagerTest : public ::testing::Test {
 protected:
  // Registers NamedTheme and drops any current theme, so each test starts with no theme and a
  // known registry.
  void SetUp() override {
    RegisterTheme(&NamedTheme::StaticThemeClass());
    ReleaseTheme();
  }
  // Removes both listeners and the theme before unregistering, because the list and the registry
  // are process-wide and would carry over into later tests.
  void TearDown() override {
    RemoveThemeNotification(&a_);
    RemoveThemeNotification(&b_);
    ReleaseTheme();
    UnregisterTheme(&NamedTheme::StaticThemeClass());
  }
  // Clears the log after adding, which drops any apply the clients received just for being added
  // while a theme is current.
  void Listen() {
    AddThemeNotification(&a_);
    AddThemeNotification(&b_);
    log_.clear();
  }

  Log log_;
  Listener a_{log_, "a"};
  Listener b_{log_, "b"};
};

// Installing an instance when no theme is current is announced as apply; switching while one is
// current is announced as change. Each announcement is bracketed by before and after, sent to the
// clients in the order they were added.
TEST_F(ThemeManagerTest, ChangeThemeMessageOrder) {
  Listen();
  ChangeTheme(std::make_unique<TteTheme>());
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:apply", "b:apply", "a:after", "b:after"}));
  log_.clear();
  ChangeTheme(&NamedTheme::StaticThemeClass());
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:change", "b:change", "a:after", "b:after"}));
  EXPECT_EQ(CurrentTheme()->ThemeClass(), &NamedTheme::StaticThemeClass());
  log_.clear();
  // The name is looked up among the registered classes; NamedTheme's theme name is "Named".
  ChangeTheme("named");  // names compare without regard to case
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:change", "b:change", "a:after", "b:after"}));
  ASSERT_NE(CurrentTheme(), nullptr);
  log_.clear();
  // Releasing is announced as remove and leaves no current theme.
  ReleaseTheme();
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:remove", "b:remove", "a:after", "b:after"}));
  EXPECT_EQ(CurrentTheme(), nullptr);
  log_.clear();
  // With no theme current, a change by name is announced as apply again.
  ChangeTheme("Default");
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:apply", "b:apply", "a:after", "b:after"}));
}

TEST_F(ThemeManagerTest, WritingADesignedComponentTakesTheThemeOffAroundIt) {
  // Each case gives the control's design mode, whether a theme is current, and what the control
  // hears around a write.
  const struct {
    const char* what;
    bool designing;
    bool themed;
    Log heard;
  } cases[] = {
      {"designed, with a theme", true, true, {"ctl:remove", "write", "ctl:apply"}},
      {"designed, no theme", true, false, {"write"}},
      {"running, with a theme", false, true, {"write"}},
  };
  for (const auto& k : cases) {
    // Each case sets the theme state itself, since the previous case changed it.
    if (k.themed) ChangeTheme(std::make_unique<TteTheme>());
    else ReleaseTheme();
    Log heard;
    ListeningControl control(heard);
    control.SetDesigning(k.designing);
    // Only a designing control with a theme current hears remove before the write and apply after
    // it.
    BeforeWriteState(&control);
    heard.push_back("write");
    AfterWriteState(&control);
    EXPECT_EQ(heard, k.heard) << k.what;
  }
  // Nothing to tell, nothing told.
  BeforeWriteState(nullptr);
  AfterWriteState(nullptr);
}

TEST_F(ThemeManagerTest, UnknownNameLeavesNoThemeButStillAnnouncesAChange) {
  ChangeTheme(std::make_unique<TteTheme>());
  Listen();
  // A name that no class answers to still replaces the current theme with nothing. Because a theme
  // was current, the message is change, not remove.
  ChangeTheme("No such theme");
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(log_, (Log{"a:before", "b:before", "a:change", "b:change", "a:after", "b:after"}));
}

TEST_F(ThemeManagerTest, RepeatedRegistrationAppliesOnce) {
  ChangeTheme(std::make_unique<TteTheme>());
  // The second add is ignored. The client gets a single apply, because a theme is already current,
  // and is listed once.
  AddThemeNotification(&a_);
  AddThemeNotification(&a_);
  EXPECT_EQ(log_, (Log{"a:apply"}));
  log_.clear();
  RepaintThemedControls();
  EXPECT_EQ(log_, (Log{"a:repaint0"}));  // listed once
  RemoveThemeNotification(&a_);
  log_.clear();
  // Once removed, the client hears nothing from an update.
  UpdateThemedControls();
  EXPECT_TRUE(log_.empty());
}

TEST_F(ThemeManagerTest, ControlsHearThroughPerformAndRepaintOnlyWhenVisible) {
  ListeningControl control(log_);
  // The control is added before any theme exists, so adding sends nothing; its first messages come
  // from ChangeTheme.
  AddThemeNotification(&control);
  ChangeTheme(std::make_unique<TteTheme>());
  RepaintThemedControls();
  // While hidden, the control misses the repaint but still receives the change sent by
  // UpdateThemedControls.
  control.SetVisible(false);
  RepaintThemedControls();
  UpdateThemedControls();
  RemoveThemeNotification(&control);
  EXPECT_EQ(log_, (Log{"ctl:before", "ctl:apply", "ctl:after", "ctl:repaint0", "ctl:change"}));
}

TEST_F(ThemeManagerTest, ClientNoMessageReachesIsRefused) {
  ChangeTheme(std::make_unique<TteTheme>());
  TObject deaf;
  // A plain TObject is neither a message target nor a control, so it is refused with
  // EComponentError and is not kept in the list.
  EXPECT_THROW(AddThemeNotification(&deaf), EComponentError);
  log_.clear();
  AddThemeNotification(&a_);  // the list is still usable, and holds no deaf client
  RepaintThemedControls();
  EXPECT_EQ(log_, (Log{"a:apply", "a:repaint0"}));
}

TEST_F(ThemeManagerTest, ClientLeavingDuringBroadcastIsNotCalledAgain) {
  class Leaver : public TObject, public TteMessageTarget {
   public:
    explicit Leaver(Log& log) : log_(log) {}
    // Removes another client while the broadcast is running, so the test can check that the
    // removed client is skipped.
    void Dispatch(TMessage&) override {
      log_.push_back("leaver");
      RemoveThemeNotification(other);
    }
    TObject* other = nullptr;
    Log& log_;
  } leaver(log_);
  leaver.other = &b_;
  // The leaver is added first, so it runs before b_ and takes b_ out of the list.
  AddThemeNotification(&leaver);
  AddThemeNotification(&b_);
  RepaintThemedControls();
  RemoveThemeNotification(&leaver);
  EXPECT_EQ(log_, (Log{"leaver"}));
}

TEST_F(ThemeManagerTest, HueChangesOfTheCurrentTheme) {
  ChangeTheme(std::make_unique<TteTheme>());
  Listen();
  // A zero shift with no shift in place changes nothing and sends nothing.
  ChangeThemeHue(0);
  ChangeThemeBrightness(0);
  ChangeThemeHueAndBrightness(0, 0);
  EXPECT_TRUE(log_.empty());
  // A non-zero hue recolours the current theme and sends every client a repaint with parameter 1.
  ChangeThemeHue(30);
  EXPECT_EQ(CurrentTheme()->Hue(), 30);
  ChangeThemeHue(0);  // does nothing: the way back is ResetThemeColors
  EXPECT_EQ(CurrentTheme()->Hue(), 30);
  // ResetThemeColors puts the hue back to 0 and the caption colour back to its default. It also
  // sends repaint 1, which is the second pair in the log.
  ResetThemeColors();
  EXPECT_EQ(CurrentTheme()->Hue(), 0);
  EXPECT_EQ(CurrentTheme()->Colors().GetColor(ktcCaptionNormal), 0x00FF0000);
  EXPECT_EQ(log_, (Log{"a:repaint1", "b:repaint1", "a:repaint1", "b:repaint1"}));
}

TEST_F(ThemeManagerTest, LinkChangesCarryTheLink) {
  Listen();
  Link link;
  // Every client hears the link change, and the message carries the link.
  UpdateLinkedControls(&link);
  EXPECT_EQ(log_, (Log{"a:link", "b:link"}));
}

TEST_F(ThemeManagerTest, ObjectDefinedFallsBackToDefaultOnlyWithoutALink) {
  EXPECT_FALSE(IsObjectDefined(kwscStandard, "default"));  // no theme current
  auto current = std::make_unique<NamedTheme>();
  current->defined = "default";
  ChangeTheme(std::move(current));
  // "Form1" is not defined itself, but the current theme defines "default", which the look-up
  // tries next.
  EXPECT_TRUE(IsObjectDefined(kwscStandard, "Form1"));  // falls back to "default"
  EXPECT_FALSE(IsObjectDefined(kwscDialog, "Form1"));
  EXPECT_FALSE(IsObjectDefined(kbscButton, "default"));

  Link link;
  // A link with no theme of its own defers to the current theme, fallback included, and
  // GetThemeLink reports that theme.
  EXPECT_TRUE(IsObjectDefined(kwscStandard, "Form1", &link));  // a link without a theme: the current one
  EXPECT_EQ(GetThemeLink(&link), CurrentTheme());
  auto own = std::make_unique<NamedTheme>();
  own->defined = "default";
  link.theme = std::move(own);
  // Once the link has its own theme, only that theme is asked, and only under the exact name, so
  // "Form1" no longer falls back.
  EXPECT_FALSE(IsObjectDefined(kwscStandard, "Form1", &link));  // only the link's theme, only that name
  EXPECT_TRUE(IsObjectDefined(kwscStandard, "default", &link));
  EXPECT_EQ(GetThemeLink(&link), link.theme.get());
  EXPECT_EQ(GetThemeLink(nullptr), CurrentTheme());
}

TEST_F(ThemeManagerTest, MarginsComeFromTheCurrentTheme) {
  // Margins are read through the current theme, not through this object, so they follow
  // ChangeTheme.
  TteTheme owner;
  EXPECT_EQ(owner.Metrics().GetMargin(ktmiWindowStandard), Margin(0, 0, 0, 0));  // none current
  ChangeTheme(std::make_unique<NamedTheme>());
  // Dialog is not defined: the standard frame is measured.
  EXPECT_EQ(owner.Metrics().GetMargin(ktmiWindowDialog), Margin(3, 30, 5, 7));
  // The vertical toolbar window also measures the standard frame, giving the same 3, 30, 5, 7
  // inset.
  EXPECT_EQ(owner.Metrics().GetMargin(ktmiWindowToolbarVert), Margin(3, 30, 5, 7));
  ChangeTheme(std::make_unique<TteTheme>());  // defines nothing
  EXPECT_EQ(owner.Metrics().GetMargin(ktmiWindowStandard), Margin(0, 0, 0, 0));
}

TEST_F(ThemeManagerTest, RegistryLookups) {
  // Class names compare exactly, while IsThemeAvailable compares theme names without regard to
  // case.
  EXPECT_EQ(GetThemeClass("NamedTheme"), &NamedTheme::StaticThemeClass());
  EXPECT_EQ(GetThemeClass("namedtheme"), nullptr);  // class names compare exactly
  EXPECT_TRUE(IsThemeAvailable("NAMED"));
  EXPECT_FALSE(IsThemeAvailable("Other"));
  EXPECT_FALSE(IsThemeAvailable(static_cast<const TteTheme*>(nullptr)));
  ChangeTheme(std::make_unique<NamedTheme>());
  EXPECT_TRUE(IsThemeAvailable(CurrentTheme()));
  EXPECT_TRUE(ThemeManager().IsThemeAvailable(&TteTheme::StaticThemeClass()));
  // SetUp registered NamedTheme last, so it sits at the last index. Indices outside 0 to count - 1
  // give null.
  const int count = ThemeManager().GetThemeCount();
  EXPECT_EQ(ThemeManager().GetTheme(count - 1), &NamedTheme::StaticThemeClass());
  EXPECT_EQ(ThemeManager().GetTheme(count), nullptr);
  EXPECT_EQ(ThemeManager().GetTheme(-1), nullptr);
  // The file's extension picks the class; the comparison ignores case and the directory.
  EXPECT_EQ(GetThemeByFileName("c:\\x\\blue.NAMED"), &NamedTheme::StaticThemeClass());
  EXPECT_EQ(GetThemeByFileName("blue.other"), nullptr);
  // The combined first entry gathers the extensions of the registered classes. Only ".named"
  // appears, once there and once under NamedTheme's own description.
  EXPECT_EQ(GetDialogFilter(), "All supported themes (*.named)|*.named|Named themes|*.named");
}

TEST_F(ThemeManagerTest, LoadFromStreamAsksEachClassFromTheStart) {
  // The signature sits at offset 2, and the position is set there. The checks and the load start
  // from that position, so the signature is found and the name after it is read.
  MemoryStream stream = StreamOf("xxNAMDSkin1");
  stream.SetPosition(2);
  std::unique_ptr<TteTheme> theme = LoadThemeFromStream(stream);
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(static_cast<NamedTheme&>(*theme).defined, "Skin1");

  MemoryStream empty = StreamOf("NAMD");  // accepted, but the theme cannot load it
  EXPECT_EQ(LoadThemeFromStream(empty), nullptr);
  // No class accepts these bytes, and the stream is left at its starting position.
  MemoryStream other = StreamOf("JUNKJUNK");
  EXPECT_EQ(LoadThemeFromStream(other), nullptr);
  EXPECT_EQ(other.Position(), 0);
}

TEST_F(ThemeManagerTest, LoadFromFileFindsFilesBesideTheProgram) {
  char exe[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe, n);
  // Keeps the directory part up to and including the last slash or backslash.
  dir = dir.substr(0, dir.find_last_of("\\/") + 1);
  const std::string name = "orva_theme_test.named";
  { std::ofstream(dir + name) << "x"; }
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  // With the working directory moved elsewhere, a relative name can only be found beside the
  // program.
  SetCurrentDirectoryA("C:\\");  // the file is not in the working directory
  std::unique_ptr<TteTheme> theme = LoadThemeFromFile(name);
  // The directory is restored and the file deleted before any assertion, so a failing check does
  // not leave them changed.
  SetCurrentDirectoryA(cwd);
  std::remove((dir + name).c_str());
  ASSERT_NE(theme, nullptr);
  // The theme receives the full path, built from the program's directory.
  EXPECT_EQ(static_cast<NamedTheme&>(*theme).loadedFrom, dir + name);
  // An empty name, an absolute path to no file, and a relative name found in neither place all
  // give null.
  EXPECT_EQ(LoadThemeFromFile(""), nullptr);
  EXPECT_EQ(LoadThemeFromFile("C:\\no\\such.named"), nullptr);
  EXPECT_EQ(LoadThemeFromFile("missing.named"), nullptr);
}

TEST(ThemeStores, PropertiesByCaseInsensitiveName) {
  TObject a, b;
  // A property that was never stored reads as 0.
  EXPECT_EQ(GetPropFromStore(&a, "Color"), 0);
  AddPropToStore(&a, "Color", 7);
  // Names ignore case, so this replaces 7. Each object keeps its own properties, so b's "Color" is
  // separate.
  AddPropToStore(&a, "COLOR", 9);  // replaces
  AddPropToStore(&b, "Color", 3);
  EXPECT_EQ(GetPropFromStore(&a, "color"), 9);
  EXPECT_EQ(GetPropFromStore(&b, "color"), 3);
  EXPECT_EQ(GetPropFromStore(&a, "Height"), 0);
  RemovePropFromStore(&a, "cOLOR");
  EXPECT_EQ(GetPropFromStore(&a, "Color"), 0);
  // Removed so the process-wide store keeps nothing from this test.
  RemovePropFromStore(&b, "Color");
}

TEST(ThemeStores, ObjectsKeepAPrivateCopy) {
  TFont font;
  font.SetName(L"Arial");
  // The store keeps a copy, so the later SetName does not reach it, and restoring brings back
  // "Arial".
  AddObjectToStore(&font);
  font.SetName(L"Tahoma");
  AssignFromStoredObject(&font);
  EXPECT_EQ(font.Name(), L"Arial");
  font.SetName(L"Courier");
  AddObjectToStore(&font);  // stored again: the copy follows
  font.SetName(L"Tahoma");
  AssignFromStoredObject(&font);
  EXPECT_EQ(font.Name(), L"Courier");
  // After removal, restoring leaves the font unchanged.
  RemoveObjectFromStore(&font);
  font.SetName(L"Tahoma");
  AssignFromStoredObject(&font);
  EXPECT_EQ(font.Name(), L"Tahoma");
}

TEST(ThemeStores, EveryKindOfObjectIsRestoredOrRefused) {
  // Each kind: set a value, store, change it, restore, read it back.
  struct Case {
    const char* kind;
    std::function<std::unique_ptr<TPersistent>()> make;
    std::function<void(TPersistent&, int)> set;
    std::function<int(TPersistent&)> get;
  };
  // One case per accepted kind. The value 3 is stored, 5 overwrites the live object, and restoring
  // must bring back 3.
  const Case cases[] = {
      {"pen", [] { return std::make_unique<TPen>(); },
       [](TPersistent& o, int v) { static_cast<TPen&>(o).SetWidth(v); },
       [](TPersistent& o) { return static_cast<TPen&>(o).Width(); }},
      {"brush", [] { return std::make_unique<TBrush>(); },
       [](TPersistent& o, int v) { static_cast<TBrush&>(o).SetColor(static_cast<TColor>(v)); },
       [](TPersistent& o) { return static_cast<int>(static_cast<TBrush&>(o).Color()); }},
      {"string list", [] { return std::make_unique<TStringList>(); },
       [](TPersistent& o, int v) {
         auto& list = static_cast<TStringList&>(o);
         list.Clear();
         for (int i = 0; i < v; ++i) list.Add(L"line");
       },
       [](TPersistent& o) { return static_cast<TStringList&>(o).Count(); }},
      {"skin bitmap", [] { return std::make_unique<TteBitmap>(); },
       [](TPersistent& o, int v) {
         auto& b = static_cast<TteBitmap&>(o);
         b.SetSize(2, 2);
         b.SetPixel(1, 1, static_cast<TteColor>(v));
       },
       [](TPersistent& o) { return static_cast<int>(static_cast<TteBitmap&>(o).GetPixel(1, 1)); }},
      {"toolkit bitmap", [] { return std::make_unique<TBitmap>(); },
       [](TPersistent& o, int v) {
         auto& b = static_cast<TBitmap&>(o);
         b.SetPixelFormat(pf32bit);
         b.SetSize(2, 2);
         // Writes row 1, column 1 of the 32-bit bitmap directly through its scan line.
         static_cast<std::uint32_t*>(b.ScanLine(1))[1] = static_cast<std::uint32_t>(v);
       },
       [](TPersistent& o) { return static_cast<int>(static_cast<std::uint32_t*>(static_cast<TBitmap&>(o).ScanLine(1))[1]); }},
  };
  for (const Case& k : cases) {
    std::unique_ptr<TPersistent> object = k.make();
    k.set(*object, 3);
    AddObjectToStore(object.get());
    k.set(*object, 5);
    AssignFromStoredObject(object.get());
    EXPECT_EQ(k.get(*object), 3) << k.kind;
    // Removed each time, so the store keeps no entry for an object about to be destroyed.
    RemoveObjectFromStore(object.get());
  }
  TPersistent unknown;
  EXPECT_THROW(AddObjectToStore(&unknown), EConvertError);
  // Nothing was stored for this object, so restoring does nothing.
  AssignFromStoredObject(&unknown);  // nothing was kept
}

}  // namespace
