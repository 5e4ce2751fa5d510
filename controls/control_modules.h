#pragma once
// The skinned controls' module: started after the theme manager and before
// the skin, stopped in the reverse order. It makes the skinned form known
// to form resources by class name, registers the painters that draw a
// form's background behind its transparent children, loads the system
// menu's pictures, and at the end frees them, the hooks still in place and
// the shared paint buffer.
class TControlModules {
 public:
  TControlModules();
  ~TControlModules();
  TControlModules(const TControlModules&) = delete;
  TControlModules& operator=(const TControlModules&) = delete;
};
