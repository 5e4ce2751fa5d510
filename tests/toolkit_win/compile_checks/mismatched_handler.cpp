// Must not compile: a handler whose decoded type is for another message
// (a mouse handler hooked to WM_SIZE). With -DHOOKED the right type is used
// and it must compile.
#include "toolkit/win/control.h"

class TMismatched : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
#ifdef HOOKED
  void WMSize(TWMSize&) {}
#else
  void WMSize(TWMMouse&) {}
#endif
};

const MessageTable& TMismatched::Messages() {
  static const MessageTable table = MessageTable::Of<TMismatched, TWinControl>(On<WM_SIZE, &TMismatched::WMSize>());
  return table;
}
