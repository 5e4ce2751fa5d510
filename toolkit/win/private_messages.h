#pragma once
// Every message number the program makes up for itself is handed out here,
// one range to each part that needs some, so that no two parts pick the same
// number. None of them may reach a system control's procedure, which would
// take it for one of its own: the toolkit stops them (IsPrivateMessage).
#include <windows.h>

namespace tk {

struct MessageRange {
  UINT first;
  UINT last;  // included
  constexpr bool Contains(UINT msg) const { return msg >= first && msg <= last; }
};

// The skinned form's messages to its own window, and its tray icon's to the
// form's hidden tray window.
inline constexpr MessageRange kFormWindowMessages{0x056C, 0x056F};
// The skinned pop-up menu's choice, posted to the menu's own window.
inline constexpr MessageRange kPopupMenuMessages{0x08BA, 0x08BA};
// The question a skinned form's window is asked before it goes to the tray.
inline constexpr MessageRange kTrayQueryMessages{0x4514, 0x4514};
// The theme's notices to its clients (SNM_*; what happened is an SMP_* code).
inline constexpr MessageRange kThemeMessages{0x0800, 0x080F};
// Skin objects asking the control that shows them to draw them again.
inline constexpr MessageRange kSkinObjectMessages{0x0840, 0x084F};
// The toolkit's messages between controls (CM_*).
inline constexpr MessageRange kControlMessages{0xB000, 0xB0DD};
// The skinned controls' own: window hooks, painting into a bitmap.
inline constexpr MessageRange kSkinnedControlMessages{0xB0DE, 0xB1FF};
// Notifications handed back to the control they concern (CN_BASE + the
// system message).
inline constexpr MessageRange kReflectedMessages{0xB800, 0xBFFF};

inline constexpr MessageRange kPrivateMessages[] = {
    kFormWindowMessages, kThemeMessages,          kSkinObjectMessages, kPopupMenuMessages,
    kTrayQueryMessages,  kSkinnedControlMessages, kControlMessages,    kReflectedMessages};

constexpr bool IsPrivateMessage(UINT msg) {
  for (const MessageRange& range : kPrivateMessages)
    if (range.Contains(msg)) return true;
  return false;
}

namespace private_messages_detail {
constexpr bool Disjoint() {
  for (const MessageRange& a : kPrivateMessages)
    for (const MessageRange& b : kPrivateMessages)
      if (&a != &b && a.first <= b.last && b.first <= a.last) return false;
  return true;
}
}  // namespace private_messages_detail
static_assert(private_messages_detail::Disjoint(), "two parts were handed the same message numbers");

}  // namespace tk
