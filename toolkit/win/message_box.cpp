#include "toolkit/win/message_box.h"

#include <windows.h>

#include "toolkit/win/application.h"

namespace tk {

void ShowMessage(const std::wstring& text) {
  const std::wstring title = Application ? Application->Title() : std::wstring();
  // Owned by the active window so that it is modal to the program's window.
  MessageBoxW(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK);
}

}  // namespace tk
