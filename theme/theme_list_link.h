#pragma once
// TTeThemeLink: a theme object of its own, chosen like the engine chooses
// the current theme (list entry, file or built-in class), for the controls
// that name the link instead of following the current theme.
#include <memory>
#include <string>

#include "theme/theme_link.h"
#include "theme/theme_list.h"

class TTeThemeLink : public TteCustomThemeLink {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTeThemeLink(TComponent* owner);
  ~TTeThemeLink() override;

  int DeltaHue() const { return delta_hue_; }
  void SetDeltaHue(int value);
  int DeltaBrightness() const { return delta_brightness_; }
  void SetDeltaBrightness(int value);
  const std::string& ThemeFile() const { return theme_file_; }
  void SetThemeFile(const std::string& name);
  const std::string& ThemeBuilding() const { return theme_building_; }
  void SetThemeBuilding(const std::string& name);
  TTeThemeList* ThemeList() const { return theme_list_; }
  void SetThemeList(TTeThemeList* list);
  int ThemeIndex() const { return theme_index_; }
  void SetThemeIndex(int value);

  TteTheme* GetTheme() override { return theme_.get(); }
  // Frees the link's theme and tells the linked controls.
  void ReleaseTheme();

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // The link's theme becomes theme, shifted by the deltas; the controls hear.
  void Replace(std::unique_ptr<TteTheme> theme);
  bool Loading() const { return ComponentState().Contains(csLoading); }

  int delta_hue_ = 0;
  int delta_brightness_ = 0;
  std::string theme_file_;
  std::string theme_building_ = SNoTheme;
  TTeThemeList* theme_list_ = nullptr;
  int theme_index_ = -1;
  std::unique_ptr<TteTheme> theme_;
};
