/*
 * Supplies the fixtures for the theme registry tests: a stub theme class whose stream is the text
 * STUB followed by its name, a built-in theme class, builders for envelope bytes and for the text
 * form of a form holding an engine, a list and a link, and a listener that logs notifications.
 * RegisterRegistryTestClasses must run before any form is read or any theme is created by name.
 * UnregisterRegistryTestThemes undoes its two theme registrations in reverse order.
 */
#include "registry_fixture.h"

#include "theme/theme_list.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/stream.h"
#include "toolkit/core/text_form.h"

// The class record is a function-local static, built once on first use, with TteTheme's record as
// its parent.
const TteThemeClassRec& StubTheme::StaticThemeClass() {
  static const TteThemeClassRec rec = MakeThemeClass<StubTheme>("StubTheme", &TteTheme::StaticThemeClass());
  return rec;
}

// Accepts a stream only if its next four bytes are the signature, and consumes whatever it reads
// either way.
bool StubTheme::CheckStream(TStream& stream) {
  char sig[4] = {};
  return stream.Read(sig, 4) == 4 && std::string(sig, 4) == "STUB";
}

// Skips four signature bytes without checking them and takes everything up to the end of the
// stream as the name; an empty name is still set, but the load is reported as failed.
bool StubTheme::LoadFromStream(TStream& stream) {
  char sig[4];
  if (stream.Read(sig, 4) != 4) return false;
  std::string name;
  char c;
  while (stream.Read(&c, 1) == 1) name += c;
  SetThemeName(name);
  return !name.empty();
}

bool StubTheme::SaveToStream(TStream& stream) {
  const std::string bytes = StubBytes(ThemeName());
  return stream.Write(bytes.data(), bytes.size()) == bytes.size();
}

const TteThemeClassRec& BuiltInTheme::StaticThemeClass() {
  static const TteThemeClassRec rec = MakeThemeClass<BuiltInTheme>("BuiltInTheme", &TteTheme::StaticThemeClass());
  return rec;
}

std::string StubBytes(const std::string& name) { return "STUB" + name; }

std::string NamedEnvelope(const std::string& name, const std::string& bytes) {
  auto u32 = [](std::size_t v) {
    std::string out;
    // Each size is written as four bytes, lowest byte first; for example, a name of 4 bytes
    // becomes 04 00 00 00.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
    return out;
  };
  // The upper count half is not zero, as in the stored Aqua item.
  return "\x02" + u32(name.size()) + name + u32(bytes.size()) + "\x01\x02\x03\x04" + bytes;
}

// Each byte becomes two uppercase hex digits, with a line break before every 32nd byte, the first
// byte included; an empty input gives {}.
std::string HexValue(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) out += "\n";
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out + "}";
}

void Listener::Dispatch(TMessage& m) {
  if (m.Msg == SNM_LINKCHANGED) {
    log_.push_back("link");
    return;
  }
  if (m.Msg != SNM_THEMEMESSAGE) return;
  // Theme message codes 0 to 5 are logged by name and any other code as ?; messages of other kinds
  // are ignored.
  static const char* const names[] = {"change", "before", "after", "apply", "remove", "repaint"};
  log_.push_back(m.WParam < 6 ? names[m.WParam] : "?");
}

const TClassInfo& TRegistryForm::StaticClass() {
  static const TClassInfo info = DeclareClass<TRegistryForm, TComponent>("TRegistryForm");
  return info;
}

void RegisterRegistryTestClasses() {
  RegisterTheme(&StubTheme::StaticThemeClass());
  RegisterTheme(&BuiltInTheme::StaticThemeClass());
  RegisterThemeRegistryClasses();
  RegisterClass<TRegistryForm>();
}

void UnregisterRegistryTestThemes() {
  UnregisterTheme(&BuiltInTheme::StaticThemeClass());
  UnregisterTheme(&StubTheme::StaticThemeClass());
}

void ReadForm(TRegistryForm& form, const std::string& text) { ReadComponent(form, TextToObject(text)); }

// The engine is written before the list it names, so its ThemeIndex is read while the list is not
// yet known; the item's ThemeStore text is replaced by the name from the envelope.
std::string RegistryFormText(const std::string& envelope, int engineIndex, int linkIndex) {
  return "object Form: TRegistryForm\n"
         "  object TeThemeEngine1: TTeThemeEngine\n"
         "    DeltaHue = 0\n    DeltaBrightness = 0\n    ThemeList = TeThemeList1\n"
         "    ThemeIndex = " + std::to_string(engineIndex) + "\n"
         "    ThemeBuilding = 'No theme'\n    Version = '6.0'\n"
         "  end\n"
         "  object TeThemeList1: TTeThemeList\n"
         "    Themes = <\n      item\n        ThemeStore = 'ignored'\n        Tag = 7\n"
         "        ThemeStream = " + HexValue(envelope) + "\n      end>\n"
         "  end\n"
         "  object TeThemeLink1: TTeThemeLink\n"
         "    DeltaHue = 0\n    DeltaBrightness = 0\n    ThemeBuilding = 'No theme'\n"
         "    ThemeList = TeThemeList1\n"
         "    ThemeIndex = " + std::to_string(linkIndex) + "\n"
         "  end\n"
         "end\n";
}
