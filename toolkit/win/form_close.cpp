// Closing a form: it is asked first, then its close handler says what
// becomes of it.
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (modal_) {
    // The modal loop asks the form and ends.
    modal_result_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (!DoClose(action)) return;
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize:
      if (HandleAllocated()) ShowWindow(WindowHandle(), SW_MINIMIZE);
      break;
    case caFree: Release(); break;
    case caNone: break;
  }
}

bool TCustomForm::DoClose(TCloseAction& action) {
  OnClose(this, action);
  return action != caNone;
}

void TCustomForm::Release() {
  // The form's own handler may be what asked: it must return first.
  if (Application != nullptr) Application->ReleaseForm(this);
}
