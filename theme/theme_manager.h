#pragma once
// The process-wide theme manager: the registry of theme classes, the
// current theme (owned), the list of clients told of every change, and two
// small stores controls use to keep their own property values while themed.
// The free functions below forward to it; all run on the GUI thread only.
#include <memory>
#include <string>
#include <vector>

#include "theme/theme.h"
#include "theme/theme_messages.h"
#include "theme/theme_utility_window.h"
#include "toolkit/core/component.h"
#include "toolkit/core/stream.h"

class TControl;

class TteThemeManager : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TteThemeManager();
  ~TteThemeManager() override;

  // --- classes ---
  void RegisterTheme(TteThemeClass cls);
  void UnregisterTheme(TteThemeClass cls);
  int GetThemeCount() const { return static_cast<int>(classes_.size()); }
  TteThemeClass GetTheme(int index) const;
  TteThemeClass GetThemeClass(const std::string& className) const;
  bool IsThemeAvailable(TteThemeClass cls) const;
  bool IsThemeAvailable(const std::string& themeName) const;

  // --- the current theme ---
  TteTheme* CurrentTheme() const { return current_.get(); }
  void ChangeTheme(std::unique_ptr<TteTheme> theme);
  void ChangeTheme(TteThemeClass cls);
  void ChangeTheme(const std::string& themeName);
  void ReleaseTheme();

  // --- clients ---
  // A client is a control (told through Perform) or a TteMessageTarget (told
  // through Dispatch); any other object is refused with EComponentError.
  void AddThemeNotification(TObject* client);
  void RemoveThemeNotification(TObject* client);
  void Broadcast(UINT msg, WPARAM wparam, LPARAM lparam);
  // One client alone; a control gets it through Perform.
  static void SendTo(TObject* client, UINT msg, WPARAM wparam, LPARAM lparam);

 private:
  void Replace(std::unique_ptr<TteTheme> theme, bool announceAsChange);

  std::vector<TteThemeClass> classes_;
  std::vector<TObject*> clients_;
  TteUtilityWindow window_;
  std::unique_ptr<TteTheme> current_;
};

// The manager, made on first use.
TteThemeManager& ThemeManager();
// The current theme, or null.
TteTheme* CurrentTheme();

void RegisterTheme(TteThemeClass cls);
void UnregisterTheme(TteThemeClass cls);
TteThemeClass GetThemeClass(const std::string& className);
bool IsThemeAvailable(const TteTheme* theme);
bool IsThemeAvailable(const std::string& themeName);
void AddThemeNotification(TObject* client);
void RemoveThemeNotification(TObject* client);
// Takes ownership of theme.
void ChangeTheme(std::unique_ptr<TteTheme> theme);
void ChangeTheme(const std::string& themeName);
void ChangeTheme(TteThemeClass cls);
void ReleaseTheme();
void ResetTheme();
void ResetThemeColors();
void ChangeThemeHue(int hue);
void ChangeThemeBrightness(int brightness);
void ChangeThemeHueAndBrightness(int hue, int brightness);
void RepaintThemedControls();
void UpdateThemedControls();
class TteCustomThemeLink;
void UpdateLinkedControls(TteCustomThemeLink* link);

// Around the writing of a component's properties in a designer, while a
// theme is current: the theme is taken off the component before and put
// back after, so that what is stored is the component's own values, not
// the theme's. Outside a designer, or with no theme, they do nothing.
void BeforeWriteState(TComponent* component);
void AfterWriteState(TComponent* component);

// Null when nothing can read the file or stream; the caller owns the theme.
std::unique_ptr<TteTheme> LoadThemeFromFile(const std::string& fileName);
std::unique_ptr<TteTheme> LoadThemeFromStream(TStream& stream);
// The registered class that reads the stream (the first that recognises
// it), or null; the stream's position is left where it was.
TteThemeClass ThemeClassOfStream(TStream& stream);
void SaveThemeToFile(TteTheme* theme, const std::string& fileName);
void SaveThemeToStream(TteTheme* theme, TStream& stream);
TteThemeClass GetThemeByFileName(const std::string& fileName);
std::string GetDialogFilter();
