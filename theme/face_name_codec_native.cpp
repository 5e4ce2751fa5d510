#include "theme/face_name_codec.h"

// No code pages here: a face that is not UTF-8 is not read (fonts are not
// drawn natively anyway).
std::optional<std::wstring> FaceNameFromCodePage(std::string_view, int) { return std::nullopt; }
