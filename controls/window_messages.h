#pragma once
// Messages of a skinned form's window management: the tray icon's
// notifications to the form's hidden window, the question a form's window
// is asked before it goes to the tray, and what the system asks of a
// window's size limits.
#include <windows.h>

#include "toolkit/win/message_types.h"
#include "toolkit/win/private_messages.h"

// The tray icon tells the hidden tray window of the mouse over it; LParam
// is the mouse message (WM_LBUTTONDBLCLK, WM_RBUTTONUP, ...).
inline constexpr UINT WM_TRAYNOTIFY = 0x056C;
// Sent to the form's window before it goes to the tray (WParam: the
// window); an answer of 1 keeps it out.
inline constexpr UINT WM_QUERYMINTOTRAY = 0x4514;
// A pop-up menu's window posts itself the item chosen, so that the item is
// carried out once the menu has gone: WParam the item, LParam the number of
// the showing it belongs to.
inline constexpr UINT WM_MENUCHOICE = 0x08BA;

static_assert(tk::kFormWindowMessages.Contains(WM_TRAYNOTIFY) && tk::kTrayQueryMessages.Contains(WM_QUERYMINTOTRAY) &&
              tk::kPopupMenuMessages.Contains(WM_MENUCHOICE));

struct TWMTrayNotify : TDecodedMessage {
  explicit TWMTrayNotify(TMessage& m) : TDecodedMessage(m), MouseMsg(static_cast<UINT>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_TRAYNOTIFY; }
  UINT MouseMsg;
};

struct TWMMenuChoice : TDecodedMessage {
  explicit TWMMenuChoice(TMessage& m)
      : TDecodedMessage(m), Item(static_cast<int>(m.WParam)), Showing(static_cast<unsigned>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_MENUCHOICE; }
  int Item;
  unsigned Showing;
};

// WM_QUERYENDSESSION and WM_ENDSESSION: whether the session ends.
struct TWMEndSession : TDecodedMessage {
  explicit TWMEndSession(TMessage& m) : TDecodedMessage(m), Ending(m.WParam != 0) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_QUERYENDSESSION || msg == WM_ENDSESSION; }
  bool Ending;
};

// WM_MOUSEACTIVATE: answer whether a click activates the window.
struct TWMMouseActivate : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  static constexpr bool Accepts(UINT msg) { return msg == WM_MOUSEACTIVATE; }
};

// WM_ACTIVATEAPP: whether the thread's windows become active.
struct TWMActivateApp : TDecodedMessage {
  explicit TWMActivateApp(TMessage& m) : TDecodedMessage(m), Active(m.WParam != 0) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_ACTIVATEAPP; }
  bool Active;
};
