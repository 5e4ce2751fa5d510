/*
 * Finds and loads the firmware image. The default path prefers the current folder, then the
 * program's own folder. Loading rejects anything that is not a regular file, is over capacity,
 * reads short or fails the check value, each with its own updater text.
 */
#include "flash/image.h"

#include <filesystem>
#include <system_error>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include "updater/image_file.h"
#include "updater/texts.h"

namespace {

namespace fs = std::filesystem;

// Resolves the running program's real path: on macOS from _NSGetExecutablePath, elsewhere from
// /proc/self/exe. Any failure gives an empty path, which Default_Image_Path then skips.
fs::path ProgramFolder() {
  std::error_code error;
#if defined(__APPLE__)
  char path[4096];
  std::uint32_t size = sizeof path;
  if (_NSGetExecutablePath(path, &size) != 0) return {};
  const fs::path program = fs::canonical(path, error);
#else
  const fs::path program = fs::canonical("/proc/self/exe", error);
#endif
  return error ? fs::path() : program.parent_path();
}

}  // namespace

std::string Default_Image_Path() {
  const std::string name = texts::kImageFileName;
  std::error_code error;
  if (fs::exists(name, error)) return name;
  const fs::path folder = ProgramFolder();
  if (!folder.empty() && fs::exists(folder / name, error)) return (folder / name).string();
  // Found in neither place, the bare name is returned so that the load error names it.
  return name;
}

ImageLoad Load_Image(const std::string& path, Language language) {
  ImageLoad load;
  std::error_code error;
  // A folder, a device or a missing file cannot be read as an image.
  if (!fs::is_regular_file(path, error)) {
    load.error = Say_Read_Image_Failed(path);
    return load;
  }
  const std::uint64_t size = File_Size(path);
  // The size is checked before the buffer is allocated, so an oversized file is never read.
  if (size > kImageCapacity) {
    load.error = Say_Image_Too_Large(path);
    return load;
  }
  FirmwareImage image{path, std::vector<std::uint8_t>(size)};
  switch (Read_Whole_File(path, image.bytes.data(), static_cast<std::uint32_t>(size))) {
    case ReadResult::OpenFailed:
      load.error = Say_Read_Image_Failed(path);
      return load;
    case ReadResult::Short:
      load.error = Say_Read_File_Error(path);
      return load;
    case ReadResult::Ok:
      break;
  }
  if (Image_Check_Value(image.bytes) != kExpectedCheckValue) {
    load.error = Say(Text::BinFilesError, language);
    return load;
  }
  load.image = std::move(image);
  return load;
}
