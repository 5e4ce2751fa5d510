#include "updater/unit1.h"

#include <windows.h>

#include "updater/texts.h"

TForm1* Form1 = nullptr;

void End_Process() { ExitProcess(0); }

TForm1::TForm1() = default;

void TForm1::FormCreate(TObject*) {
  Comport.Set_Progress_Bar(ProgressBar1);
  // Without a good image the window is never shown.
  Checksum(texts::kImageFileName);
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  // Also reached from inside a port operation during an update: the port
  // goes and the process ends there, without a result box.
  Comport.Close_Port();
  End_Process();
}

void TForm1::Button_Exit_SystemClick(TObject*) { Close(); }

void TForm1::Clean_Memo() { mReceive->SetText(L""); }

void TForm1::Print_Str_to_Memo(const std::wstring& text) {
  mReceive->SetText(mReceive->Text() + text + L"\r\n");
}
