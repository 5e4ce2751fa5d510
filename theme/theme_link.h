#pragma once
// TteCustomThemeLink ties a control to a theme other than the current one;
// IsObjectDefined and GetThemeLink pick the theme a control should ask.
#include <string>

#include "theme/theme.h"
#include "toolkit/core/component.h"

class TteCustomThemeLink : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TteCustomThemeLink(TComponent* owner) : TComponent(owner) {}

  // The link's own theme, or null when it has none.
  virtual TteTheme* GetTheme() = 0;
};

// The link's theme when it has one, else the current theme (may be null).
TteTheme* GetThemeLink(TteCustomThemeLink* link);

// With a link that has a theme, only that theme is asked, for objectName
// alone. Otherwise the current theme is asked for objectName and, failing
// that, for "default"; false when no theme is current.
bool IsObjectDefined(TteWindowSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteHintSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteLabelSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TtePanelSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteButtonSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteCheckSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteSplitterSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteScrollSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteProgressSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteTrackSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteHeaderSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteStatusSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteEditSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteGroupSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteMemoSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteBoxSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteMenuSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteDockSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteToolSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteBarDockSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteBarSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteTabSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteListSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteTreeSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool IsObjectDefined(TteGridSubclass sc, const std::string& objectName, TteCustomThemeLink* link = nullptr);
