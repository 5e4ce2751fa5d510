#pragma once
// The gallery's theme picker: a thumbnail for each theme the program has,
// the themes stored in its theme list and the skin files beside the exe,
// and buttons that shift the hue and brightness. Choosing a thumbnail makes
// its theme the window's: the current theme, which the controls follow, and
// the theme of the link the skinned frame names.
#include <functional>
#include <string>
#include <vector>

#include "controls/te_button.h"
#include "controls/te_theme_preview.h"
#include "controls/window_timer.h"
#include "theme/theme_engine.h"
#include "theme/theme_list_link.h"
#include "theme/theme_list.h"
#include "toolkit/win/label.h"

class TWinControl;

// Where the picker's themes come from and what it switches.
struct TThemePickerParts {
  TWinControl* Parent = nullptr;
  TTeThemeEngine* Engine = nullptr;
  TTeThemeLink* FrameLink = nullptr;
  TTeThemeList* Stored = nullptr;
  TLabel* ShiftLabel = nullptr;
  std::function<void(const std::wstring&)> Log;
};

class TThemePicker {
 public:
  // The skin files the picker offers, by extension.
  static const std::vector<std::wstring>& SkinFileExtensions();
  static constexpr int kHueStep = 30, kBrightnessStep = 20;
  // How long each skin shows while the picker cycles through them.
  static constexpr int kCycleMs = 3000;

  explicit TThemePicker(TThemePickerParts parts);
  ~TThemePicker();
  TThemePicker(const TThemePicker&) = delete;
  TThemePicker& operator=(const TThemePicker&) = delete;

  // One thumbnail per stored theme, then per skin file of folder (sorted by
  // name), laid out in columns from (left, top).
  void Populate(const std::wstring& folder, int left, int top);
  // Makes entry index the window's theme.
  void Choose(int index);
  // Turns cycling on or off: on, the next theme is chosen every kCycleMs,
  // whatever has the mouse and the keys (an open menu, a dialog), so every
  // look can be watched on every part of the window.
  void ToggleCycling();
  void ShiftHue(int step);
  void ShiftBrightness(int step);

 private:
  struct Entry {
    std::wstring Name;
    int StoredIndex = -1;  // else File names the skin file
    std::string File;
    TTeThemePreview* Preview = nullptr;
  };
  // The thumbnail of entry, drawn in link's theme.
  void AddEntry(Entry entry, TTeThemeLink* link, int left, int top);
  void ShowShift();
  void AddCycleButton(int left, int top);

  TThemePickerParts parts_;
  std::vector<Entry> entries_;
  int chosen_ = 0;
  TTeButton* cycle_button_ = nullptr;
  TWindowTimer cycle_;
};
