#pragma once
// Messages decoded for their handlers. A handler takes one of these by
// reference: its fields are the message's parameters as the values they
// stand for (points with their sign, flags, pointers of the right type), and
// its setters give the answer in the type the message expects. Each type
// says which message numbers it decodes (Accepts); a handler table refuses at
// compile time to hook a handler to a message its type does not decode.
//
//   void TMyControl::WMNCHitTest(TWMNCHitTest& m) {   // hooked to WM_NCHITTEST
//     if (InCaption(m.Pos)) m.SetHitTest(HTCAPTION); else DefaultHandler(m.Message);
//   }
#include <windows.h>

#include <initializer_list>

#include "toolkit/core/color.h"
#include "toolkit/win/message.h"

namespace tk {

constexpr bool IsOneOf(UINT msg, std::initializer_list<UINT> list) {
  for (const UINT m : list)
    if (m == msg) return true;
  return false;
}

// A point packed into an LPARAM; coordinates are signed (screen points left
// of or above the primary monitor are negative).
constexpr POINT PointFromLParam(LPARAM lparam) {
  return POINT{static_cast<short>(static_cast<WORD>(static_cast<DWORD_PTR>(lparam) & 0xFFFF)),
               static_cast<short>(static_cast<WORD>((static_cast<DWORD_PTR>(lparam) >> 16) & 0xFFFF))};
}

// A pointer carried in a message parameter.
template <typename T, typename Param>
T* ParamPointer(Param param) {
  return reinterpret_cast<T*>(param);
}

template <typename Handle, typename Param>
Handle ParamHandle(Param param) {
  return reinterpret_cast<Handle>(param);
}

}  // namespace tk

// What every decoded message shares: the record it came from, so that a
// handler can hand the message on unchanged (DefaultHandler(m.Message)).
struct TDecodedMessage {
  explicit TDecodedMessage(TMessage& message) : Message(message) {}
  TDecodedMessage(const TDecodedMessage&) = delete;
  TDecodedMessage& operator=(const TDecodedMessage&) = delete;

  UINT Msg() const { return Message.Msg; }
  LRESULT Result() const { return Message.Result; }
  void SetResult(LRESULT result) { Message.Result = result; }

  TMessage& Message;
};

// WM_GETMINMAXINFO: the window's size limits, filled in by its handlers.
struct TWMGetMinMaxInfo : TDecodedMessage {
  explicit TWMGetMinMaxInfo(TMessage& m) : TDecodedMessage(m), Info(tk::ParamPointer<MINMAXINFO>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_GETMINMAXINFO; }
  MINMAXINFO* Info;
};

// Messages whose parameters carry nothing.
struct TWMNoParams : TDecodedMessage {
  using TDecodedMessage::TDecodedMessage;
  static constexpr bool Accepts(UINT msg) {
    return tk::IsOneOf(msg, {WM_CLOSE, WM_DESTROY, WM_NCDESTROY, WM_MOUSELEAVE, WM_NCMOUSELEAVE,
                             WM_THEMECHANGED, WM_CANCELMODE, WM_SYSCOLORCHANGE, WM_ENTERSIZEMOVE,
                             WM_EXITSIZEMOVE, CM_ENABLEDCHANGED, CM_TEXTCHANGED, CM_FONTCHANGED,
                             CM_COLORCHANGED, CM_MOUSEENTER, CM_MOUSELEAVE});
  }
};

// CM_TEXTCOLOR: Color comes in as the control's own text colour and goes
// back as the one to draw with; a window with a look of its own may change
// it for a control whose colour is the system's default.
class TControl;
struct TTextColorQuery {
  const TControl* Control;
  TColor Color;
};
struct TCMTextColor : TDecodedMessage {
  explicit TCMTextColor(TMessage& m) : TDecodedMessage(m), Query(tk::ParamPointer<TTextColorQuery>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == CM_TEXTCOLOR; }
  TTextColorQuery* Query;
};

// WM_NCCREATE and WM_CREATE: the parameters the window is made with. A
// handler refuses the window by answering false (WM_NCCREATE) or -1
// (WM_CREATE), which SetRefused picks for it.
struct TWMCreate : TDecodedMessage {
  explicit TWMCreate(TMessage& m) : TDecodedMessage(m), Params(tk::ParamPointer<CREATESTRUCTW>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NCCREATE || msg == WM_CREATE; }
  void SetRefused() { SetResult(Msg() == WM_NCCREATE ? FALSE : -1); }
  CREATESTRUCTW* Params;
};

// WM_PAINT: a DC to paint into when a caller hands one over, else null (the
// handler calls BeginPaint).
struct TWMPaint : TDecodedMessage {
  explicit TWMPaint(TMessage& m) : TDecodedMessage(m), DC(tk::ParamHandle<HDC>(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_PAINT; }
  HDC DC;
};

// WM_NCPAINT: the region to update (1 means the whole frame).
struct TWMNCPaint : TDecodedMessage {
  explicit TWMNCPaint(TMessage& m) : TDecodedMessage(m), Region(tk::ParamHandle<HRGN>(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NCPAINT; }
  bool WholeFrame() const { return Region == reinterpret_cast<HRGN>(1); }
  HRGN Region;
};

// WM_ERASEBKGND: the DC, and whether the request comes from a control that
// wants its parent's background behind it (a non-zero LParam) rather than
// from the system.
struct TWMEraseBkgnd : TDecodedMessage {
  explicit TWMEraseBkgnd(TMessage& m)
      : TDecodedMessage(m), DC(tk::ParamHandle<HDC>(m.WParam)), BackgroundRequest(m.LParam != 0) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_ERASEBKGND; }
  void SetErased(bool erased) { SetResult(erased ? 1 : 0); }
  HDC DC;
  bool BackgroundRequest;
};

// WM_COMMAND and its reflection to the control it concerns.
struct TWMCommand : TDecodedMessage {
  explicit TWMCommand(TMessage& m)
      : TDecodedMessage(m),
        ItemID(LOWORD(m.WParam)),
        NotifyCode(HIWORD(m.WParam)),
        Control(tk::ParamHandle<HWND>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_COMMAND || msg == CN_COMMAND; }
  WORD ItemID;
  WORD NotifyCode;  // 0 from a menu, 1 from an accelerator, else the control's code
  HWND Control;     // null from a menu or an accelerator
};

// WM_NOTIFY and its reflection.
struct TWMNotify : TDecodedMessage {
  explicit TWMNotify(TMessage& m)
      : TDecodedMessage(m), ControlID(static_cast<int>(m.WParam)), Header(tk::ParamPointer<NMHDR>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NOTIFY || msg == CN_NOTIFY; }
  int ControlID;
  NMHDR* Header;
};

// WM_CTLCOLOR* and their reflections: the control's DC and window; the
// answer is the brush to paint its background with.
struct TWMCtlColor : TDecodedMessage {
  explicit TWMCtlColor(TMessage& m)
      : TDecodedMessage(m), DC(tk::ParamHandle<HDC>(m.WParam)), Control(tk::ParamHandle<HWND>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) {
    return IsCtlColor(msg) || (msg >= CN_BASE && IsCtlColor(msg - CN_BASE));
  }
  static constexpr bool IsCtlColor(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }
  void SetBrush(HBRUSH brush) { SetResult(reinterpret_cast<LRESULT>(brush)); }
  HDC DC;
  HWND Control;
};

// WM_HSCROLL, WM_VSCROLL and their reflections.
struct TWMScroll : TDecodedMessage {
  explicit TWMScroll(TMessage& m)
      : TDecodedMessage(m),
        ScrollCode(LOWORD(m.WParam)),
        Pos(static_cast<short>(HIWORD(m.WParam))),
        ScrollBar(tk::ParamHandle<HWND>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) {
    return tk::IsOneOf(msg, {WM_HSCROLL, WM_VSCROLL, CN_HSCROLL, CN_VSCROLL});
  }
  WORD ScrollCode;  // SB_*
  int Pos;          // for SB_THUMBPOSITION and SB_THUMBTRACK
  HWND ScrollBar;   // null for a window's own scroll bar
};

// WM_DRAWITEM and its reflection; answer true when the item was drawn.
struct TWMDrawItem : TDecodedMessage {
  explicit TWMDrawItem(TMessage& m)
      : TDecodedMessage(m), ControlID(static_cast<UINT>(m.WParam)), Item(tk::ParamPointer<DRAWITEMSTRUCT>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_DRAWITEM || msg == CN_DRAWITEM; }
  void SetDrawn(bool drawn) { SetResult(drawn ? TRUE : FALSE); }
  UINT ControlID;
  DRAWITEMSTRUCT* Item;
};

// Client-area mouse messages: the key flags (MK_*) and the point in client
// coordinates.
struct TWMMouse : TDecodedMessage {
  explicit TWMMouse(TMessage& m)
      : TDecodedMessage(m), Keys(static_cast<UINT>(m.WParam)), Pos(tk::PointFromLParam(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) {
    return tk::IsOneOf(msg, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                             WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK});
  }
  UINT Keys;
  POINT Pos;
};

// Non-client mouse messages: the hit-test code under the mouse (HT*) and the
// point in screen coordinates.
struct TWMNCMouse : TDecodedMessage {
  explicit TWMNCMouse(TMessage& m)
      : TDecodedMessage(m), HitTest(static_cast<int>(m.WParam)), Pos(tk::PointFromLParam(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) {
    return tk::IsOneOf(msg, {WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK,
                             WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN,
                             WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK});
  }
  int HitTest;
  POINT Pos;
};

// WM_NCHITTEST: the point in screen coordinates; the answer is an HT* code.
struct TWMNCHitTest : TDecodedMessage {
  explicit TWMNCHitTest(TMessage& m) : TDecodedMessage(m), Pos(tk::PointFromLParam(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NCHITTEST; }
  void SetHitTest(int code) { SetResult(code); }
  POINT Pos;
};

// WM_NCCALCSIZE: with CalcValidRects the parameter block (its first rectangle
// is the proposed window rectangle, to be turned into the client rectangle),
// else just that rectangle.
struct TWMNCCalcSize : TDecodedMessage {
  explicit TWMNCCalcSize(TMessage& m)
      : TDecodedMessage(m),
        CalcValidRects(m.WParam != 0),
        Params(CalcValidRects ? tk::ParamPointer<NCCALCSIZE_PARAMS>(m.LParam) : nullptr),
        Rect(CalcValidRects ? &Params->rgrc[0] : tk::ParamPointer<RECT>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NCCALCSIZE; }
  bool CalcValidRects;
  NCCALCSIZE_PARAMS* Params;  // null unless CalcValidRects
  RECT* Rect;                 // the window rectangle, in and out
};

// WM_NCACTIVATE: whether the frame is to look active; answer true to let
// the change happen.
struct TWMNCActivate : TDecodedMessage {
  explicit TWMNCActivate(TMessage& m) : TDecodedMessage(m), Active(m.WParam != 0) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_NCACTIVATE; }
  void SetAllowed(bool allowed) { SetResult(allowed ? TRUE : FALSE); }
  bool Active;
};

// WM_ACTIVATE.
struct TWMActivate : TDecodedMessage {
  explicit TWMActivate(TMessage& m)
      : TDecodedMessage(m),
        Active(LOWORD(m.WParam)),
        Minimized(HIWORD(m.WParam) != 0),
        Other(tk::ParamHandle<HWND>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_ACTIVATE; }
  WORD Active;     // WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE
  bool Minimized;
  HWND Other;      // the window losing or gaining activation, may be null
};

// WM_WINDOWPOSCHANGING (the record may be changed) and WM_WINDOWPOSCHANGED.
struct TWMWindowPos : TDecodedMessage {
  explicit TWMWindowPos(TMessage& m) : TDecodedMessage(m), WindowPos(tk::ParamPointer<WINDOWPOS>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED; }
  bool Moved() const { return !(WindowPos->flags & SWP_NOMOVE); }
  bool Sized() const { return !(WindowPos->flags & SWP_NOSIZE); }
  WINDOWPOS* WindowPos;
};

// WM_SIZE: the kind of change (SIZE_*) and the new client size.
struct TWMSize : TDecodedMessage {
  explicit TWMSize(TMessage& m)
      : TDecodedMessage(m),
        SizeType(static_cast<UINT>(m.WParam)),
        Width(LOWORD(m.LParam)),
        Height(HIWORD(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SIZE; }
  UINT SizeType;
  int Width;
  int Height;
};

// WM_MOVE: the client area's new top-left corner (signed).
struct TWMMove : TDecodedMessage {
  explicit TWMMove(TMessage& m) : TDecodedMessage(m), Pos(tk::PointFromLParam(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_MOVE; }
  POINT Pos;
};

// WM_SYSCOMMAND: the command (SC_*, low four bits cleared, as the system
// uses them internally), the mouse point for commands chosen with the mouse,
// and the key for SC_KEYMENU.
struct TWMSysCommand : TDecodedMessage {
  explicit TWMSysCommand(TMessage& m)
      : TDecodedMessage(m),
        CmdType(static_cast<UINT>(m.WParam) & 0xFFF0u),
        Pos(tk::PointFromLParam(m.LParam)),
        Key(static_cast<WORD>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SYSCOMMAND; }
  UINT CmdType;
  POINT Pos;
  WORD Key;
};

// WM_GETTEXT: the buffer and its room in characters (with the terminator);
// the answer is the number of characters copied.
struct TWMGetText : TDecodedMessage {
  explicit TWMGetText(TMessage& m)
      : TDecodedMessage(m), MaxChars(static_cast<int>(m.WParam)), Text(tk::ParamPointer<wchar_t>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_GETTEXT; }
  void SetLength(int copied) { SetResult(copied); }
  int MaxChars;
  wchar_t* Text;
};

// WM_SETICON: which icon and the new one; the answer is the previous one.
struct TWMSetIcon : TDecodedMessage {
  explicit TWMSetIcon(TMessage& m)
      : TDecodedMessage(m), Big(m.WParam == ICON_BIG), Icon(tk::ParamHandle<HICON>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SETICON; }
  bool Big;
  HICON Icon;
};

// WM_SETFOCUS and WM_KILLFOCUS: the window that loses or gets the focus.
struct TWMFocus : TDecodedMessage {
  explicit TWMFocus(TMessage& m) : TDecodedMessage(m), Other(tk::ParamHandle<HWND>(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SETFOCUS || msg == WM_KILLFOCUS; }
  HWND Other;
};

// WM_TIMER.
struct TWMTimer : TDecodedMessage {
  explicit TWMTimer(TMessage& m) : TDecodedMessage(m), TimerID(static_cast<UINT_PTR>(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_TIMER; }
  UINT_PTR TimerID;
};

// WM_SETCURSOR: the window under the mouse, the hit-test code (signed:
// HTERROR is -2) and the mouse message that caused it; answer true when the
// cursor was set.
struct TWMSetCursor : TDecodedMessage {
  explicit TWMSetCursor(TMessage& m)
      : TDecodedMessage(m),
        CursorWnd(tk::ParamHandle<HWND>(m.WParam)),
        HitTest(static_cast<short>(LOWORD(m.LParam))),
        MouseMsg(HIWORD(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_SETCURSOR; }
  void SetHandled(bool handled) { SetResult(handled ? TRUE : FALSE); }
  HWND CursorWnd;
  int HitTest;
  UINT MouseMsg;
};

// Keyboard messages: the virtual key (or character) and the key data.
struct TWMKey : TDecodedMessage {
  explicit TWMKey(TMessage& m)
      : TDecodedMessage(m), CharCode(static_cast<UINT>(m.WParam)), KeyData(static_cast<DWORD>(m.LParam)) {}
  static constexpr bool Accepts(UINT msg) {
    return tk::IsOneOf(msg, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR});
  }
  bool Repeated() const { return (KeyData & 0x40000000u) != 0; }
  UINT CharCode;
  DWORD KeyData;
};

// WM_ENTERMENULOOP and WM_EXITMENULOOP.
struct TWMMenuLoop : TDecodedMessage {
  explicit TWMMenuLoop(TMessage& m) : TDecodedMessage(m), TrackPopupMenu(m.WParam != 0) {}
  static constexpr bool Accepts(UINT msg) { return msg == WM_ENTERMENULOOP || msg == WM_EXITMENULOOP; }
  bool TrackPopupMenu;
};
