/*
 * Reads and writes the toolkit's two pointer slots, which sit at the tail of a toolkit window's
 * extra bytes. HasToolkitSlots must hold first, since windows of other classes have no such bytes.
 */
#include "toolkit/win/window_slots.h"

#include "toolkit/win/control.h"

namespace tk {

namespace {

// The slots are the last kWindowSlotBytes of the class's extra bytes, found again on each call:
// with 24 extra bytes and 8-byte pointers, Subclasses is at 8 and Control at 16.
int Offset(HWND wnd, WindowSlot slot) {
  const int extra = static_cast<int>(GetClassLongPtrW(wnd, GCL_CBWNDEXTRA));
  return extra - kWindowSlotBytes + static_cast<int>(slot) * static_cast<int>(sizeof(LONG_PTR));
}

}  // namespace

bool HasToolkitSlots(HWND wnd) {
  // Every toolkit class is registered with the one procedure of the toolkit.
  return wnd != nullptr &&
         reinterpret_cast<WNDPROC>(GetClassLongPtrW(wnd, GCLP_WNDPROC)) == &TWinControl::WindowProc;
}

void* ReadSlot(HWND wnd, WindowSlot slot) {
  return reinterpret_cast<void*>(GetWindowLongPtrW(wnd, Offset(wnd, slot)));
}

void WriteSlot(HWND wnd, WindowSlot slot, void* value) {
  SetWindowLongPtrW(wnd, Offset(wnd, slot), reinterpret_cast<LONG_PTR>(value));
}

}  // namespace tk
