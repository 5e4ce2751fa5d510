#pragma once
// The window of a skinned pop-up menu: a topmost tool window, shown without
// taking the focus, its frame and items drawn by the current theme's menu
// operations (in the look of the system's menus without a theme).
//
// An open menu holds the mouse capture and, through a keyboard hook of the
// thread, the keys; it answers each message as the ordinary message loop
// (or an update's pumping of it) delivers it and never runs a loop of its
// own, so a menu left open holds up nothing the program does between
// messages. The item chosen is posted back to the menu's window and handed
// to OnChoose once the menu has gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/popup_menu_layout.h"
#include "controls/popup_menu_tracking.h"
#include "controls/control_messages.h"
#include "controls/window_messages.h"
#include "theme/theme_messages.h"
#include "toolkit/win/control.h"
#include "toolkit/win/handles.h"

class TCanvas;
class TteTheme;

struct TPopupMenuItem {
  std::wstring Caption;  // "-" for a separator; "&" marks the access key
  std::wstring ShortCut;
  int ImageIndex = -1;  // into the image list given to Popup
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;

  bool IsSeparator() const { return Caption == L"-"; }
};

// The skin objects a menu is drawn with. The built menus name no pop-up
// object: the theme takes its own pop-up menu. Their items ask for the
// default look.
struct TPopupMenuLook {
  std::string MenuObject{};
  std::string ItemObject = "default";
};

class TTePopupWindow : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TTePopupWindow();
  ~TTePopupWindow() override;

  // Shows the visible items at the screen point at (kept on its monitor),
  // the top one selected, and returns at once. Nothing happens when no
  // item is visible. foreground brings the menu's window to the foreground,
  // for the menu of a window that is hidden.
  void Popup(const std::vector<TPopupMenuItem>& items, HIMAGELIST images, POINT at, bool foreground,
             const TPopupMenuLook& look = {});
  // Closes the menu; nothing is chosen.
  void CloseMenu();
  bool IsOpen() const { return open_; }

  // The visible items as shown, their places in the window and the one
  // selected (-1 for none).
  const std::vector<TPopupMenuItem>& ShownItems() const { return items_; }
  const TMenuLayout& Layout() const { return layout_; }
  int Selected() const { return tracking_ ? tracking_->Selected() : -1; }

  // The item chosen (its index among the items given to Popup), once the
  // menu has gone.
  std::function<void(int item)> OnChoose;
  // A press outside the menu closed it, at this screen point.
  std::function<void(POINT screen)> OnOutsidePress;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM key, LPARAM flags);
  // A key went down or up while the menu is open.
  void KeyEvent(UINT key, bool released);
  void Respond(const TMenuResponse& response);
  void Measure(TMenuMetrics& metrics, std::vector<TMenuItemMeasure>& measures);
  void LayOut();
  void Paint(TCanvas& canvas);
  void PaintItem(TCanvas& canvas, TteTheme* theme, int index);
  // The frame's widths as the theme draws it: 3 pixels each without one.
  TRect FrameWidths(TteTheme* theme) const;
  TteTheme* MenuTheme() const;

  void WMPaint(TWMPaint& m);
  void WMEraseBkgnd(TWMEraseBkgnd& m);
  void WMMouseMove(TWMMouse& m);
  void WMButtonDown(TWMMouse& m);
  void WMLButtonUp(TWMMouse& m);
  void WMSwallowedMouse(TWMMouse& m);
  void WMMouseActivate(TWMMouseActivate& m);
  void WMCaptureChanged(TWMCaptureChanged& m);
  void WMCancelMode(TWMNoParams& m);
  void WMActivateApp(TWMActivateApp& m);
  void WMMenuChoice(TWMMenuChoice& m);
  void SNMThemeMessage(TSNMThemeMessage& m);

  std::vector<TPopupMenuItem> items_;  // the visible ones
  std::vector<int> indexes_;           // of each among the items given
  HIMAGELIST images_ = nullptr;
  TPopupMenuLook look_;
  POINT at_{};  // where the menu was asked for
  TMenuMetrics metrics_;
  TMenuLayout layout_;
  std::unique_ptr<TMenuTracking> tracking_;
  tk::WindowsHook keyboard_;
  bool open_ = false;
  bool closing_ = false;
  // Alt and F10 close the menu when they come up, if they went down while
  // it was open: the Alt of the Alt+Space that opened it does not.
  UINT menu_key_down_ = 0;
  unsigned showing_ = 0;  // counts the showings, so a stale choice is dropped
};
