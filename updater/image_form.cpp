// The form's side of the image file: the start-up check and the reading at
// every press, with their message boxes.
#include <span>
#include <string>

#include "toolkit/win/message_box.h"
#include "updater/image_file.h"
#include "updater/texts.h"
#include "updater/unit1.h"

namespace {

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

download_format Bin_File;

void TForm1::Checksum(const std::string& name) {
  // An image that can never be flashed stops the program here, rather
  // than at the first press.
  if (File_Size(name) > kImageCapacity) {
    tk::ShowMessage(texts::Named(texts::kImageTooLarge, Widen(name)));
    End_Process();
  }
  const std::optional<std::uint32_t> value = Image_Check_Value(name);
  if (!value) {
    tk::ShowMessage(texts::Named(texts::kReadImageFailed, Widen(name)));
    End_Process();
  }
  if (*value != kExpectedCheckValue) {
    tk::ShowMessage(texts::kBinFilesError);
    End_Process();
  }
}

// Reads the image for this press and checks what was read as at start-up:
// the file may have been emptied, cut short or replaced since, and an image
// that is not the right one must not reach the phone.
bool TForm1::Parse_File() {
  Bin_File.File_Name = texts::kImageFileName;
  if (File_Extension(Bin_File.File_Name) == ".bin" &&
      Initial_Array(Bin_File.Data, Bin_File.File_Name, Bin_File.Size)) {
    const std::span<const std::uint8_t> read(Bin_File.Data, Bin_File.Size);
    if (Image_Check_Value(read) == kExpectedCheckValue) return true;
    tk::ShowMessage(texts::kBinFilesError);
  }
  Clean_Memo();
  Print_Str_to_Memo(texts::kOpenImageFailed);
  return false;
}

// Sizes and reads the image. An image that does not fit the 16 MiB record,
// or that cannot be read whole, is refused: flashing a part of an image, or
// none, would leave the phone without working firmware.
bool TForm1::Initial_Array(std::uint8_t* destination, const std::string& name,
                           std::uint32_t& size) {
  const std::uint64_t file_size = File_Size(name);
  if (file_size > kImageCapacity) {
    size = 0;
    tk::ShowMessage(texts::Named(texts::kImageTooLarge, Widen(name)));
    return false;
  }
  size = static_cast<std::uint32_t>(file_size);
  return Read_File_to_Data(name, destination, size);
}

bool TForm1::Read_File_to_Data(const std::string& name, std::uint8_t* destination,
                               std::uint32_t count) {
  switch (Read_Whole_File(name, destination, count)) {
    case ReadResult::OpenFailed:
      tk::ShowMessage(texts::Named(texts::kOpenFileError, Widen(name)));
      return false;
    case ReadResult::Short:
      tk::ShowMessage(texts::Named(texts::kReadFileError, Widen(name)));
      return false;
    case ReadResult::Ok:
      break;
  }
  return true;
}
