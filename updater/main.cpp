// Program entry: the application, the main window from its resource, the
// message loop. Every way out ends with exit code 0.
#include <windows.h>

#include "toolkit/win/application.h"
#include "updater/unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application;
  Application = &application;
  try {
    Application->Initialize();
    Application->SetTitle(L"Orva V562 Updater");
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
