#include "theme/tables_font_text.h"

#include <array>
#include <string_view>
#include <vector>

#include "bitmap/te_utils.h"
#include "theme/face_name_codec.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace {

constexpr std::string_view kListSeparators = ",;";
// The colour's three numbers end at any separator of a rectangle text too.
constexpr std::string_view kNumberSeparators = " (),:;=";

// Takes the next token off rest: up to the first separator, which goes too;
// token and rest are trimmed, as in a rectangle text.
std::string_view NextToken(std::string_view& rest, std::string_view separators) {
  const std::size_t cut = rest.find_first_of(separators);
  const std::string_view token = TrimText(rest.substr(0, cut));
  rest = cut == std::string_view::npos ? std::string_view{} : TrimText(rest.substr(cut + 1));
  return token;
}

// Tokens 1..6 of the text, then the style words.
struct FontTokens {
  std::array<std::string_view, 6> fields;
  std::vector<std::string_view> styles;
};

FontTokens Split(std::string_view text) {
  FontTokens t;
  for (std::size_t i = 0; i < t.fields.size(); ++i)
    t.fields[i] = NextToken(text, i < 3 ? kListSeparators : kNumberSeparators);
  while (!text.empty()) t.styles.push_back(NextToken(text, kListSeparators));
  return t;
}

// Stored font texts are byte strings; we keep a face name beyond ASCII in
// them as UTF-8, so it reads back the same whatever the system's code page.
// Skins made elsewhere keep it in the code page of the font's character set:
// bytes that are not UTF-8 are read through that, else the system's. A face
// that no code page reads is left as the font had it rather than failing the
// whole skin over a name.
std::optional<std::wstring> FaceFromText(std::string_view name, int charset) {
  if (const auto utf16 = tk::Utf8ToUtf16(name)) return tk::ToWString(*utf16);
  return FaceNameFromCodePage(name, charset);
}

std::string FaceToText(const std::wstring& face) {
  const auto utf16 = tk::ToUtf16(face);
  const auto utf8 = utf16 ? tk::Utf16ToUtf8(*utf16) : std::nullopt;
  if (!utf8) throw EConvertError("The font name is not valid text");
  return *utf8;
}

int ToInt(std::string_view token) {
  const std::optional<int> value = TextToInt(token);
  if (!value) throw EConvertError("'" + std::string(token) + "' is not a valid integer value");
  return *value;
}

}  // namespace

namespace {

// Each part read from the text's tokens, so that a whole font splits its
// text once.
int SizeOf(const FontTokens& t) { return ToInt(t.fields[1]); }

TColor ColorOf(const FontTokens& t) {
  const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
  return RGBColor(byte(ToInt(t.fields[3])), byte(ToInt(t.fields[4])), byte(ToInt(t.fields[5])));
}

TFontStyles StyleOf(const FontTokens& t) {
  TFontStyles style;
  for (const std::string_view word : t.styles) {
    if (word == "bold") style.Include(fsBold);
    if (word == "italic") style.Include(fsItalic);
    if (word == "underline") style.Include(fsUnderline);
    if (word == "strikeout") style.Include(fsStrikeOut);
  }
  return style;
}

}  // namespace

std::string StringToFontName(const std::string& text) { return std::string(Split(text).fields[0]); }

int StringToFontSize(const std::string& text) { return SizeOf(Split(text)); }

int StringToFontCharset(const std::string& text) { return ToInt(Split(text).fields[2]); }

TColor StringToFontColor(const std::string& text) { return ColorOf(Split(text)); }

TFontStyles StringToFontStyle(const std::string& text) { return StyleOf(Split(text)); }

std::string FontToString(const TFont& font) {
  const auto c = static_cast<std::uint32_t>(font.Color());
  std::string text = FaceToText(font.Name()) + "," + std::to_string(font.Size()) + "," +
                     std::to_string(font.Charset()) + "," + std::to_string(c & 0xFFu) + "," +
                     std::to_string((c >> 8) & 0xFFu) + "," + std::to_string((c >> 16) & 0xFFu);
  const TFontStyles style = font.Style();
  if (style.Contains(fsBold)) text += ",bold";
  if (style.Contains(fsItalic)) text += ",italic";
  if (style.Contains(fsUnderline)) text += ",underline";
  if (style.Contains(fsStrikeOut)) text += ",strikeout";
  return text;
}

void StringToFont(const std::string& text, TFont& font) {
  // Parse everything before changing anything: a bad number leaves the font.
  const FontTokens t = Split(text);
  const int size = SizeOf(t);
  const TColor color = ColorOf(t);
  const TFontStyles style = StyleOf(t);
  // The character set only tells how the face is written; it is not taken.
  const int charset = TextToInt(t.fields[2]).value_or(1);
  if (const std::optional<std::wstring> name = FaceFromText(t.fields[0], charset)) font.SetName(*name);
  font.SetSize(size);
  font.SetColor(color);
  font.SetStyle(style);
}
