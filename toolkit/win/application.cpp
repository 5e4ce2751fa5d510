#include "toolkit/win/application.h"

#include <windows.h>

#include <algorithm>

#include "toolkit/win/code_page.h"
#include "toolkit/win/form.h"
#include "toolkit/win/message_box.h"
#include "toolkit/win/toolkit_classes.h"

TApplication* Application = nullptr;

TApplication::~TApplication() {
  FreeReleasedForms();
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
  // Peeking runs the handlers of messages sent from elsewhere: they count
  // as handled messages too.
  ++dispatching_;
  const bool got = PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
  if (got && msg.message == WM_QUIT) {
    terminated_ = true;
  } else if (got) {
    // Tab, arrow and Enter navigation between the controls of a form.
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!root || !TWinControl::FromHandle(root) || !IsDialogMessageW(root, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  --dispatching_;
  // A message of a modal form's loop runs inside the handler that showed
  // the form: that handler may still use a form released meanwhile.
  if (dispatching_ == 0) FreeReleasedForms();
  return got;
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) WaitMessage();
}

void TApplication::ReleaseForm(TCustomForm* form) {
  if (form == nullptr || std::find(released_.begin(), released_.end(), form) != released_.end()) return;
  released_.push_back(form);
  // Whoever asked returns first; an empty message wakes the loop to free
  // the form.
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void TApplication::FreeReleasedForms() {
  while (!released_.empty()) {
    TCustomForm* form = released_.back();
    released_.pop_back();
    if (form == main_form_) main_form_ = nullptr;
    const auto owned = std::find_if(forms_.begin(), forms_.end(), [form](const auto& f) { return f.get() == form; });
    if (owned != forms_.end()) {
      forms_.erase(owned);
    } else {
      delete form;
    }
  }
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
