#pragma once
// Decoded messages through which the system's dialog navigation (the
// message loop's IsDialogMessage) talks to a control.
#include <windows.h>

#include "toolkit/win/message_types.h"

// WM_GETDLGCODE: the message about to be handled (none when the system
// only asks what the control is); the answer is a set of DLGC_* flags.
struct TWMGetDlgCode : TDecodedMessage {
  explicit TWMGetDlgCode(TMessage& m) : TDecodedMessage(m), Pending(tk::ParamPointer<const MSG>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_GETDLGCODE; }
  // The key of a pending WM_KEYDOWN, else 0.
  UINT PendingKeyDown() const {
    return Pending != nullptr && Pending->message == WM_KEYDOWN ? static_cast<UINT>(Pending->wParam) : 0;
  }
  void SetCode(UINT code) { SetResult(code); }
  const MSG* Pending;
};

// BM_CLICK: the dialog navigation pressed the control's accelerator.
struct TBMClick : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  static constexpr bool Accepts(UINT msg) { return msg == BM_CLICK; }
};
