// The phone's national code: read and judged before anything is erased,
// written back after the transfer when the phone asked for it.
#include <cstdint>

#include "toolkit/win/message_box.h"
#include "updater/national_code.h"
#include "updater/national_rules.h"
#include "updater/texts.h"
#include "updater/unit1.h"

std::uint8_t National_Code = 0x00;
bool Set_TW_Flag = false;

void TForm1::Check_TW_National() {
  // A silent phone is judged by the last code read (0x00 if none).
  if (!Comport.Get_National_Code(National_Code)) Print_Str_to_Memo(texts::kGetNationalCodeError);
  const NationalCodeVerdict verdict = Judge_National_Code(National_Code);
  if (verdict == NationalCodeVerdict::Tw) return;
  if (verdict == NationalCodeVerdict::WriteTwAfter) {
    Set_TW_Flag = true;
    return;
  }
  Set_TW_Flag = false;
  Print_Str_to_Memo(texts::kNationalCodeTwError);
  tk::ShowMessage(verdict == NationalCodeVerdict::Empty ? texts::kNationalCodeEmpty
                                                        : texts::kNationalCodeWrong);
  End_Process();
}

bool TForm1::BromTW() {
  Clean_Memo();
  if (Comport.Set_National_Code(kTwNationalCode)) return true;
  Print_Str_to_Memo(texts::kSetNationalCodeError);
  return false;
}
