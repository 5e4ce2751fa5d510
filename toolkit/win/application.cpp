#include "toolkit/win/application.h"

#include <windows.h>

#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"
#include "toolkit/win/message_box.h"
#include "toolkit/win/toolkit_classes.h"

TApplication* Application = nullptr;

TApplication::~TApplication() {
  // Forms go in reverse order of creation, the main form last.
  while (!forms_.empty()) forms_.pop_back();
}

void TApplication::Initialize() {
  // Form resources create the toolkit's controls by class name.
  RegisterToolkitClasses();
}

void TApplication::AdoptForm(std::unique_ptr<TCustomForm> form) {
  if (!main_form_) main_form_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::ReadForm(TCustomForm& form) { form.CreateFromResource(); }

bool TApplication::ProcessMessage() {
  MSG msg{};
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  // Tab, arrow and Enter navigation between the controls of a form.
  const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (root && TWinControl::FromHandle(root) && IsDialogMessageW(root, &msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::Run() {
  if (main_form_) main_form_->Show();
  while (!terminated_) {
    if (!ProcessMessage()) WaitMessage();
  }
}

void TApplication::Terminate() {
  if (!terminated_) PostQuitMessage(0);
  terminated_ = true;
}

// The program shows itself through its main form: that window is the one
// the task bar lists.
namespace {

HWND MainWindow(const TCustomForm* form) { return form != nullptr ? form->WindowHandle() : nullptr; }

}  // namespace

bool TApplication::Minimized() const {
  const HWND main = MainWindow(main_form_);
  return main != nullptr && IsIconic(main);
}

void TApplication::Minimize() {
  const HWND main = MainWindow(main_form_);
  if (main == nullptr || IsIconic(main)) return;
  ShowWindow(main, SW_MINIMIZE);
  OnMinimize(nullptr);
}

void TApplication::Restore() {
  const HWND main = MainWindow(main_form_);
  if (main == nullptr || !IsIconic(main)) return;
  ShowWindow(main, SW_RESTORE);
  OnRestore(nullptr);
}

void TApplication::ShowException(const std::exception& error) {
  tk::ShowMessage(AnsiToWide(error.what()));
}
