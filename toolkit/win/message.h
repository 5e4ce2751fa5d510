#pragma once
// The raw message record every toolkit object dispatches, and the numbers of
// the toolkit's private messages. Handlers never see this record unpacked by
// hand: message_types.h decodes it, message_table.h routes it.
#include <windows.h>

#include "toolkit/win/private_messages.h"

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// Toolkit-private messages, sent between toolkit objects only.
enum : UINT {
  CM_BASE = tk::kControlMessages.first,
  CM_ENABLEDCHANGED = CM_BASE + 1,
  CM_TEXTCHANGED = CM_BASE + 2,
  CM_FONTCHANGED = CM_BASE + 3,
  CM_COLORCHANGED = CM_BASE + 4,
  CM_MOUSEENTER = CM_BASE + 5,
  CM_MOUSELEAVE = CM_BASE + 6,
  // A windowless control asks the window it lies on which colour its text
  // takes (LParam: a TTextColorQuery); windows pass it up to their parent.
  CM_TEXTCOLOR = CM_BASE + 7,
  CN_BASE = tk::kReflectedMessages.first,
  // A notification a control sends its parent, handed back to the control
  // it concerns: CN_BASE + the message.
  CN_COMMAND = CN_BASE + WM_COMMAND,
  CN_NOTIFY = CN_BASE + WM_NOTIFY,
  CN_DRAWITEM = CN_BASE + WM_DRAWITEM,
  CN_HSCROLL = CN_BASE + WM_HSCROLL,
  CN_VSCROLL = CN_BASE + WM_VSCROLL,
  CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX,
  CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT,
  CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX,
  CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN,
  CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG,
  CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR,
  CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC,
};
static_assert(tk::kControlMessages.Contains(CM_TEXTCOLOR), "CM_* outgrew their range");
static_assert(tk::kReflectedMessages.Contains(CN_BASE + WM_CTLCOLORSTATIC), "CN_* outgrew their range");
