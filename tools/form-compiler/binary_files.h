#pragma once
// Binary property values kept in files beside the text form: a value
// written as {@name} stands for the bytes of the file name, relative to the
// form's own directory, so large stored data (a theme) stays out of the
// text form and is compiled in from the file that is built or kept for it.
//
//   ThemeStream = {@aqua.theme}
#include <functional>
#include <string>
#include <string_view>

// Replaces every {@name} value with the file's bytes in the text form's
// hexadecimal notation. readFile returns a file's bytes or throws. A {@ in a
// quoted string is left as it stands. Throws Exception for an unclosed
// reference or an empty name.
std::string ExpandBinaryFiles(std::string_view text, const std::function<std::string(const std::string&)>& readFile);
