/*
 * Finds the thread's visible windows that carry an active skinned frame, and moves the forms
 * docked to an owned form along with it. Collect keeps those other forms that snap to forms and
 * that DockedForms picks, and Follow shifts each of them by the owned form's offset.
 */
#include "controls/owned_forms.h"

#include <algorithm>

#include "controls/managed_frame.h"
#include "controls/window_gravitation.h"
#include "toolkit/win/form.h"
#include "toolkit/win/win_rect.h"

namespace {

struct TEnumeration {
  HWND self;
  std::vector<TSkinnedWindow> found;
};

BOOL CALLBACK AddSkinnedForm(HWND wnd, LPARAM data) {
  auto& e = *reinterpret_cast<TEnumeration*>(data);
  // The form itself and hidden windows are skipped; returning TRUE keeps the enumeration going.
  if (wnd == e.self || !IsWindowVisible(wnd)) return TRUE;
  const auto* form = dynamic_cast<const TCustomForm*>(TWinControl::FromHandle(wnd));
  if (form == nullptr) return TRUE;
  for (const TComponent* component : form->Components()) {
    const auto* frame = dynamic_cast<const TManagedFrame*>(component);
    // Components that are not managed frames, and inactive ones, are passed over; the break after
    // the first active one lists each form once.
    if (frame == nullptr || !frame->Active()) continue;
    RECT r{};
    GetWindowRect(wnd, &r);
    // Gravitation() is not const, hence the cast; only SnapToForms is read.
    const bool snaps = const_cast<TManagedFrame*>(frame)->Gravitation().SnapToForms;
    e.found.push_back({.Window = wnd, .Bounds = ToTRect(r), .SnapsToForms = snaps});
    break;
  }
  return TRUE;
}

}  // namespace

std::vector<TSkinnedWindow> OtherSkinnedForms(HWND self) {
  TEnumeration e{self, {}};
  EnumThreadWindows(GetCurrentThreadId(), &AddSkinnedForm, reinterpret_cast<LPARAM>(&e));
  return std::move(e.found);
}

void TOwnedForms::Collect(HWND self, const TRect& bounds) {
  docked_.clear();
  std::vector<TSkinnedWindow> candidates;
  for (const TSkinnedWindow& other : OtherSkinnedForms(self))
    if (other.SnapsToForms) candidates.push_back(other);
  std::vector<TRect> rects;
  for (const TSkinnedWindow& c : candidates) rects.push_back(c.Bounds);
  // DockedForms returns indexes into rects, which match candidates one for one, so each index maps
  // back to its window.
  for (const std::size_t i : DockedForms(bounds, rects)) docked_.push_back(candidates[i].Window);
}

void TOwnedForms::Follow(const TRect& from, const TRect& to) {
  const int dx = to.Left - from.Left, dy = to.Top - from.Top;
  if (dx == 0 && dy == 0) return;
  for (const HWND wnd : docked_) {
    // A docked window destroyed since Collect is skipped.
    if (!IsWindow(wnd)) continue;
    RECT r{};
    GetWindowRect(wnd, &r);
    SetWindowPos(wnd, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool TOwnedForms::Holds(HWND window) const { return std::ranges::find(docked_, window) != docked_.end(); }
