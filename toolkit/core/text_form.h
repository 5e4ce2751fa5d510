#pragma once
// The text form of the component format, for reading and editing by people:
//
//   object Form1: TForm1
//     Left = 370
//     Caption = 'Orva'#13#10'V562'
//     Font.Style = [fsBold]
//     Lines.Strings = (
//       'first line'
//       'second line')
//     Themes = <
//       item
//         Tag = 0
//       end>
//     Data = {
//       0A0B0C}
//     object Label1: TLabel
//       Caption = #20013#25991
//     end
//   end
//
// Values: integers in decimal (or $hex); floats with a decimal point or an
// exponent, suffix s for Single, d for Date, c for Currency (none:
// Extended); identifiers, False, True and nil bare; strings in single quotes
// with '' for a quote and #n for any other character (a byte for ANSI
// strings, a UTF-16 unit for wide strings), pieces joined by + across lines;
// sets in [ ]; lists in ( ); collections in < >; binary data as hex in { }.
// "inherited" and "inline" take the place of "object" for those flags; a
// child position follows the class in [ ].
//
// The value decides its tag: the smallest integer tag, String up to 255
// bytes and LString beyond, WString when a character is above #255. A value
// stored otherwise is written with its tag's name around it, as Int32(3),
// LString('a'), WString('ok'), UTF8String('caf'#233), Ident(True) or
// Single({0000C07F}) for bits no decimal can carry, so that binary -> text
// -> binary gives back every byte.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/core/value.h"

// Throws EWriteError for a record the format cannot hold (names that are not
// identifiers, malformed UTF-8 in a UTF8String, ...).
std::string ObjectToText(const TObjectRecord& record);
// Throws EReadError, naming the line, for text that is not well formed.
TObjectRecord TextToObject(std::string_view text);

std::string ObjectBinaryToText(std::span<const uint8_t> bytes);
TBytes ObjectTextToBinary(std::string_view text);
