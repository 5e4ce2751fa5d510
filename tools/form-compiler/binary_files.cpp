/*
 * Rewrites a text form in one pass, copying each character except {@name} references outside
 * quoted strings. Each reference becomes the named file's bytes as a brace-enclosed hex block.
 * Quote state flips on each apostrophe and resets at each newline. A reference must close on its
 * own line, and its hex lines take the indent of the line where it starts.
 */
#include "tools/form-compiler/binary_files.h"

#include "toolkit/core/exception.h"

namespace {

// The bytes as the text form writes binary values: hex digits, 32 bytes to a
// line, each line indented one level deeper than the value's property.
std::string HexLines(std::string_view bytes, std::string_view indent) {
  // Each byte becomes two upper-case digits, high nibble first: 0xA7 gives A7. An empty file gives
  // {}.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) {
      out += '\n';
      out += indent;
      out += "  ";
    }
    const auto byte = static_cast<unsigned char>(bytes[i]);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  out += '}';
  return out;
}

std::string_view IndentOfLine(std::string_view text, std::size_t at) {
  // Searches back from the character before at, so a reference at a line's start finds the
  // previous line break. Only leading spaces and tabs count as indent.
  const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t begin = lineStart == std::string_view::npos ? 0 : lineStart + 1;
  std::size_t end = begin;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::string ExpandBinaryFiles(std::string_view text, const std::function<std::string(const std::string&)>& readFile) {
  std::string out;
  out.reserve(text.size());
  bool inQuote = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') inQuote = false;  // strings of the text form end on their line
    // A doubled apostrophe flips the state twice and leaves it unchanged.
    if (c == '\'') inQuote = !inQuote;
    if (!inQuote && c == '{' && i + 1 < text.size() && text[i + 1] == '@') {
      const std::size_t close = text.find('}', i + 2);
      const std::size_t lineEnd = text.find('\n', i + 2);
      if (close == std::string_view::npos || close > lineEnd) throw Exception("unclosed {@ file reference");
      const std::string name(text.substr(i + 2, close - i - 2));
      if (name.empty()) throw Exception("{@} names no file");
      out += HexLines(readFile(name), IndentOfLine(text, i));
      // Resumes after the closing brace; the loop's ++i steps past it.
      i = close;
      continue;
    }
    out += c;
  }
  return out;
}
