/*
 * Registers the tool window's class info and shows the window owned by a given form, placed flush
 * against that form's right edge.
 */
#include "gallery/tool_window.h"

#include "toolkit/core/class_builder.h"

const TClassInfo& TToolWindow::StaticClass() {
  static const TClassInfo info = DeclareClass<TToolWindow, TForm>("TToolWindow");
  return info;
}

void TToolWindow::ShowBeside(TCustomForm& owner) {
  SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner.Handle()));
  RECT r{};
  GetWindowRect(owner.Handle(), &r);
  SetBounds(r.right, r.top, Width(), Height());
  Show();
}
