/*
 * Keeps the engine's published selectors in step with the application's current theme, which the
 * theme manager owns. Each of the three setters, for a list index, a file or a built-in class
 * name, makes a theme and hands it to ChangeTheme. It then re-applies the hue and brightness
 * deltas and clears the other two selectors, so that after a successful load only one of them is
 * set. Theme messages work the other way: when the theme changes by any route, SNMThemeMessage
 * works out which selector describes it and then raises OnThemeChanged.
 */
#include "theme/theme_engine.h"

#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"

// Published properties, read and written through the setters below. ThemeIndex defaults to -1, the
// field's initial value, meaning no list entry. Version's setter does nothing, so the streamed
// value is ignored.
const TClassInfo& TTeThemeEngine::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemeEngine, TComponent>("TTeThemeEngine", [](auto& c) {
    c.Integer("DeltaHue", &TTeThemeEngine::DeltaHue, &TTeThemeEngine::SetDeltaHue);
    c.Integer("DeltaBrightness", &TTeThemeEngine::DeltaBrightness, &TTeThemeEngine::SetDeltaBrightness);
    c.String("ThemeFile", &TTeThemeEngine::ThemeFile, &TTeThemeEngine::SetThemeFile);
    c.Component("ThemeList", &TTeThemeEngine::ThemeList, &TTeThemeEngine::SetThemeList);
    c.Integer("ThemeIndex", &TTeThemeEngine::ThemeIndex, &TTeThemeEngine::SetThemeIndex).WithDefault(-1);
    c.String("ThemeBuilding", &TTeThemeEngine::ThemeBuilding, &TTeThemeEngine::SetThemeBuilding);
    c.String("Version", &TTeThemeEngine::Version, &TTeThemeEngine::SetVersion);
    c.Event("OnThemeChanged", &TTeThemeEngine::OnThemeChanged);
  });
  return info;
}

// Registers the engine for theme notifications so that SNMThemeMessage hears every theme change;
// the destructor unregisters it.
TTeThemeEngine::TTeThemeEngine(TComponent* owner) : TComponent(owner) { AddThemeNotification(this); }

// The current theme stays: it belongs to the theme manager, not the engine.
TTeThemeEngine::~TTeThemeEngine() { RemoveThemeNotification(this); }

// Runs after a new theme is installed. Zero deltas are skipped. Example: hue 30 and brightness 0
// give one call, ChangeThemeHue(30).
void TTeThemeEngine::ApplyDeltas() {
  if (delta_hue_ != 0) ChangeThemeHue(delta_hue_);
  if (delta_brightness_ != 0) ChangeThemeBrightness(delta_brightness_);
}

// The shifting functions take a zero as "no change", so deltas set back
// to zero would leave the current theme shifted: they reset its colours.
void TTeThemeEngine::ShiftCurrentTheme() {
  // Example: after hue goes from 30 to 0 with brightness 0, the first test fails. The theme still
  // reports Hue() 30, so its colours are reset.
  if (delta_hue_ != 0 || delta_brightness_ != 0) {
    ChangeThemeHueAndBrightness(delta_hue_, delta_brightness_);
  } else if (TteTheme* theme = CurrentTheme(); theme != nullptr && (theme->Hue() != 0 || theme->Brightness() != 0)) {
    ResetThemeColors();
  }
}

void TTeThemeEngine::SetDeltaHue(int value) {
  // Setting the same value returns at once and does not re-derive the theme.
  if (value == delta_hue_) return;
  delta_hue_ = value;
  ShiftCurrentTheme();
}

void TTeThemeEngine::SetDeltaBrightness(int value) {
  if (value == delta_brightness_) return;
  delta_brightness_ = value;
  ShiftCurrentTheme();
}

void TTeThemeEngine::SetThemeIndex(int value) {
  theme_index_ = value;
  // The index is stored first, even when it is out of range or cannot be loaded. Loading happens
  // only with a non-empty list and a non-negative index. If LoadEntry returns null, nothing else
  // changes and the previous theme stays current.
  if (theme_list_ != nullptr && theme_list_->Themes()->Count() > 0 && theme_index_ >= 0) {
    if (std::unique_ptr<TteTheme> theme = theme_list_->LoadEntry(theme_index_)) {
      ChangeTheme(std::move(theme));
      ApplyDeltas();
      // Clears the other selectors so that the properties name only the list entry.
      theme_file_.clear();
      theme_building_ = SNoTheme;
    }
  } else if (theme_file_.empty()) {
    // With no entry to load, the current theme is released only if no theme file is selected, so
    // clearing the index does not drop a theme chosen by file.
    ReleaseTheme();
  }
}

void TTeThemeEngine::SetThemeList(TTeThemeList* list) {
  // Stops watching the old list only when it is being replaced by a different one, then watches
  // the new list so that its destruction arrives in Notification.
  if (theme_list_ != nullptr && theme_list_ != list) theme_list_->RemoveFreeNotification(this);
  theme_list_ = list;
  if (list != nullptr) {
    list->FreeNotification(this);
  } else {
    // Detaching the list clears the index but leaves the current theme as it is.
    theme_index_ = -1;
  }
}

void TTeThemeEngine::SetThemeFile(const std::string& name) {
  // The name is kept even when loading fails. A failed load releases the theme only if no list
  // entry is selected.
  theme_file_ = name;
  if (std::unique_ptr<TteTheme> theme = LoadThemeFromFile(name)) {
    ChangeTheme(std::move(theme));
    ApplyDeltas();
    theme_index_ = -1;
    theme_building_ = SNoTheme;
  } else if (theme_index_ == -1) {
    ReleaseTheme();
  }
}

void TTeThemeEngine::SetThemeBuilding(const std::string& name) {
  theme_building_ = name;
  // SNoTheme leaves the current theme untouched. An unknown name is turned back into SNoTheme,
  // also without any change.
  if (name == SNoTheme) return;
  const TteThemeClass cls = FindBuiltInThemeClass(name);
  if (cls == nullptr) {
    theme_building_ = SNoTheme;
    return;
  }
  if (std::unique_ptr<TteTheme> theme = cls->Create()) {
    ChangeTheme(std::move(theme));
    ApplyDeltas();
    theme_file_.clear();
    theme_index_ = -1;
  }
  // The stored name becomes the class's own GetThemeName, whatever spelling was passed in.
  theme_building_ = cls->GetThemeName();
}

void TTeThemeEngine::Loaded() {
  TComponent::Loaded();
  // SetThemeIndex stores the index even while no list is attached. Calling it again once loading
  // ends loads the entry from whatever list is attached by then.
  if (theme_list_ != nullptr && theme_index_ >= 0) SetThemeIndex(theme_index_);
}

void TTeThemeEngine::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // When the attached list is destroyed, the engine releases the theme, clears the index and drops
  // the pointer, so the list is not used afterwards.
  if (operation == opRemove && component != nullptr && component == theme_list_) {
    ReleaseTheme();
    SetThemeIndex(-1);
    SetThemeList(nullptr);
  }
}

const MessageTable& TTeThemeEngine::Messages() {
  // Routes SNM_THEMEMESSAGE to SNMThemeMessage; Dispatch sends every message through this table.
  static const MessageTable table =
      MessageTable::Of<TTeThemeEngine>(On<SNM_THEMEMESSAGE, &TTeThemeEngine::SNMThemeMessage>());
  return table;
}

void TTeThemeEngine::Dispatch(TMessage& message) { MessageHandlers().Dispatch(*this, message); }

void TTeThemeEngine::SNMThemeMessage(TSNMThemeMessage& message) {
  const WPARAM code = message.Code;
  // The properties are synced only outside loading, but OnThemeChanged is raised either way.
  if (code == SMP_CHANGETHEME || code == SMP_APPLYTHEME) {
    const TteTheme* current = CurrentTheme();
    if (!Loading() && current != nullptr) {
      const TteThemeClass cls = current->ThemeClass();
      // A built-in theme is described by its class name alone.
      if (cls->GetThemeConfig().Building) {
        theme_building_ = cls->GetThemeName();
        theme_index_ = -1;
        theme_file_.clear();
      } else {
        theme_building_ = SNoTheme;
        // An engine with no file takes the theme's own file name. Otherwise the theme is looked up
        // in the list by display name, and when no entry matches, the selectors stay as they were.
        if (theme_file_.empty() && !current->ThemeFileName().empty()) {
          theme_file_ = current->ThemeFileName();
          theme_index_ = -1;
        } else if (theme_list_ != nullptr) {
          const int index = theme_list_->IndexOfName(current->ThemeName());
          if (index >= 0) {
            theme_file_.clear();
            theme_index_ = index;
          }
        }
      }
    }
    OnThemeChanged(this);
  } else if (code == SMP_REMOVETHEME) {
    if (!Loading()) {
      theme_file_.clear();
      theme_building_ = SNoTheme;
      theme_index_ = -1;
    }
    OnThemeChanged(this);
  }
}
