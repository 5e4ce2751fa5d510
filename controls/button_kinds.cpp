#include "controls/button_kinds.h"

namespace {

// By kind, in the order of TBitBtnKind. The modal results are the toolkit's
// (mrOk 1, mrCancel 2, mrAbort 3, mrRetry 4, mrIgnore 5, mrYes 6, mrNo 7,
// mrAll 8); Help and Close end nothing.
constexpr TStockButton kStock[] = {
    {L"", 0, L"", false},
    {L"OK", 1, L"TE_BTN_OK", true},
    {L"Cancel", 2, L"TE_BTN_CANCEL", false},
    {L"&Help", 0, L"TE_BTN_HELP", false},
    {L"&Yes", 6, L"TE_BTN_YES", true},
    {L"&No", 7, L"TE_BTN_NO", false},
    {L"&Close", 0, L"TE_BTN_CLOSE", false},
    {L"Abort", 3, L"TE_BTN_ABORT", false},
    {L"&Retry", 4, L"TE_BTN_RETRY", false},
    {L"&Ignore", 5, L"TE_BTN_IGNORE", false},
    {L"&All", 8, L"TE_BTN_ALL", false},
};
static_assert(std::size(kStock) == bkAll + 1, "a kind without its stock button");

}  // namespace

const TStockButton& StockButton(TBitBtnKind kind) { return kStock[kind <= bkAll ? kind : bkCustom]; }
