/*
 * Gives access to Shell_NotifyIconW through shell32.dll, which a function-local static loads and
 * resolves on the first call.
 */
#include "toolkit/win/handles.h"

namespace tk {

namespace {

using NotifyIconFunction = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*);

class ShellLibrary {
 public:
  ShellLibrary()
      : module_(LoadLibraryW(L"shell32.dll")),
        notify_icon_(LibraryFunction<NotifyIconFunction>(module_, "Shell_NotifyIconW")) {}
  NotifyIconFunction NotifyIcon() const { return notify_icon_; }

 private:
  Module module_;
  NotifyIconFunction notify_icon_;
};

}  // namespace

BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static const ShellLibrary shell;
  const NotifyIconFunction notify = shell.NotifyIcon();
  // When the function could not be resolved, nothing is called and the answer is FALSE.
  return notify != nullptr ? notify(message, data) : FALSE;
}

}  // namespace tk
