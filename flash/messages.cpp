/*
 * Turns each Text into the line to show. Say looks it up in kTranslations and gives the English
 * when it is asked for and present; otherwise it gives the updater's wide Chinese text converted
 * to UTF-8. The texts that name the image file put the name between the updater's two wide parts.
 * The time stamp is the updater's wide stamp as UTF-8. Every wide text passes through Utf8.
 */
#include "flash/messages.h"

#include <cstdint>

#include "updater/texts.h"
#include "updater/time_stamp.h"

namespace {

// english may be null, and Say then gives the chinese text even for English.
struct Translation {
  Text text;
  const wchar_t* chinese;  // the updater's own text
  const char* english;     // the same, blanks and all
};

// The English keeps the updater's punctuation and trailing blanks, so a
// script that reads one language finds the other in the same place.
const Translation kTranslations[] = {
    {Text::ImageOpened, texts::kImageOpened, "Image file opened"},
    {Text::SearchingPort, texts::kSearchingPort,
     "Searching for the phone's port automatically, about 15~30 seconds....please wait"},
    {Text::PortNotFound, texts::kPortNotFound, "No COM port found."},
    {Text::PortFound, texts::kPortFound, "Found the phone on"},
    {Text::EraseStart, texts::kEraseStart, "Erasing FLASH started:  "},
    {Text::EraseEnd, texts::kEraseEnd, "Erasing FLASH ended: "},
    {Text::SendStart, texts::kSendStart, "Sending the file started: "},
    {Text::SendEnd, texts::kSendEnd, "Sending the file ended:"},
    {Text::EraseFailed, texts::kEraseFailed, "Erasing FLASH failed.              "},
    {Text::UpdateDone, texts::kUpdateDone, "Update done.                    "},
    {Text::UpdateFailed, texts::kUpdateFailed, "Update failed.                    "},
    {Text::GetNationalCodeError, texts::kGetNationalCodeError, nullptr},
    {Text::NationalCodeTwError, texts::kNationalCodeTwError, nullptr},
    {Text::NationalCodeEmpty, texts::kNationalCodeEmpty,
     "The phone's national code is empty, unplug the USB cable and the phone's battery and "
     "start again!!"},
    {Text::NationalCodeWrong, texts::kNationalCodeWrong,
     "The phone's national code is wrong, unplug the USB cable and the phone's battery and "
     "start again!!"},
    {Text::SetNationalCodeError, texts::kSetNationalCodeError, nullptr},
    {Text::SetNationalCodeOk, texts::kSetNationalCodeOk, nullptr},
    {Text::BinFilesError, texts::kBinFilesError, nullptr},
};

}  // namespace

// Encodes each wide character by its value alone: below 0x80 in one byte, below 0x800 in two,
// below 0x10000 in three, otherwise in four. For example, U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9.
std::string Utf8(const std::wstring& text) {
  std::string out;
  for (const wchar_t wide : text) {
    const auto c = static_cast<std::uint32_t>(wide);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Say(Text text, Language language) {
  // A linear scan; the first entry with the matching text wins.
  for (const Translation& t : kTranslations) {
    if (t.text != text) continue;
    // Texts the updater shows in English are the same in both.
    if (language == Language::English && t.english) return t.english;
    return Utf8(t.chinese);
  }
  // Reached only for a Text that has no entry in the table.
  return {};
}

namespace {

// before and after are converted from wide text, while name is appended as it is, already bytes.
std::string Say_Named(const texts::NamedText& text, const std::string& name) {
  // The name stays as the file system gave it.
  return Utf8(text.before) + name + Utf8(text.after);
}

}  // namespace

std::string Say_Read_Image_Failed(const std::string& name) {
  return Say_Named(texts::kReadImageFailed, name);
}

std::string Say_Image_Too_Large(const std::string& name) {
  return Say_Named(texts::kImageTooLarge, name);
}

std::string Say_Read_File_Error(const std::string& name) {
  return Say_Named(texts::kReadFileError, name);
}

// Log_Stamped in the session appends "." to this, after the stamp's line feed.
std::string Time_Stamp_Text() { return Utf8(Time_Stamp_Now()); }
