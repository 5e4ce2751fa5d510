#pragma once
// A theme class whose stream is "STUB" and a name, a built-in theme class,
// a client that logs what it hears, and forms read from their text.
#include <string>
#include <vector>

#include "theme/theme.h"
#include "theme/theme_messages.h"
#include "toolkit/core/component.h"

using Log = std::vector<std::string>;

class StubTheme : public TteTheme {
 public:
  static const TteThemeClassRec& StaticThemeClass();
  TteThemeClass ThemeClass() const override { return &StaticThemeClass(); }
  static std::string GetThemeName() { return "Stub"; }
  static TteThemeConfig GetThemeConfig() { return {false, true, true, "Stub themes|*.stub", ".stub"}; }
  static bool CheckStream(TStream& stream);
  bool LoadFromStream(TStream& stream) override;
  bool SaveToStream(TStream& stream) override;
};

// A theme the engine and link create by name.
class BuiltInTheme : public TteTheme {
 public:
  static const TteThemeClassRec& StaticThemeClass();
  TteThemeClass ThemeClass() const override { return &StaticThemeClass(); }
  static std::string GetThemeName() { return "Flat Look"; }
  static TteThemeConfig GetThemeConfig() { return {true, false, false, "", ""}; }
};

// The bytes a StubTheme named name saves.
std::string StubBytes(const std::string& name);
// A kind-2 envelope holding bytes under name.
std::string NamedEnvelope(const std::string& name, const std::string& bytes);
// bytes in the text form's hex notation, braces included.
std::string HexValue(const std::string& bytes);

// A client that is not a control; logs "link" and the theme codes.
class Listener : public TObject, public TteMessageTarget {
 public:
  explicit Listener(Log& log) : log_(log) {}
  void Dispatch(TMessage& m) override;

 private:
  Log& log_;
};

// The root of the forms the tests read.
class TRegistryForm : public TComponent {
 public:
  TRegistryForm() : TComponent(nullptr) {}
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

// Registers the stub and built-in themes, the registry classes and the form.
void RegisterRegistryTestClasses();
void UnregisterRegistryTestThemes();
// A form holding TeThemeEngine1, TeThemeList1 with one item of envelope,
// and TeThemeLink1, stored as the updater's window stores them.
std::string RegistryFormText(const std::string& envelope, int engineIndex = 0, int linkIndex = 0);
// Reads the text form into form.
void ReadForm(TRegistryForm& form, const std::string& text);
