/*
 * Gives TStrings its shared behaviour in terms of the abstract Count, Get, Insert, Delete and
 * Clear, and gives TStringList a vector-backed implementation of them. Bulk operations (Put,
 * SetText, Assign, reading the stored property) wrap their steps in BeginUpdate/EndUpdate. That
 * pair's nesting counter calls SetUpdateState only at the outermost pair. TStringList uses it to
 * hold back OnChange while the counter is above zero and to fire it once when the counter returns
 * to zero.
 */
#include "toolkit/core/strings.h"

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/reader.h"
#include "toolkit/core/text_utils.h"
#include "toolkit/core/writer.h"

const TClassInfo& TStrings::StaticClass() {
  static const TClassInfo info = DeclareClass<TStrings, TPersistent>("TStrings");
  return info;
}

void TStrings::Put(int index, const std::wstring& text) {
  CheckIndex(index, Count());
  // Delete followed by Insert would notify twice; the update bracket turns that into one
  // notification at the end.
  BeginUpdate();
  Delete(index);
  Insert(index, text);
  EndUpdate();
}

int TStrings::Add(const std::wstring& text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

namespace {

// Only a-z are folded, so letters outside ASCII must match exactly.
wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

bool SameTextIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

int TStrings::IndexOf(std::wstring_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameTextIgnoringAsciiCase(Get(i), text)) return i;
  }
  return -1;
}

std::wstring TStrings::Text() const {
  std::wstring text;
  for (int i = 0; i < Count(); ++i) {
    text += Get(i);
    // The last line also gets CR LF: lines a and b give "a\r\nb\r\n".
    text += L"\r\n";
  }
  return text;
}

void TStrings::SetText(std::wstring_view text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(L"\r\n", start);
    if (end == std::wstring_view::npos) {
      Add(std::wstring(text.substr(start)));
      break;
    }
    Add(std::wstring(text.substr(start, end - start)));
    // A CR directly followed by LF counts as one break. "a\r\nb\nc" gives a, b and c, and "\n\n"
    // gives two empty lines, while a trailing break adds no line.
    start = end + 1;
    if (text[end] == L'\r' && start < text.size() && text[start] == L'\n') ++start;
  }
  EndUpdate();
}

void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the counter never goes negative.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TStrings*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Without this check, Clear would empty the source before it is copied.
  if (other == this) return;
  BeginUpdate();
  Clear();
  for (int i = 0; i < other->Count(); ++i) Add(other->Get(i));
  EndUpdate();
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Strings",
      [this](TReader& reader, const TValue& value) {
        // Only a list value is accepted; any other value type fails and the message names that
        // type.
        if (value.Type() != TValueType::List) {
          throw EReadError(std::string("Expected a list of strings, found ") +
                           ValueTypeName(value.Type()));
        }
        BeginUpdate();
        Clear();
        for (const TValue& line : value.AsList()) Add(reader.ReadWideString(line));
        EndUpdate();
      },
      [this](TWriter& writer) {
        std::vector<TValue> lines;
        for (int i = 0; i < Count(); ++i) lines.push_back(writer.NarrowTextValue(Get(i)));
        return TValue::List(std::move(lines));
      },
      Count() > 0);
}

void TStrings::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) {
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  }
}

const TClassInfo& TStringList::StaticClass() {
  static const TClassInfo info = DeclareClass<TStringList, TStrings>("TStringList");
  return info;
}

std::wstring TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const std::wstring& text) {
  CheckIndex(index, Count());
  lines_[static_cast<size_t>(index)] = text;
  Changed();
}

void TStringList::Insert(int index, const std::wstring& text) {
  // The limit is Count() + 1, so index Count() is allowed and appends.
  CheckIndex(index, Count() + 1);
  lines_.insert(lines_.begin() + index, text);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list changes nothing and raises no OnChange.
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::SetUpdateState(bool updating) {
  // Changes made during the update were held back by Changed. One OnChange reports them all when
  // the outermost EndUpdate arrives.
  if (!updating) Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}
