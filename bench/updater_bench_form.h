#pragma once
// The updater's window without its handlers, for benchmarks that read the
// window from the updater's own form resource: the resource binds events to
// methods of these names, and closing it ends nothing.
#include "toolkit/core/class_builder.h"
#include "toolkit/win/application.h"
#include "toolkit/win/form.h"
#include "toolkit/win/form_reader.h"
#include "controls/library_modules.h"

class TBenchForm : public TForm {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = DeclareClass<TBenchForm, TForm>("TForm1", [](auto& c) {
      c.Method("FormCreate", &TBenchForm::Nothing);
      c.Method("Button_DownloadClick", &TBenchForm::Nothing);
      c.Method("Button_Exit_SystemClick", &TBenchForm::Nothing);
      c.Method("FormClose", &TBenchForm::NoClose);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  void Nothing(TObject*) {}
  void NoClose(TObject*, TCloseAction&) {}
};

// The updater's window as the program makes it, without its handlers: the
// library's modules, the application, and the form read from the program's
// own resource with the stored Aqua skin.
class TUpdaterBenchWindow {
 public:
  TUpdaterBenchWindow() {
    Application = &application_;
    application_.Initialize();
    form_.ReadForm(LoadFormResource(L"TFORM1"));
  }
  TUpdaterBenchWindow(const TUpdaterBenchWindow&) = delete;
  TUpdaterBenchWindow& operator=(const TUpdaterBenchWindow&) = delete;

  TBenchForm& Form() { return form_; }

 private:
  const TLibraryModules modules_;
  TApplication application_;
  TBenchForm form_;
};
