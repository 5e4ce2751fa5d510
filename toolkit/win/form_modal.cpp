// Modal forms: the window that was active is disabled while the form's own
// message loop runs, and the form's ModalResult ends that loop.
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"

namespace {

// The window the modal form keeps disabled: the active one, else the
// program's main form; never the form itself.
HWND ModalOwner(const TCustomForm& form) {
  HWND owner = GetActiveWindow();
  if (owner == nullptr && Application != nullptr && Application->MainForm() != nullptr)
    owner = Application->MainForm()->WindowHandle();
  return owner == form.WindowHandle() ? nullptr : owner;
}

}  // namespace

TModalResult TCustomForm::ShowModal() {
  if (modal_) throw EInvalidOperation("The form is modal already");
  if (Visible() && HandleAllocated() && IsWindowVisible(WindowHandle()))
    throw EInvalidOperation("Cannot make a visible window modal");
  if (Application == nullptr) throw EInvalidOperation("A modal form needs the application's message loop");
  const HWND owner = ModalOwner(*this);
  const HWND wnd = Handle();
  // An owner that is disabled already belongs to an outer modal form,
  // which enables it again itself.
  const bool disabled = owner != nullptr && IsWindowEnabled(owner);
  modal_owner_ = owner;
  SetWindowLongPtrW(wnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  if (disabled) EnableWindow(owner, FALSE);
  modal_ = true;
  cancel_modal_ = false;
  modal_result_ = mrNone;
  const auto end = [&] {
    // The owner is enabled before the form hides, so the system hands the
    // activation back to it rather than to another program's window.
    if (disabled) EnableWindow(owner, TRUE);
    if (HandleAllocated()) {
      Hide();
      ShowWindow(wnd, SW_HIDE);
      SetWindowLongPtrW(wnd, GWLP_HWNDPARENT, 0);
    }
    if (owner != nullptr && IsWindow(owner)) SetActiveWindow(owner);
    modal_owner_ = nullptr;
    modal_ = false;
    Application->LeaveModalLoop();
  };
  Application->EnterModalLoop();
  try {
    Show();
    SetActiveWindow(wnd);
    for (;;) {
      if (Application->Terminated()) {
        modal_result_ = mrCancel;
        break;
      }
      if (modal_result_ != mrNone) {
        CloseModal();
        if (modal_result_ != mrNone) break;
      }
      Application->HandleMessage();
    }
  } catch (...) {
    end();
    throw;
  }
  end();
  return modal_result_;
}

void TCustomForm::CloseModal() {
  if (cancel_modal_) return;
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) modal_result_ = mrNone;
  if (action == caFree) Release();
}

void TCustomForm::CancelModal() {
  if (!modal_) return;
  cancel_modal_ = true;
  modal_result_ = mrCancel;
}
