#pragma once
// Face names of skins made elsewhere are stored in the code page of the
// font's character set (Big5 for a Chinese face), not as UTF-8. Reading them
// needs the platform's code pages: Windows has them, the native build none.
#include <optional>
#include <string>
#include <string_view>

// The face read through the code page of charset, else the system's; none
// when neither reads it (and always none natively).
std::optional<std::wstring> FaceNameFromCodePage(std::string_view bytes, int charset);
