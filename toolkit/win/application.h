#pragma once
// The application object: title, main form, message loop.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/events.h"
#include "toolkit/core/exception.h"

class TCustomForm;

class TApplication {
 public:
  TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  void Initialize();
  const std::wstring& Title() const { return title_; }
  void SetTitle(std::wstring title) { title_ = std::move(title); }

  // Creates a form of class T from its resource; the first becomes the main
  // form. The application owns its forms.
  template <typename T>
  void CreateForm(T*& reference) {
    T* form = new T();
    AdoptForm(std::unique_ptr<TCustomForm>(form));
    reference = form;
    ReadForm(*form);
  }

  // Runs the message loop until the main form closes or Terminate.
  void Run();
  // Handles every pending message, then returns.
  void ProcessMessages();
  // Handles one message, waiting for one when none is pending.
  void HandleMessage();
  // Frees the form after the message loop has finished the message being
  // handled (or, with no loop running, with the application); a form the
  // application does not own is deleted.
  void ReleaseForm(TCustomForm* form);
  // A modal loop counts as a message being handled: a form released in it
  // (the modal form itself, say) is freed after the loop has ended.
  void EnterModalLoop() { ++dispatching_; }
  void LeaveModalLoop() { --dispatching_; }
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Minimizes the whole program (its main form's window), then tells
  // OnMinimize; restores it, then tells OnRestore. Each does nothing when
  // the program is minimized already, or not minimized.
  void Minimize();
  void Restore();
  bool Minimized() const;

  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
  TCustomForm* MainForm() const { return main_form_; }

  void ShowException(const std::exception& error);

 private:
  void AdoptForm(std::unique_ptr<TCustomForm> form);
  static void ReadForm(TCustomForm& form);
  bool ProcessMessage();
  void FreeReleasedForms();

  std::wstring title_;
  std::vector<std::unique_ptr<TCustomForm>> forms_;
  std::vector<TCustomForm*> released_;
  int dispatching_ = 0;  // messages being handled, nested in modal loops
  TCustomForm* main_form_ = nullptr;
  bool terminated_ = false;
};

// The one application object of the process.
extern TApplication* Application;
