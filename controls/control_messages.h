#pragma once
// Private messages of the skinned controls: what a skinned form posts to its
// own window, and what the hook list's window serves.
#include <windows.h>

#include "toolkit/win/private_messages.h"

// Put WS_CAPTION back (WParam kRestoreCaptionStyle) and repaint the
// skinned frame.
inline constexpr UINT WM_UPDATENONCLIENTAREA = 0x056D;
inline constexpr UINT WM_MAXIMIZEWINDOW = 0x056E;
// Apply the window state in WParam once the message loop runs.
inline constexpr UINT WM_STARTACTION = 0x056F;

// The hook list has work queued for once the message that asked is over;
// the message carries nothing, the list keeps the work.
inline constexpr UINT CM_HOOKLISTWORK = 0xB0DE;
// Paint the whole skinned window into the DC in LParam, shifted by the
// signed 16-bit X and Y packed in WParam; answers 1 when it painted.
inline constexpr UINT CM_PAINTTOBITMAP = 0xB1C8;

static_assert(tk::kFormWindowMessages.Contains(WM_UPDATENONCLIENTAREA) &&
              tk::kFormWindowMessages.Contains(WM_STARTACTION));
static_assert(tk::kSkinnedControlMessages.Contains(CM_HOOKLISTWORK) &&
              tk::kSkinnedControlMessages.Contains(CM_PAINTTOBITMAP));

#include <optional>

#include "controls/window_actions.h"
#include "toolkit/win/message_types.h"

class TControlHook;

// WM_UPDATENONCLIENTAREA's WParam that asks for the caption style back.
inline constexpr WPARAM kRestoreCaptionStyle = 13;

// WM_UPDATENONCLIENTAREA: whether the caption style comes back first.
struct TWMUpdateNonClientArea : TDecodedMessage {
  explicit TWMUpdateNonClientArea(TMessage& m)
      : TDecodedMessage(m), RestoreCaptionStyle(m.WParam == kRestoreCaptionStyle) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_UPDATENONCLIENTAREA; }
  bool RestoreCaptionStyle;
};

// WM_STARTACTION: the state to apply, none for a number that is no state's.
struct TWMStartAction : TDecodedMessage {
  explicit TWMStartAction(TMessage& m) : TDecodedMessage(m), State(StartActionState(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_STARTACTION; }
  std::optional<TTeWindowState> State;
};

// WM_MAXIMIZEWINDOW: no parameters.
struct TWMMaximizeWindow : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  static constexpr bool Accepts(UINT msg) { return msg == WM_MAXIMIZEWINDOW; }
};

// CM_PAINTTOBITMAP: the DC to paint into (null: nothing) and the offset.
struct TCMPaintToBitmap : TDecodedMessage {
  explicit TCMPaintToBitmap(TMessage& m)
      : TDecodedMessage(m),
        DC(tk::ParamHandle<HDC>(m.LParam)),
        Offset{static_cast<short>(LOWORD(m.WParam)), static_cast<short>(HIWORD(m.WParam))} {}
  static constexpr bool Accepts(UINT msg) { return msg == CM_PAINTTOBITMAP; }
  HDC DC;
  POINT Offset;
};

// WM_CAPTURECHANGED: the window that takes the mouse capture.
struct TWMCaptureChanged : TDecodedMessage {
  explicit TWMCaptureChanged(TMessage& m) : TDecodedMessage(m), NewCapture(tk::ParamHandle<HWND>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_CAPTURECHANGED; }
  HWND NewCapture;
};

// WM_SETTEXT: the new text.
struct TWMSetText : TDecodedMessage {
  explicit TWMSetText(TMessage& m) : TDecodedMessage(m), Text(tk::ParamPointer<const wchar_t>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SETTEXT; }
  const wchar_t* Text;
};
