#pragma once
// A multi-line system edit control. Lines are kept by the object until the
// window exists; after that the window's text is the truth.
#include "toolkit/core/strings.h"
#include "toolkit/win/control.h"
#include "toolkit/win/dialog_messages.h"

class TMemo : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings& Lines() { return *lines_; }
  std::wstring Text() const override;
  void SetText(const std::wstring& text);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool v);
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle v) { scroll_bars_ = v; }
  // bsSingle: the system's sunken frame; bsNone: no frame. Any other
  // style counts as bsSingle.
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle v);
  // Tab types a tab character instead of moving to the next control; Enter
  // breaks the line instead of pressing the form's default button.
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool v) { want_tabs_ = v; }
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool v) { want_returns_ = v; }

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void WindowCreated() override;
  void WMGetDlgCode(TWMGetDlgCode& message);

 private:
  std::wstring text_;  // the text until the window exists
  std::unique_ptr<TStrings> lines_;
  bool read_only_ = false;
  TScrollStyle scroll_bars_ = ssNone;
  TBorderStyle border_style_ = bsSingle;
  bool want_tabs_ = false;
  bool want_returns_ = true;
};
