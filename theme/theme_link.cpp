/*
 * Answers whether a theme defines a named object of a given control kind, and which theme a
 * control tied to a TteCustomThemeLink should use. The macro generates every IsObjectDefined
 * overload, and each one forwards to Defined with the matching TteTheme query member. All kinds
 * therefore share one lookup order: the link's own theme when it has one, otherwise the current
 * theme held by the theme manager.
 */
#include "theme/theme_link.h"

#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"

namespace {

template <typename Sub>
using DefinedQuery = bool (TteTheme::*)(Sub, const std::string&);

// With a linked theme a miss is final, because "default" is tried only on the current theme. A
// link whose theme lacks "Panel1" gives false even when the current theme defines "default".
template <typename Sub>
bool Defined(DefinedQuery<Sub> query, Sub sc, const std::string& objectName, TteCustomThemeLink* link) {
  if (link != nullptr) {
    if (TteTheme* own = link->GetTheme()) return (own->*query)(sc, objectName);
  }
  TteTheme* current = CurrentTheme();
  if (current == nullptr) return false;
  return (current->*query)(sc, objectName) || (current->*query)(sc, "default");
}

}  // namespace

const TClassInfo& TteCustomThemeLink::StaticClass() {
  static const TClassInfo info = DeclareClass<TteCustomThemeLink, TComponent>("TteCustomThemeLink");
  return info;
}

TteTheme* GetThemeLink(TteCustomThemeLink* link) {
  if (link != nullptr) {
    if (TteTheme* own = link->GetTheme()) return own;
  }
  return CurrentTheme();
}

// Each expansion defines one overload. A new subclass type needs a line here and a matching
// declaration in the header, or calls with it will not resolve.
#define TTE_DEFINED(Sub, Query)                                                                \
  bool IsObjectDefined(Sub sc, const std::string& objectName, TteCustomThemeLink* link) {      \
    return Defined<Sub>(&TteTheme::Query, sc, objectName, link);                               \
  }
TTE_DEFINED(TteWindowSubclass, IsWindowDefined)
TTE_DEFINED(TteHintSubclass, IsHintDefined)
TTE_DEFINED(TteLabelSubclass, IsLabelDefined)
TTE_DEFINED(TtePanelSubclass, IsPanelDefined)
TTE_DEFINED(TteButtonSubclass, IsButtonDefined)
TTE_DEFINED(TteCheckSubclass, IsCheckDefined)
TTE_DEFINED(TteSplitterSubclass, IsSplitterDefined)
TTE_DEFINED(TteScrollSubclass, IsScrollDefined)
TTE_DEFINED(TteProgressSubclass, IsProgressDefined)
TTE_DEFINED(TteTrackSubclass, IsTrackDefined)
TTE_DEFINED(TteHeaderSubclass, IsHeaderDefined)
TTE_DEFINED(TteStatusSubclass, IsStatusDefined)
TTE_DEFINED(TteEditSubclass, IsEditDefined)
TTE_DEFINED(TteGroupSubclass, IsGroupDefined)
TTE_DEFINED(TteMemoSubclass, IsMemoDefined)
TTE_DEFINED(TteBoxSubclass, IsBoxDefined)
TTE_DEFINED(TteMenuSubclass, IsMenuDefined)
TTE_DEFINED(TteDockSubclass, IsDockDefined)
TTE_DEFINED(TteToolSubclass, IsToolDefined)
TTE_DEFINED(TteBarDockSubclass, IsBarDockDefined)
TTE_DEFINED(TteBarSubclass, IsBarDefined)
TTE_DEFINED(TteTabSubclass, IsTabDefined)
TTE_DEFINED(TteListSubclass, IsListDefined)
TTE_DEFINED(TteTreeSubclass, IsTreeDefined)
TTE_DEFINED(TteGridSubclass, IsGridDefined)
#undef TTE_DEFINED
