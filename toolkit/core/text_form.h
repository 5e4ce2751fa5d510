#pragma once
// The readable text form of the component format, as form resources are
// kept in the source tree:
//
//   object Form1: TForm1
//     Caption = 'Orva'#13'line'
//     Font.Style = [fsBold]
//     Lines.Strings = (
//       'one'
//       'two')
//     object Label1: TLabel
//       Left = 7
//     end
//   end
//
// Text is UTF-8. A quoted string may hold any character; a string with
// characters outside ASCII becomes a wide string (WString), others a String
// (an LString beyond 255 bytes). Malformed text throws EReadError with the
// line number.
#include <string_view>

#include "toolkit/core/value.h"

TObjectRecord ParseObjectText(std::string_view text);
