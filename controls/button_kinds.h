#pragma once
// The stock buttons a skinned button's Kind makes: caption, modal result
// and picture resource of each.
#include <cstdint>
#include <string_view>

enum TBitBtnKind : std::uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

struct TStockButton {
  std::wstring_view Caption;     // "&" marks the access key
  int ModalResult;               // the toolkit's mr* value
  std::wstring_view PictureName; // a BITMAP resource, two 16 x 16 cells
  bool Default;                  // Enter presses it
};

// The stock button of a kind other than bkCustom (bkCustom has none; its
// entry is empty).
const TStockButton& StockButton(TBitBtnKind kind);
