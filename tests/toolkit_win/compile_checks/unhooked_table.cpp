// Must not compile: a control with a handler table that its MessageHandlers()
// does not return, so the handler would never run. Built with -DHOOKED it is
// the same control done right, and must compile (so the failure is the
// check's, not a typo's).
#include "toolkit/win/control.h"

class TForgetful : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const MessageTable& Messages();
#ifdef HOOKED
  const MessageTable& MessageHandlers() const override { return Messages(); }
#endif

 private:
  void WMSize(TWMSize&) {}
};

const MessageTable& TForgetful::Messages() {
  static const MessageTable table = MessageTable::Of<TForgetful, TWinControl>(On<WM_SIZE, &TForgetful::WMSize>());
  return table;
}
