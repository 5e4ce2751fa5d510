#pragma once
// TTeButton: the skinned push button. Its face and caption come from the
// theme's button object (hot, pressed, focused, default and disabled
// faces) or, without one, from a plain raised look; the caption font is the
// theme's, adjusted by FontOptions. The mouse, the space bar, Enter (when
// focused or acting as default), Escape (when Cancel) and the caption's
// accelerator click it. Which face shows and when it clicks is the button
// model's; this class feeds it the window's messages and paints.
#include <windows.h>

#include <string>

#include "controls/button_model.h"
#include "controls/font_options.h"
#include "controls/te_control.h"
#include "toolkit/win/subclass.h"

struct TWMGetDlgCode;
struct TBMClick;
struct TWMCaptureChanged;

// Where the caption block sits. Scoped: the skin's text alignment has
// members of the same names.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TTeButton : public TTeControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TTeButton(TComponent* owner);
  ~TTeButton() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool Default() const { return model_.Default(); }
  void SetDefault(bool value);
  bool Cancel() const { return model_.Cancel; }
  void SetCancel(bool value);
  // Kept for the resource: the toolkit's forms are not shown modally, so
  // a click has no modal result to hand on.
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int value) { modal_result_ = value; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // Without a theme object: show the parent behind the button.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  // The picture's place in an image list; the button keeps it for its
  // resource (no image list is attached, so no picture is drawn).
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { image_index_ = value; }
  TTeFontOptions& FontOptions() { return font_options_; }
  const TTeFontOptions& FontOptions() const { return font_options_; }
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& name);
  bool ThemeObjectStored() const { return theme_object_ != "default"; }

  // The button currently acts as the form's default.
  bool ActiveDefault() const { return model_.ActiveDefault(); }
  // The face, caption state and theme font it paints with now.
  TButtonLook Look() const { return model_.Look(); }
  bool Pressed() const { return model_.Pressed(); }
  // True when the theme has the button object the button draws with.
  bool Themed() const;

  // The form's focus moved to focused (none: out of the form's controls):
  // the button acts as default only while no push button has it.
  void FocusChanged(const TWinControl* focused);

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  TteCustomThemeLink* ControlThemeLink() const override { return theme_link_; }
  void SetVisible(bool v) override;

  // Where the caption block lies (no picture: the caption alone), moved by
  // a pixel right and down while pressed.
  virtual RECT GetLayoutRect();
  virtual RECT GetCaptionRect();
  virtual void PaintFace(TCanvas& canvas);
  virtual void PaintText(TCanvas& canvas);
  void PaintBuffer(TCanvas& canvas) override;

  void MouseEnter() override;
  void MouseLeave() override;
  void HasFocus() override;
  void KillFocus() override;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void TextChanged() override;
  void EnabledChanged() override;
  void ThemeChanged() override;
  void WindowCreated() override;

 private:
  // A default or Cancel button hears Enter and Escape that the dialog
  // navigation hands the form when no control of it wants them.
  void WatchFormKeys();
  void FormKeys(tk::SubclassCall& call);
  // Does what the model asks: focus, repaint, click, in that order.
  void Apply(const TButtonReaction& reaction);
  bool CanFocus() const;
  // The caption font: the theme's for the current state (or the control's
  // own without a theme object), adjusted by FontOptions.
  void PrepareCaptionFont(TFont& font);
  // The caption's size in font, on a DC of the screen.
  RECT MeasureCaption(TFont& font, int wrapWidth);
  void PaintClassicFace(TCanvas& canvas);
  void PaintClassicText(TCanvas& canvas);

  void WMMouse(TWMMouse& m);
  void WMCaptureChanged(TWMCaptureChanged& m);
  void WMKey(TWMKey& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
  void BMClick(TBMClick& m);

  TButtonModel model_;
  tk::Subclass form_keys_;
  TAlignment alignment_ = TAlignment::taCenter;
  int modal_result_ = 0;
  bool word_wrap_ = false;
  bool transparent_ = false;
  int spacing_ = 4;
  int image_index_ = -1;
  TTeFontOptions font_options_;
  TteCustomThemeLink* theme_link_ = nullptr;
  std::string theme_object_ = "default";
};
