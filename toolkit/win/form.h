#pragma once
// Top-level windows read from their form resource.
#include <string>

#include "toolkit/core/events.h"
#include "toolkit/core/exception.h"
#include "toolkit/win/control.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TCustomForm : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TCustomForm();
  ~TCustomForm() override;

  // Reads the form's resource (RCDATA named after the class, upper case),
  // creating and loading the components, then runs OnCreate.
  void CreateFromResource();
  // Reads the form from the binary component format.
  void ReadForm(const std::vector<std::uint8_t>& bytes);

  void Show();
  void Close();

  // The frame and caption buttons; changing them changes an existing
  // window's styles and keeps its client size.
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style);
  unsigned BorderIcons() const { return border_icons_; }
  void SetBorderIcons(unsigned icons);
  // Asks the window for its frame again (one that draws its own frame has
  // just started to) and keeps the client size.
  void Reframe();
  bool AlphaBlend() const { return alpha_blend_; }
  void SetAlphaBlend(bool v);
  int AlphaBlendValue() const { return alpha_value_; }
  void SetAlphaBlendValue(int v);
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool v) { auto_scroll_ = v; }
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int v);
  void SetClientHeight(int v);

  TNotifyEvent OnCreate;
  TCloseEvent OnClose;

  static const MessageTable& Messages();
  const MessageTable& MessageHandlers() const override { return Messages(); }

 protected:
  // Points the form's fields at its components once the resource is read.
  virtual void BindComponents() {}
  // Finds a component of the form by name and class; a resource that lacks
  // it cannot be the form's.
  template <typename T>
  void Bind(T*& field, const char* name) {
    field = dynamic_cast<T*>(FindComponent(name));
    if (!field) throw EReadError(std::string("The form resource has no ") + name);
  }
  void CreateParams(TCreateParams& params) override;
  void WindowCreated() override;
  void Loaded() override;
  void WMClose(TWMNoParams& message);
  void WMActivate(TWMActivate& message);
  void WMSetFocus(TWMFocus& message);

 private:
  // Window size for the wanted client size, with the frame of our styles.
  void ApplyClientSize();
  void ApplyStyles();
  void Reframe(int client_width, int client_height);
  void ApplyAlpha();
  // The control that gets the focus when the form does: the one that had it
  // when the form was last left, else the first in tab order.
  HWND FocusTarget() const;

  TFormBorderStyle border_style_ = bsSizeable;
  unsigned border_icons_ = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
  bool alpha_blend_ = false;
  int alpha_value_ = 255;
  bool auto_scroll_ = true;
  int client_width_ = 0;
  int client_height_ = 0;
  HWND last_focused_ = nullptr;  // a child; checked before use, it may be gone
};

class TForm : public TCustomForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  using TCustomForm::TCustomForm;
};
