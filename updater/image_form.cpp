// The form's side of the image file: the start-up check and the reading at
// every press, with their message boxes.
#include <string>

#include "toolkit/win/message_box.h"
#include "updater/image_file.h"
#include "updater/texts.h"
#include "updater/unit1.h"

namespace {

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

void TForm1::Checksum(const std::string& name) {
  const std::optional<std::uint32_t> value = Image_Check_Value(name);
  if (!value) {
    tk::ShowMessage(L"Read " + Widen(name) + L" Failed");
    End_Process();
  }
  if (*value != kExpectedCheckValue) {
    tk::ShowMessage(texts::kBinFilesError);
    End_Process();
  }
}

bool TForm1::Parse_File() {
  Bin_File.File_Name = texts::kImageFileName;
  if (File_Extension(Bin_File.File_Name) == ".bin" &&
      Initial_Array(Bin_File.Data, Bin_File.File_Name, Bin_File.Size))
    return true;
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
    tk::ShowMessage(L"File:" + Widen(name) + L" is larger than 16 MB!");
    return false;
  }
  size = static_cast<std::uint32_t>(file_size);
  return Read_File_to_Data(name, destination, size);
}

bool TForm1::Read_File_to_Data(const std::string& name, std::uint8_t* destination,
                               std::uint32_t count) {
  switch (Read_Whole_File(name, destination, count)) {
    case ReadResult::OpenFailed:
      tk::ShowMessage(L"Open file:" + Widen(name) + L" error!");
      return false;
    case ReadResult::Short:
      tk::ShowMessage(L"Read file:" + Widen(name) + L" error!");
      return false;
    case ReadResult::Ok:
      break;
  }
  return true;
}
