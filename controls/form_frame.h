#pragma once
// What a skinned form tells the theme about its frame, and what it makes of
// the theme's answers, without a window: the window subclass of a border
// style, the caption buttons a form shows, the look of each button, and the
// system's hit-test code for a theme's hit code.
#include <cstdint>

#include "controls/window_state.h"
#include "theme/theme_enums.h"

enum TTeBorderStyle : std::uint8_t { kbsNone, kbsBorder, kbsStandard, kbsDialog, kbsToolWindow };

// Where and how the skinned form paints its frame and client background.
enum TTeFormPerformance : std::uint8_t {
  ksfpNoBuffer, ksfpSharedBuffer, ksfpPersistentBuffer, ksfpDoubleBuffer
};

TteWindowSubclass WindowSubclass(TTeBorderStyle style);

// Every button class for a captioned style, none for kbsNone and kbsBorder;
// less those whose border icon is off and those the window state does not
// show. The topmost and custom classes always stay.
TteWindowButtons WindowButtons(TTeBorderStyle style, TTeBorderIcons icons, TTeWindowState state);

// The order in which the caption buttons are painted.
inline constexpr TTeBorderIcon kCaptionButtonOrder[] = {kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize,
                                                        kbiHelp,  kbiRollup,     kbiTray};

// What the mouse is doing on the frame, as far as one button's look goes.
struct TCaptionMouse {
  TteWindowHitTest Pressed = kwhtClient;  // under the current press
  TteWindowHitTest Hot = kwhtClient;      // under the mouse
  bool LeftPress = false;                 // the press is one of the left button
  bool Dragging = false;                  // a move or size is going on
  bool FormActive = true;
};

// Pressed while the left press stays on the button it began on, hot under
// the mouse unless a drag is going on; inactive whenever the form is.
TteWindowButtonDrawState CaptionButtonState(TteWindowHitTest button, const TCaptionMouse& mouse);

// What WM_NCHITTEST answers for a theme's hit code.
struct THitTestRules {
  bool Moveable = true;
  bool Sizeable = true;
  bool Maximized = false;
};
int SystemHitTest(TteWindowHitTest hit, const THitTestRules& rules);

// True for the hit codes of the caption buttons (kwhtCloseButton to
// kwhtSysMenu).
constexpr bool IsCaptionButtonHit(TteWindowHitTest hit) { return hit >= kwhtCloseButton && hit <= kwhtSysMenu; }
