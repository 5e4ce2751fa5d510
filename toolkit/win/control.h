#pragma once
// Controls: TControl (position, caption, font, colour, the mouse) and
// TWinControl (a real window with its children, one window procedure for
// all of them, handler tables; it hands the mouse to its windowless
// children and paints them). graphic_control.h has the controls that paint
// themselves.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/graphics.h"
#include "toolkit/core/rect.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/message_table.h"

class TWinControl;
class TCanvas;

enum TAnchorKind { akLeft, akTop, akRight, akBottom };

// A form's frame; a control's border is bsNone or bsSingle of it.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
// The scroll bars a control shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// What a control does with the mouse: csCaptureMouse keeps the mouse while a
// button is down on it, csClickEvents makes a press and release on it a
// Click, csDoubleClicks lets double clicks through as such (else they come
// as a second press), csOpaque says Paint covers the whole control.
enum TControlStyleFlag { csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque, csSetCaption };
using TControlStyle = TSet<TControlStyleFlag>;
// csClicked: a left press on the control awaits its release; csPaintCopy: the
// control is being painted as another control's background.
enum TControlStateFlag { csClicked, csPaintCopy };
using TControlState = TSet<TControlStateFlag>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

class TControl : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& text);
  virtual std::wstring Text() const { return caption_; }
  void SetText(const std::wstring& text) { SetCaption(text); }

  TFont& Font() { return *font_; }
  const TFont& Font() const { return *font_; }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool v);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  unsigned Anchors() const { return anchors_; }
  void SetAnchors(unsigned a) { anchors_ = a; }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool v) { auto_size_ = v; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool v) { show_hint_ = v; }
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool v) { parent_show_hint_ = v; }

  TNotifyEvent OnClick;

  TControlStyle ControlStyle() const { return style_; }
  void SetControlStyle(TControlStyle style) { style_ = style; }
  TControlState ControlState() const { return state_; }
  void SetControlState(TControlState state) { state_ = state; }

  // Whether the point (in the control's coordinates) belongs to the control
  // for the mouse; a windowless control may leave holes in itself.
  virtual bool HitTest(POINT) const { return true; }
  // Keeps every mouse message for the control until released.
  virtual void SetMouseCapture(bool capture);
  virtual bool MouseCapture() const;

  // Repaints the control (for a windowless one, its part of the parent).
  virtual void Invalidate();
  // Sends a message to the control's own handlers, then to the default.
  LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  virtual void Click();

  static const MessageTable& Messages();
  virtual const MessageTable& MessageHandlers() const { return Messages(); }

 protected:
  virtual void FontChanged();
  virtual void TextChanged() {}
  virtual void EnabledChanged() {}
  virtual void ColorChanged() { Invalidate(); }
  // The mouse on the control, in its own coordinates; the toolkit has done
  // its part (capture, click) when these run.
  virtual void MouseDown(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void MouseMove(TShiftState, int /*x*/, int /*y*/) {}
  virtual void MouseUp(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}

  void WMButtonDown(TWMMouse& message);
  void WMButtonUp(TWMMouse& message);
  void WMMouseMove(TWMMouse& message);
  void WMCancelMode(TWMNoParams& message);
  // Takes the place a window reports for the control, without moving it.
  void UpdateBoundsRect(const TRect& r);

 private:
  void AdoptParentFont();

  TWinControl* parent_ = nullptr;
  bool adopting_parent_font_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool parent_font_ = true;
  bool auto_size_ = false;
  bool show_hint_ = false;
  bool parent_show_hint_ = true;
  std::wstring caption_;
  std::unique_ptr<TFont> font_;
  TColor color_ = clBtnFace;
  unsigned anchors_ = (1u << akLeft) | (1u << akTop);
  TControlStyle style_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState state_;
};

struct TCreateParams {
  std::wstring WinClassName;  // our registered class (a superclass of Base when set)
  std::wstring BaseClassName; // system class to superclass, or empty
  std::wstring Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  // The class carries the program's icon (MAINICON). Only windows that show
  // it ask: registering a class with an icon makes the system derive a small
  // copy of it, which costs milliseconds per class at start-up.
  bool ClassIcon = false;
};

class TWinControl : public TControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;
  // The window goes here, while the whole object still exists, so that
  // every class's WM_DESTROY and WM_NCDESTROY handlers run.
  void BeforeDestruction() override;

  // The window, created on first use (the parent's first); none once the
  // control is being destroyed.
  HWND Handle();
  bool HandleAllocated() const { return window_.valid(); }
  // The window if it exists, without creating it.
  HWND WindowHandle() const { return window_.get(); }
  void HandleNeeded() { Handle(); }
  // Destroys the window (and with it the children's); the handle stays
  // readable until the window's last message.
  void DestroyHandle();

  const std::vector<TControl*>& Controls() const { return controls_; }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool v) { tab_stop_ = v; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool v) override;
  void Invalidate() override;
  std::wstring Text() const override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetFocus();
  bool Focused() const;

  // Paints through a memory DC, so the screen never shows a half-drawn
  // window (for classes whose WM_PAINT is the toolkit's).
  bool DoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool v) { double_buffered_ = v; }

  // The topmost visible, enabled windowless child whose HitTest takes the
  // point (client coordinates); none when the point is on this control.
  TControl* ControlAtPos(POINT pos) const;
  void SetMouseCapture(bool capture) override;
  bool MouseCapture() const override;

  // Mouse messages on a windowless child go to the child; enter and leave
  // follow the pointer.
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

  // The one window procedure of every toolkit window.
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  static TWinControl* FromHandle(HWND wnd);

 protected:
  friend class TControl;
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  // After the window exists: push the stored state into it.
  virtual void WindowCreated() {}
  void FontChanged() override;
  void TextChanged() override;
  void EnabledChanged() override;

  void WMPaint(TWMPaint& message);
  void WMEraseBkgnd(TWMEraseBkgnd& message);
  // Left, Top, Width and Height follow the window wherever the user, the
  // system or other code puts it.
  void WMWindowPosChanged(TWMWindowPos& message);
  // Notifications a child window sends its parent go back to the child's
  // own object, as CN_BASE + the message (CN_COMMAND, CN_NOTIFY, ...); those
  // of other windows get the default handling.
  void WMCommand(TWMCommand& message);
  void WMNotify(TWMNotify& message);
  void WMCtlColor(TWMCtlColor& message);
  void WMScroll(TWMScroll& message);
  void WMDrawItem(TWMDrawItem& message);
  // A system control asks for its colours: the control's font colour on its
  // own Color.
  void CNCtlColor(TWMCtlColor& message);
  // A windowless control's text colour: the window passes the question up
  // to its parent; the top one leaves the control's own colour.
  void CMTextColor(TCMTextColor& message);

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // What WM_PAINT draws: the windowless children; a control that draws
  // itself adds its own picture first.
  virtual void PaintWindow(HDC dc) { PaintControls(dc); }
  // The client area in the control's Color.
  virtual void PaintBackground(HDC dc);
  // Paints the windowless children into a DC of this window.
  void PaintControls(HDC dc);
  HBRUSH BackgroundBrush();

 private:
  void UpdateTabOrder();
  void UpdateBounds();
  // Hands a notification to the toolkit control whose window it concerns;
  // false when that is no other toolkit control.
  bool Reflect(TDecodedMessage& message, HWND concerned);

  // A windowless child's capture goes through its parent.
  void CaptureFor(TControl* child, bool capture);
  // The mouse came onto this window or left it, or onto a windowless child.
  void SetMouseInside(bool inside);
  void SetMouseControl(TControl* control);
  void TrackMouse(POINT pos);
  bool RouteMouse(TMessage& message);

  tk::Window window_;
  bool double_buffered_ = false;
  bool mouse_inside_ = false;
  TControl* mouse_control_ = nullptr;    // the windowless child under the mouse
  TControl* capture_control_ = nullptr;  // the windowless child holding the mouse
  WNDPROC default_proc_ = DefWindowProcW;
  std::vector<TControl*> controls_;
  int tab_order_ = -1;
  bool tab_stop_ = false;
  tk::Brush background_;
  TColor background_color_ = clNone;
};
