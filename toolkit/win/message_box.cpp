#include "toolkit/win/message_box.h"

#include <windows.h>

#include "toolkit/win/application.h"
#include "toolkit/win/form.h"

namespace tk {

void ShowMessage(const std::wstring& text) {
  const std::wstring title = Application ? Application->Title() : std::wstring();
  // Owned by the main window, so that it is modal to it and shows in front
  // of it even when another program has the focus (there is no active
  // window of ours then). Before the main window exists, by whatever is active.
  const TCustomForm* main = Application ? Application->MainForm() : nullptr;
  const HWND owner = main && main->HandleAllocated() ? main->WindowHandle() : GetActiveWindow();
  MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK);
}

}  // namespace tk
