#pragma once
// What a change on the updater's window asks the system to repaint,
// counted in pixels of the invalidated area: the update regions of the
// window and of every window in it, in screen coordinates.
#include <windows.h>

#include <vector>

#include "toolkit/win/handles.h"

// The pixels a region covers.
inline long long RegionPixels(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (size == 0) return 0;
  std::vector<char> bytes(size);
  auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
  GetRegionData(region, size, data);
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  long long total = 0;
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    total += static_cast<long long>(rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
  return total;
}

// Adds the update region of wnd and of its descendants, in screen
// coordinates, to all; true when any was pending.
inline bool CollectUpdate(HWND wnd, HRGN all) {
  bool pending = false;
  const tk::Region region(CreateRectRgn(0, 0, 0, 0));
  if (GetUpdateRgn(wnd, region.get(), FALSE) > NULLREGION) {
    POINT origin{0, 0};
    ClientToScreen(wnd, &origin);
    OffsetRgn(region.get(), origin.x, origin.y);
    CombineRgn(all, all, region.get(), RGN_OR);
    pending = true;
  }
  for (HWND child = GetWindow(wnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    pending = CollectUpdate(child, all) || pending;
  return pending;
}

// Handles every message waiting, paints included.
inline void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// Paints whatever is pending, so the next change starts from nothing.
inline void Settle(HWND wnd) {
  RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessages();
  RedrawWindow(wnd, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN | RDW_NOFRAME);
}
