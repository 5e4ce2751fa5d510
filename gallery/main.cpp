// The skin gallery: a second program of the skin library, showing every
// skinned control it has in a window read from its form resource.
#include <windows.h>

#include "controls/library_modules.h"
#include "gallery/gallery_form.h"
#include "gallery/scrolling_sheet.h"
#include "toolkit/win/application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Constructed first, destroyed last: the window's theme components still
  // talk to the theme manager while the application frees its forms.
  const TLibraryModules modules;
  TApplication application;
  Application = &application;
  try {
    Application->Initialize();
    // The gallery's own control, which its form resource names.
    RegisterClassInfo(TScrollingSheet::StaticClass());
    Application->SetTitle(L"Skin gallery");
    TGalleryForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
  } catch (const Exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
