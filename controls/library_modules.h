#pragma once
// The skin library's modules, started before the main window is read from
// its resource and stopped in the reverse order after it is gone: the pixel
// loops, the theme manager, the skinned controls, the skin-file theme class,
// then the theme list, engine and link the form resource creates by name.
#include <optional>

#include "controls/control_modules.h"

class TLibraryModules {
 public:
  TLibraryModules();
  ~TLibraryModules();
  TLibraryModules(const TLibraryModules&) = delete;
  TLibraryModules& operator=(const TLibraryModules&) = delete;

 private:
  // Started in the constructor's body, after the theme manager; as a member
  // it stops after the modules the destructor's body stops.
  std::optional<TControlModules> controls_;
};
