// TForm1's published methods (the form resource's event handlers bind to
// them by name) and its components, found by name once the form is read.
#include "toolkit/core/class_builder.h"
#include "updater/unit1.h"

const TClassInfo& TForm1::StaticClass() {
  static const TClassInfo info = DeclareClass<TForm1, TForm>("TForm1", [](auto& c) {
    c.Method("FormCreate", &TForm1::FormCreate);
    c.Method("FormClose", &TForm1::FormClose);
    c.Method("Button_DownloadClick", &TForm1::Button_DownloadClick);
    c.Method("Button_Exit_SystemClick", &TForm1::Button_Exit_SystemClick);
  });
  return info;
}

void TForm1::BindComponents() {
  Bind(Label1, "Label1");
  Bind(Label4, "Label4");
  Bind(ProgressBar1, "ProgressBar1");
  Bind(mReceive, "mReceive");
  Bind(Button_Download, "Button_Download");
  Bind(Button_Exit_System, "Button_Exit_System");
}
