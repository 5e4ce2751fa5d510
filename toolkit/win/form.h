#pragma once
// Top-level windows read from their form resource.
#include <string>

#include "toolkit/core/dialog_buttons.h"
#include "toolkit/core/events.h"
#include "toolkit/core/exception.h"
#include "toolkit/win/control.h"
#include "toolkit/win/size_constraints.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };

// What ends a modal form: 0 keeps it open, anything else is handed back by
// ShowModal. The numbers are the system's dialog command numbers.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                              mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

// Showing a form modally that is already shown, or that is modal already.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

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
  void Hide() { SetVisible(false); }
  // Asks CloseQuery, then OnClose for what becomes of the form: nothing
  // (caNone), hidden (caHide), minimized (caMinimize) or freed after the
  // message being handled (caFree, through Release). Closing the main form
  // ends the program; closing a modal form only ends its modal loop with
  // mrCancel, and the loop asks the form.
  void Close();
  // Whether the form may close: OnCloseQuery's answer, yes without one.
  virtual bool CloseQuery();
  // Asks OnClose what becomes of the form, action starting as given;
  // false when it chose caNone. Does nothing to the form itself: a frame
  // that manages the window carries the action out its own way.
  bool DoClose(TCloseAction& action);
  // Frees the form once the message being handled (and any that called it)
  // is done; the form's own handlers may call it.
  void Release();

  // Shows the form with the window that was active disabled and runs a
  // message loop of its own until ModalResult is set (or the program ends:
  // mrCancel); hides the form, enables and activates that window again and
  // returns the result. Throws EInvalidOperation for a form that is shown
  // or modal already.
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }
  // Ends the modal loop at once with mrCancel, without asking the form.
  void CancelModal();
  // The default and cancel buttons: Enter and Escape that no control takes
  // go to them, and they hear where the focus went.
  TDialogButtons& DialogButtons() { return dialog_buttons_; }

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
  // The window's own size limits; sizes outside them are refused.
  TSizeConstraints& Constraints() { return constraints_; }
  const TSizeConstraints& Constraints() const { return constraints_; }
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int v);
  void SetClientHeight(int v);

  TNotifyEvent OnCreate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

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
  void WMGetMinMaxInfo(TWMGetMinMaxInfo& message);
  void WMActivate(TWMActivate& message);
  void WMSetFocus(TWMFocus& message);
  void WMCommand(TWMCommand& message);

 private:
  // The modal loop ends: the form is asked whether it may go; if not the
  // loop goes on (ModalResult back to 0).
  void CloseModal();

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
  TSizeConstraints constraints_;
  int client_width_ = 0;
  int client_height_ = 0;
  bool modal_ = false;
  bool cancel_modal_ = false;
  TModalResult modal_result_ = mrNone;
  HWND modal_owner_ = nullptr;  // the window disabled while the form is modal
  HWND last_focused_ = nullptr;  // a child; checked before use, it may be gone
  TDialogButtons dialog_buttons_;
};

class TForm : public TCustomForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  using TCustomForm::TCustomForm;
};
