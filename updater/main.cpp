// Program entry: the skin library's modules, the application, the main
// window from its resource (which loads the stored skin), the message loop.
// Every way out ends with exit code 0.
#include <windows.h>

#include "toolkit/win/application.h"
#include "controls/library_modules.h"
#include "updater/unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Constructed first, destroyed last: the window's theme components still
  // talk to the theme manager while the application frees its forms.
  const TLibraryModules modules;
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
