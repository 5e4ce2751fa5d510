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

void TStrings::Put(int index, const std::string& text) {
  CheckIndex(index, Count());
  BeginUpdate();
  Delete(index);
  Insert(index, text);
  EndUpdate();
}

int TStrings::Add(const std::string& text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (tk::SameText(Get(i), text)) return i;
  }
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    text += Get(i);
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      Add(std::string(text.substr(start)));
      break;
    }
    Add(std::string(text.substr(start, end - start)));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  EndUpdate();
}

void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TStrings*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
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
        if (value.Type() != TValueType::List) {
          throw EReadError(std::string("Expected a list of strings, found ") +
                           ValueTypeName(value.Type()));
        }
        BeginUpdate();
        Clear();
        for (const TValue& line : value.AsList()) Add(reader.ReadAnsiString(line));
        EndUpdate();
      },
      [this](TWriter& writer) {
        std::vector<TValue> lines;
        for (int i = 0; i < Count(); ++i) lines.push_back(writer.AnsiStringValue(Get(i)));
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

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const std::string& text) {
  CheckIndex(index, Count());
  lines_[static_cast<size_t>(index)] = text;
  Changed();
}

void TStringList::Insert(int index, const std::string& text) {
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
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::SetUpdateState(bool updating) {
  if (!updating) Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}
