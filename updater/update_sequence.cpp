// The update: what a press of the update button runs, on the GUI thread.
#include <string>

#include "toolkit/win/message_box.h"
#include "updater/image_file.h"
#include "updater/national_code.h"
#include "updater/texts.h"
#include "updater/time_stamp.h"
#include "updater/unit1.h"

namespace {
constexpr std::uint32_t kBlockSize = 4000;
constexpr std::uint32_t kPauseBeforeEndMs = 1000;
}  // namespace

void TForm1::Button_Control(bool enabled) { Button_Download->SetEnabled(enabled); }

void TForm1::Button_DownloadClick(TObject*) {
  Set_TW_Flag = false;
  // Disabled before the first port operation lets messages through, so the
  // sequence cannot start twice.
  Button_Control(false);
  Clean_Memo();
  if (!Parse_File()) {
    // Nothing was touched: the user may put the right image back and press again.
    Button_Control(true);
    return;
  }
  Print_Str_to_Memo(texts::kImageOpened);
  Print_Str_to_Memo(texts::kSearchingPort);
  std::uint16_t port = 0;
  if (!Comport.Find_Port(port)) {
    Print_Str_to_Memo(texts::kPortNotFound);
    return;
  }
  Print_Str_to_Memo(texts::kPortFound + std::to_wstring(port));
  Check_TW_National();
  Download_File();
  Button_Control(true);
}

void TForm1::Download_File() {
  Print_Str_to_Memo(texts::kEraseStart + Time_Stamp_Now() + L".");
  if (!Comport.Erase_Flash(Bin_File.Size)) {
    // Nothing more is sent; the port stays open for the next press.
    tk::ShowMessage(texts::kEraseFailed);
    return;
  }
  Print_Str_to_Memo(texts::kEraseEnd + Time_Stamp_Now() + L".");
  Print_Str_to_Memo(texts::kSendStart + Time_Stamp_Now() + L".");
  const bool sent = Comport.Send_File(Bin_File.Size, Bin_File.Data, kBlockSize, true);
  Print_Str_to_Memo(texts::kSendEnd + Time_Stamp_Now() + L".");
  // The phone's code is restored whatever the transfer's outcome.
  if (Set_TW_Flag && BromTW()) Print_Str_to_Memo(texts::kSetNationalCodeOk);
  Comport.Delay(kPauseBeforeEndMs);
  Comport.Send_End();
  Comport.Close_Port();
  tk::ShowMessage(sent ? texts::kUpdateDone : texts::kUpdateFailed);
}
