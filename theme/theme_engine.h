#pragma once
// TTeThemeEngine chooses the application's current theme: an entry of a
// theme list, a theme file or a built-in theme class. It listens to theme
// changes, so its properties always describe the theme now current,
// however that theme was chosen.
#include <string>

#include "theme/theme_list.h"
#include "theme/theme_messages.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"

class TTeThemeEngine : public TComponent, public TteMessageTarget {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTeThemeEngine(TComponent* owner);
  ~TTeThemeEngine() override;

  int DeltaHue() const { return delta_hue_; }
  void SetDeltaHue(int value);
  int DeltaBrightness() const { return delta_brightness_; }
  void SetDeltaBrightness(int value);
  const std::string& ThemeFile() const { return theme_file_; }
  void SetThemeFile(const std::string& name);
  TTeThemeList* ThemeList() const { return theme_list_; }
  void SetThemeList(TTeThemeList* list);
  int ThemeIndex() const { return theme_index_; }
  void SetThemeIndex(int value);
  const std::string& ThemeBuilding() const { return theme_building_; }
  void SetThemeBuilding(const std::string& name);
  std::string Version() const { return kThemeRegistryVersion; }
  void SetVersion(const std::string&) {}
  TNotifyEvent OnThemeChanged;

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const { return Messages(); }

 private:
  void SNMThemeMessage(TSNMThemeMessage& message);
  void ApplyDeltas();
  void ShiftCurrentTheme();
  bool Loading() const { return ComponentState().Contains(csLoading); }

  int delta_hue_ = 0;
  int delta_brightness_ = 0;
  std::string theme_file_;
  TTeThemeList* theme_list_ = nullptr;
  int theme_index_ = -1;
  std::string theme_building_ = SNoTheme;
};
