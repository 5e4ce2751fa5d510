#pragma once
// What the flasher says: every line the updater logs or shows, in English or
// in the updater's own Chinese, as UTF-8 for the terminal.
#include <string>

enum class Language { English, ChineseTw };

enum class Text {
  ImageOpened,
  SearchingPort,
  PortNotFound,
  PortFound,  // followed by a blank and the port
  EraseStart,  // followed by the time stamp and "."
  EraseEnd,
  SendStart,
  SendEnd,
  EraseFailed,
  UpdateDone,
  UpdateFailed,
  GetNationalCodeError,
  NationalCodeTwError,
  NationalCodeEmpty,
  NationalCodeWrong,
  SetNationalCodeError,
  SetNationalCodeOk,
  BinFilesError,
};

std::string Say(Text text, Language language);

// The texts that name the image file.
std::string Say_Read_Image_Failed(const std::string& name);
std::string Say_Image_Too_Large(const std::string& name);
std::string Say_Read_File_Error(const std::string& name);

// The log's time stamp now: "Mon Jan 08 09:05:03 2007" and a line feed.
std::string Time_Stamp_Text();

// UTF-8 of a wide text.
std::string Utf8(const std::wstring& text);
