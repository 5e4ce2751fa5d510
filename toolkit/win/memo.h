#pragma once
// A multi-line system edit control. Lines are kept by the object until the
// window exists; after that the window's text is the truth.
#include "toolkit/core/strings.h"
#include "toolkit/win/control.h"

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

 protected:
  void CreateParams(TCreateParams& params) override;
  void WindowCreated() override;

 private:
  std::wstring text_;  // the text until the window exists
  std::unique_ptr<TStrings> lines_;
  bool read_only_ = false;
  TScrollStyle scroll_bars_ = ssNone;
  TBorderStyle border_style_ = bsSingle;
};
