#pragma once
// Every text the updater shows, exactly as the user reads it (trailing
// blanks are part of the texts).
#include <string>

namespace texts {

inline constexpr const char* kImageFileName = "V562-ORVA-TW-Z103-0-V4_9_0.bin";

// Image file.
inline constexpr const wchar_t* kBinFilesError = L"BIN files Error";
inline constexpr const wchar_t* kOpenImageFailed = L"開啟檔案失敗, 請重新建立連線 !";
// Texts that name the image file: what comes before the name and after it.
struct NamedText {
  const wchar_t* before;
  const wchar_t* after;
};
inline constexpr NamedText kReadImageFailed{L"Read ", L" Failed"};
inline constexpr NamedText kImageTooLarge{L"File:", L" is larger than 16 MB!"};
inline constexpr NamedText kOpenFileError{L"Open file:", L" error!"};
inline constexpr NamedText kReadFileError{L"Read file:", L" error!"};
inline std::wstring Named(const NamedText& text, const std::wstring& name) {
  return text.before + name + text.after;
}

// Update sequence.
inline constexpr const wchar_t* kImageOpened = L"開啟檔案完成";
inline constexpr const wchar_t* kSearchingPort = L"自動尋找COM,約15~30秒....請稍後";
inline constexpr const wchar_t* kPortNotFound = L"找不到COM.";
inline constexpr const wchar_t* kPortFound = L"找到COM";
inline constexpr const wchar_t* kEraseStart = L"清除FLASH開始:  ";
inline constexpr const wchar_t* kEraseEnd = L"清除FLASH結束: ";
inline constexpr const wchar_t* kSendStart = L"開始傳送檔案: ";
inline constexpr const wchar_t* kSendEnd = L"結束傳送檔案:";
inline constexpr const wchar_t* kEraseFailed = L"清除FLASH 失敗.              ";
inline constexpr const wchar_t* kUpdateDone = L"更新完成.                    ";
inline constexpr const wchar_t* kUpdateFailed = L"更新失敗.                    ";

// National code.
inline constexpr const wchar_t* kGetNationalCodeError = L"GetNationalCode Error !!!";
inline constexpr const wchar_t* kNationalCodeTwError = L"System Error: GetNationalCode TW error !!!";
inline constexpr const wchar_t* kNationalCodeEmpty =
    L"檢查到手機國碼是空的,請拔開USB線和手機電池重新開機!!";
inline constexpr const wchar_t* kNationalCodeWrong =
    L"檢查到手機國碼錯誤,請拔開USB線和手機電池重新開機!!";
inline constexpr const wchar_t* kSetNationalCodeError = L"SetNationalCode Error !!!";
inline constexpr const wchar_t* kSetNationalCodeOk = L"SetNationalCode OK!!!";

}  // namespace texts
