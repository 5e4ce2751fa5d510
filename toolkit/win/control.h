#pragma once
// Controls: TControl (position, caption, font, colour; windowless controls
// are painted by their parent) and TWinControl (a real window with its
// children, one window procedure for all of them, handler tables).
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/graphics.h"
#include "toolkit/win/handles.h"
#include "toolkit/win/message_table.h"

class TWinControl;
class TCanvas;

enum TAnchorKind { akLeft, akTop, akRight, akBottom };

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
  RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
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

  // Repaints the control (for a windowless one, its part of the parent).
  virtual void Invalidate();
  // Sends a message to the control's own handlers, then to the default.
  LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // Windowless controls draw here, called from the parent's WM_PAINT.
  virtual void Paint(TCanvas& canvas);
  virtual void Click();

  static const MessageTable& Messages();
  virtual const MessageTable& MessageHandlers() const { return Messages(); }

 protected:
  virtual void FontChanged();
  virtual void TextChanged() {}
  virtual void EnabledChanged() {}
  virtual void ColorChanged() { Invalidate(); }
  // Takes the place a window reports for the control, without moving it.
  void UpdateBoundsRect(const RECT& r);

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
};

struct TCreateParams {
  std::wstring WinClassName;  // our registered class (a superclass of Base when set)
  std::wstring BaseClassName; // system class to superclass, or empty
  std::wstring Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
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

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Paints the windowless children into a DC of this window.
  void PaintControls(HDC dc);
  HBRUSH BackgroundBrush();

 private:
  void UpdateTabOrder();
  void UpdateBounds();
  // Hands a notification to the toolkit control whose window it concerns;
  // false when that is no other toolkit control.
  bool Reflect(TDecodedMessage& message, HWND concerned);

  tk::Window window_;
  WNDPROC default_proc_ = DefWindowProcW;
  std::vector<TControl*> controls_;
  int tab_order_ = -1;
  bool tab_stop_ = false;
  tk::Brush background_;
  TColor background_color_ = clNone;
};
