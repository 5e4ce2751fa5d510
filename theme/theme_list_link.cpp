/*
 * Gives a link its own theme object, taken from a TTeThemeList entry, a theme file or a registered
 * built-in class. Each setter that obtains a theme hands it to Replace. Replace applies the stored
 * hue and brightness deltas and broadcasts a link change. The file and built-in setters also reset
 * the other sources' properties, so only one source stays recorded. While a form resource loads
 * the list may arrive after the index, so Loaded applies the index again; the link watches the
 * list and forgets it when the list is destroyed.
 */
#include "theme/theme_list_link.h"

#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"

const TClassInfo& TTeThemeLink::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemeLink, TteCustomThemeLink>("TTeThemeLink", [](auto& c) {
    c.Integer("DeltaHue", &TTeThemeLink::DeltaHue, &TTeThemeLink::SetDeltaHue);
    c.Integer("DeltaBrightness", &TTeThemeLink::DeltaBrightness, &TTeThemeLink::SetDeltaBrightness);
    c.String("ThemeFile", &TTeThemeLink::ThemeFile, &TTeThemeLink::SetThemeFile);
    c.String("ThemeBuilding", &TTeThemeLink::ThemeBuilding, &TTeThemeLink::SetThemeBuilding);
    c.Component("ThemeList", &TTeThemeLink::ThemeList, &TTeThemeLink::SetThemeList);
    c.Integer("ThemeIndex", &TTeThemeLink::ThemeIndex, &TTeThemeLink::SetThemeIndex).WithDefault(-1);
  });
  return info;
}

TTeThemeLink::TTeThemeLink(TComponent* owner) : TteCustomThemeLink(owner) {}
TTeThemeLink::~TTeThemeLink() = default;

void TTeThemeLink::Replace(std::unique_ptr<TteTheme> theme) {
  theme_ = std::move(theme);
  // A theme from any source is shifted by the stored deltas, so changing the source keeps the
  // colour shift. Callers always pass a non-null theme.
  if (delta_hue_ != 0) theme_->ChangeThemeHue(delta_hue_);
  if (delta_brightness_ != 0) theme_->ChangeThemeBrightness(delta_brightness_);
  UpdateLinkedControls(this);
}

void TTeThemeLink::ReleaseTheme() {
  if (theme_ == nullptr) return;
  theme_.reset();
  UpdateLinkedControls(this);
}

void TTeThemeLink::SetDeltaHue(int value) {
  delta_hue_ = value;
  // Setting a delta broadcasts even when there is no theme. The stored value is what Replace
  // applies to later themes.
  if (theme_ != nullptr) theme_->ChangeThemeHue(value);
  UpdateLinkedControls(this);
}

void TTeThemeLink::SetDeltaBrightness(int value) {
  delta_brightness_ = value;
  if (theme_ != nullptr) theme_->ChangeThemeBrightness(value);
  UpdateLinkedControls(this);
}

void TTeThemeLink::SetThemeIndex(int value) {
  theme_index_ = value;
  // LoadEntry may clamp theme_index_ to the last entry. A failed load keeps the current theme.
  if (theme_list_ != nullptr && theme_list_->Themes()->Count() > 0 && theme_index_ >= 0) {
    if (std::unique_ptr<TteTheme> theme = theme_list_->LoadEntry(theme_index_)) Replace(std::move(theme));
  } else if (theme_file_.empty() && !Loading()) {
    ReleaseTheme();
  }
}

void TTeThemeLink::SetThemeList(TTeThemeList* list) {
  // Switching lists stops watching the old one, while setting the same list again keeps its
  // notification. A null list resets the index but keeps the theme.
  if (theme_list_ != nullptr && theme_list_ != list) theme_list_->RemoveFreeNotification(this);
  theme_list_ = list;
  if (list != nullptr) {
    list->FreeNotification(this);
  } else {
    theme_index_ = -1;
  }
}

void TTeThemeLink::SetThemeFile(const std::string& name) {
  theme_file_ = name;
  // A file that does not load leaves the link's theme as it was.
  if (std::unique_ptr<TteTheme> theme = LoadThemeFromFile(name)) {
    // A loaded file becomes the only source, so the index and built-in name are reset.
    theme_index_ = -1;
    theme_building_ = SNoTheme;
    Replace(std::move(theme));
  }
}

void TTeThemeLink::SetThemeBuilding(const std::string& name) {
  theme_building_ = name;
  // SNoTheme itself leaves the current theme untouched.
  if (name == SNoTheme) return;
  const TteThemeClass cls = FindBuiltInThemeClass(name);
  // An unknown name is stored as SNoTheme, and the theme stays as it was.
  if (cls == nullptr) {
    theme_building_ = SNoTheme;
    return;
  }
  if (std::unique_ptr<TteTheme> theme = cls->Create()) {
    theme_file_.clear();
    theme_index_ = -1;
    Replace(std::move(theme));
  }
  // The lookup ignores case, so the stored name takes the class's own spelling.
  theme_building_ = cls->GetThemeName();
}

void TTeThemeLink::Loaded() {
  TteCustomThemeLink::Loaded();
  // Property order in the resource is not fixed. Repeating the index here loads the entry once the
  // list is known.
  if (theme_list_ != nullptr && theme_index_ >= 0) SetThemeIndex(theme_index_);
}

void TTeThemeLink::Notification(TComponent* component, TOperation operation) {
  TteCustomThemeLink::Notification(component, operation);
  // Dropping the destroyed list resets the index, but the theme already taken from it stays.
  if (operation == opRemove && component != nullptr && component == theme_list_) SetThemeList(nullptr);
}
