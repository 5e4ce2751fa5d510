#pragma once
// The skin library's modules, started before the main window is read from
// its resource and stopped in the reverse order after it is gone: the pixel
// loops, the theme manager, the skin-file theme class, then the theme list,
// engine and link the form resource creates by name.
class TLibraryModules {
 public:
  TLibraryModules();
  ~TLibraryModules();
  TLibraryModules(const TLibraryModules&) = delete;
  TLibraryModules& operator=(const TLibraryModules&) = delete;
};
