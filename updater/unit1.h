#pragma once
// The updater's main window: its components come from the form resource,
// its handlers run the update.
#include <cstdint>
#include <string>

#include "controls/te_button.h"
#include "serial/comport.h"
#include "toolkit/win/form.h"
#include "toolkit/win/label.h"
#include "toolkit/win/memo.h"
#include "toolkit/win/progress_bar.h"

class TForm1 : public TForm {
 public:
  TForm1();
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Components of the form resource.
  TLabel* Label1 = nullptr;
  TLabel* Label4 = nullptr;
  TProgressBar* ProgressBar1 = nullptr;
  TMemo* mReceive = nullptr;
  TTeButton* Button_Download = nullptr;
  TTeButton* Button_Exit_System = nullptr;

  // Event handlers, bound by name from the resource.
  void FormCreate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void Button_DownloadClick(TObject* sender);
  void Button_Exit_SystemClick(TObject* sender);

  // The update.
  void Button_Control(bool enabled);
  void Download_File();

  // The image file.
  void Checksum(const std::string& name);
  bool Parse_File();
  bool Initial_Array(std::uint8_t* destination, const std::string& name, std::uint32_t& size);
  bool Read_File_to_Data(const std::string& name, std::uint8_t* destination, std::uint32_t count);

  // The national code.
  void Check_TW_National();
  bool BromTW();  // true when the code was written

  // The log.
  void Clean_Memo();
  void Print_Str_to_Memo(const std::wstring& text);

  CComport Comport;

 protected:
  void BindComponents() override;
};

extern TForm1* Form1;

// Ends the process at once; every way out of the updater uses code 0.
[[noreturn]] void End_Process();
