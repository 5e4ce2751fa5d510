#pragma once
// The pointers the toolkit keeps in the extra bytes of every window of its
// own classes, behind the bytes of a system class a toolkit class extends.
// They are read in the process on every message, where a window property
// would cost a look-up in the window server each time. Windows of other
// classes have no such bytes: ask HasToolkitSlots first.
#include <windows.h>

namespace tk {

enum class WindowSlot {
  Subclasses,  // the window's subclass chain, while it has one
  Control,     // the control the window belongs to (last)
};

// What a toolkit class adds to the extra bytes it registers.
inline constexpr int kWindowSlotBytes = 2 * static_cast<int>(sizeof(LONG_PTR));

// True for a window of one of the toolkit's classes.
bool HasToolkitSlots(HWND wnd);
void* ReadSlot(HWND wnd, WindowSlot slot);
void WriteSlot(HWND wnd, WindowSlot slot, void* value);

}  // namespace tk
