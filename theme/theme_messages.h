#pragma once
// The messages through which the theme manager and theme links tell their
// clients of theme changes, and the interface of clients that are not
// controls.
#include <windows.h>

#include "toolkit/win/message_table.h"

inline constexpr UINT SNM_THEMEMESSAGE = tk::kThemeMessages.first;
inline constexpr UINT SNM_LINKCHANGED = tk::kThemeMessages.first + 1;
static_assert(SNM_THEMEMESSAGE == 0x0800 && tk::kThemeMessages.Contains(SNM_LINKCHANGED));

// Codes of SNM_THEMEMESSAGE (its WParam).
inline constexpr WPARAM SMP_CHANGETHEME = 0;
inline constexpr WPARAM SMP_BEFORECHANGE = 1;
inline constexpr WPARAM SMP_AFTERCHANGE = 2;
inline constexpr WPARAM SMP_APPLYTHEME = 3;
inline constexpr WPARAM SMP_REMOVETHEME = 4;
inline constexpr WPARAM SMP_REPAINT = 5;

class TteCustomThemeLink;

// SNM_THEMEMESSAGE decoded: what happened to the current theme (SMP_*) and,
// for SMP_REPAINT, whether the theme's colours changed (1) or the system's
// (0).
struct TSNMThemeMessage : TDecodedMessage {
  explicit TSNMThemeMessage(TMessage& m)
      : TDecodedMessage(m), Code(m.WParam), Parameter(m.LParam) {}
  static constexpr bool Accepts(UINT msg) { return msg == SNM_THEMEMESSAGE; }
  WPARAM Code;
  LPARAM Parameter;
};

// SNM_LINKCHANGED decoded: the link whose theme changed.
struct TSNMLinkChanged : TDecodedMessage {
  explicit TSNMLinkChanged(TMessage& m)
      : TDecodedMessage(m), Link(tk::ParamPointer<TteCustomThemeLink>(m.WParam)) {}
  static constexpr bool Accepts(UINT msg) { return msg == SNM_LINKCHANGED; }
  TteCustomThemeLink* Link;
};

// A theme client that is not a control hears theme messages here. Controls
// get them through TControl::Perform, so they reach the control's own
// handler table; other objects have no such table, and a small interface is
// all they need to take part.
class TteMessageTarget {
 public:
  virtual void Dispatch(TMessage& message) = 0;

 protected:
  ~TteMessageTarget() = default;
};
