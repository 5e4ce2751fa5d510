#pragma once
// The text form of a theme font: name, size in points, character set, red,
// green, blue, then style words, separated by commas (semicolons too), as
// "Arial,8,1,0,0,128,bold".
#include <string>

#include "toolkit/core/graphics.h"

// Each reads its part from the front of the text. A number that does not
// read as one raises the toolkit's EConvertError.
std::string StringToFontName(const std::string& text);
int StringToFontSize(const std::string& text);
int StringToFontCharset(const std::string& text);
TColor StringToFontColor(const std::string& text);
TFontStyles StringToFontStyle(const std::string& text);

// Red, green and blue come from the low three bytes of the colour as it
// stands, so a system colour such as clWindowText is written as 8,0,0.
std::string FontToString(const TFont& font);
// Name, size, colour and style from the text; the character set is kept. A
// face stored in a code page is read through it (see FaceFromText).
void StringToFont(const std::string& text, TFont& font);
