#pragma once
// TTeThemePreview: a thumbnail of a theme, a small window with its caption,
// caption buttons, client area and a button as the theme of its link draws
// them (the current theme when the link has none). A picker shows one per
// theme: it is selected by a click or by Space or Enter when it has the
// focus, which calls OnClick; Checked marks the theme in use.
#include <string>

#include "controls/te_control.h"

class TteCustomThemeLink;
class TteTheme;
struct TWMGetDlgCode;
struct TWMCaptureChanged;

class TTeThemePreview : public TTeControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeThemePreview(TComponent* owner);
  ~TTeThemePreview() override;

  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);

  TteCustomThemeLink* ControlThemeLink() const override { return theme_link_; }
  void Notification(TComponent* component, TOperation operation) override;
  void PaintBuffer(TCanvas& canvas) override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 private:
  // The miniature window in r: frame, caption, buttons, client, a button.
  void PaintMiniature(TCanvas& canvas, TteTheme& theme, const RECT& r);
  void WMKey(TWMKey& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
  void WMMouse(TWMMouse& m);
  void WMCaptureChanged(TWMCaptureChanged& m);

  TteCustomThemeLink* theme_link_ = nullptr;
  bool checked_ = false;
  bool pressed_ = false;
};
