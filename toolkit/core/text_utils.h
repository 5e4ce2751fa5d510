#pragma once
// Small text helpers shared by the component format, its text form and the
// property tables: identifier rules, case-insensitive names, UTF-8/UTF-16.
//
// A std::wstring holds UTF-16 code units on every platform: on Windows that is
// what wchar_t is; natively each unit simply sits in a wider wchar_t, so the
// same bytes come out of both builds.
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// Pascal identifiers: a letter or '_' followed by letters, digits or '_'.
bool IsValidIdent(std::string_view text);
// Identifiers joined by dots ("Font.Height", "Form2.Button1").
bool IsValidDottedIdent(std::string_view text);

// Names compare without regard to ASCII letter case.
bool SameText(std::string_view a, std::string_view b);
std::string LowerCase(std::string_view text);

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF);
// nullopt when the input is not well formed.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
// nullopt for an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

std::wstring ToWString(std::u16string_view utf16);
// nullopt when a character cannot be expressed in UTF-16.
std::optional<std::u16string> ToUtf16(std::wstring_view wide);

}  // namespace tk
