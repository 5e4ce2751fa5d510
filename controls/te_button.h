#pragma once
// TTeButton: the skinned push button. Its face and caption come from the
// theme's button object (hot, pressed, focused, default and disabled
// faces) or, without one, from a plain raised look; the caption font is the
// theme's, adjusted by FontOptions. The mouse, the space bar, Enter (when
// focused or acting as default), Escape (when Cancel) and the caption's
// accelerator click it. Which face shows and when it clicks is the button
// model's; this class feeds it the window's messages and paints.
//
// A picture goes beside the caption (Layout): the Glyph, else the ImageIndex
// picture of Images, else the picture of its Action. A stock Kind gives the
// caption, the modal result and the picture of a stock button. A click hands
// ModalResult to the form, which a modal form ends with.
#include <windows.h>

#include <string>

#include "controls/button_glyph.h"
#include "controls/button_kinds.h"
#include "controls/button_model.h"
#include "controls/font_options.h"
#include "controls/te_control.h"
#include "toolkit/core/dialog_buttons.h"
#include "toolkit/win/action.h"
#include "toolkit/win/graphic.h"

class TCustomImageList;
class TteBitmap;

struct TWMGetDlgCode;
struct TBMClick;
struct TWMCaptureChanged;

class TTeButton : public TTeControl, public TActionClient, private TDialogButton {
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
  // Handed to the parent form on a click.
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int value) { modal_result_ = value; }
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind kind);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // Without a theme object: show the parent behind the button.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  // The picture beside the caption; its cells (NumGlyphs) are the normal,
  // disabled and pressed pictures. Setting it derives NumGlyphs from its
  // shape.
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(TBitmap& picture);
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int value);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);
  // The picture's place in Images (or in the action's image list).
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  bool ImageIndexStored() const;
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout value);
  // Grey pictures unless the mouse is over the button.
  bool BlackAndWhiteGlyph() const { return black_and_white_; }
  void SetBlackAndWhiteGlyph(bool value);
  TAction* Action() const { return action_; }
  void SetAction(TAction* action);
  // The action changed: its caption, picture and handler become the
  // button's.
  void ActionChange(TAction& action) override;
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

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  TteCustomThemeLink* ControlThemeLink() const override { return theme_link_; }
  void SetVisible(bool v) override;
  void SetParent(TWinControl* parent) override;
  // The model keeps them: the base's own flags are not used.
  bool Hot() const override { return model_.Hot(); }
  bool HasFocusFlag() const override { return model_.Focused(); }

  // Where the caption block (caption and picture) lies, moved by a pixel
  // right and down while pressed; the caption's part and the picture's.
  virtual RECT GetLayoutRect();
  virtual RECT GetCaptionRect();
  virtual RECT GetGlyphRect();
  virtual void PaintFace(TCanvas& canvas);
  virtual void PaintGlyph(TCanvas& canvas);
  virtual void PaintText(TCanvas& canvas);
  // A Kind of bkClose closes the parent form; any other hands it
  // ModalResult. Then OnClick.
  void Click() override;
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
  // A default or Cancel button is one of its form's dialog buttons, which
  // hear the Enter and Escape no control of the form takes.
  void JoinFormButtons();
  bool DialogKey(int key) override;
  // The button acts as default only while no push button has the focus.
  void FocusMoved(bool toPushButton) override;
  // Tells the form's dialog buttons that the focus is on focused now.
  void TellFormOfFocus(HWND focused);
  // Does what the model asks: focus, repaint, click, in that order.
  void Apply(const TButtonReaction& reaction);
  bool CanFocus() const;
  // The caption font: the theme's for the current state (or the control's
  // own without a theme object), adjusted by FontOptions.
  void PrepareCaptionFont(TFont& font);
  void PaintClassicFace(TCanvas& canvas);
  void PaintClassicText(TCanvas& canvas);
  // The picture drawn now (Glyph, else image list, else action) and the
  // colour that is transparent in it; none without one.
  TBitmap* GlyphPicture(TteColor& transparent);
  TGlyphSize GlyphSize();
  // Where the caption block, the caption and the picture lie now, the
  // caption measured on a DC of the screen in the caption font.
  TGlyphLayout FaceLayout();
  // The same, measured on canvas, whose font is the caption font already.
  TGlyphLayout FaceLayoutMeasuredOn(TCanvas& canvas);

  void WMMouse(TWMMouse& m);
  void WMCaptureChanged(TWMCaptureChanged& m);
  void WMKey(TWMKey& m);
  void WMGetDlgCode(TWMGetDlgCode& m);
  void BMClick(TBMClick& m);

  TButtonModel model_;
  TDialogButtons::TMembership form_buttons_{*this};
  TAlignment alignment_ = TAlignment::taCenter;
  int modal_result_ = 0;
  bool word_wrap_ = false;
  bool transparent_ = false;
  int spacing_ = 4;
  int image_index_ = -1;
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
  int num_glyphs_ = 1;
  TCustomImageList* images_ = nullptr;
  TButtonLayout layout_ = blGlyphLeft;
  bool black_and_white_ = false;
  TAction* action_ = nullptr;
  TBitmap picture_;  // an image list's picture, copied out for drawing
  TTeFontOptions font_options_;
  TteCustomThemeLink* theme_link_ = nullptr;
  std::string theme_object_ = "default";
};

// The stock picture of a kind (none for bkCustom), read from the program's
// TE_BTN_* bitmaps when first asked for.
TBitmap* StockPicture(TBitBtnKind kind);
