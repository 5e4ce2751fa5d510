// The theme list, engine and link, and the list's items, known to form
// resources by class name.
#include "theme/theme_engine.h"
#include "theme/theme_list.h"
#include "theme/theme_list_link.h"

void RegisterThemeRegistryClasses() {
  RegisterClass<TTeThemeStream>();
  RegisterClass<TTeThemeList>();
  RegisterClass<TTeThemeEngine>();
  RegisterClass<TTeThemeLink>();
}

void UnregisterThemeRegistryClasses() {
  UnRegisterClassInfo(TTeThemeLink::StaticClass());
  UnRegisterClassInfo(TTeThemeEngine::StaticClass());
  UnRegisterClassInfo(TTeThemeList::StaticClass());
  UnRegisterClassInfo(TTeThemeStream::StaticClass());
}
