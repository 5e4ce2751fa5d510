#include "theme/theme_envelope.h"

#include "toolkit/core/exception.h"

namespace {

class EnvelopeCursor {
 public:
  explicit EnvelopeCursor(std::span<const std::uint8_t> data) : data_(data) {}

  std::span<const std::uint8_t> Take(std::size_t count, const char* field) {
    if (count > data_.size() - at_) throw EReadError(std::string("theme envelope ends inside its ") + field);
    const auto part = data_.subspan(at_, count);
    at_ += count;
    return part;
  }
  std::uint32_t UInt32(const char* field) {
    const auto b = Take(4, field);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  }
  std::size_t At() const { return at_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

void PutUInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

TThemeEnvelope ReadThemeEnvelope(std::span<const std::uint8_t> data) {
  EnvelopeCursor cursor(data);
  TThemeEnvelope envelope;
  envelope.Kind = cursor.Take(1, "kind")[0];
  if (envelope.Kind == tekTheme) {
    envelope.ThemeStart = cursor.At();
  } else if (envelope.Kind == tekNamed) {
    const std::uint32_t nameLength = cursor.UInt32("name length");
    const auto name = cursor.Take(nameLength, "name");
    envelope.Name.assign(name.begin(), name.end());
    const std::uint32_t count = cursor.UInt32("byte count");
    cursor.Take(4, "byte count");  // the upper half, never read
    const auto bytes = cursor.Take(count, "theme bytes");
    envelope.Bytes.assign(bytes.begin(), bytes.end());
  }
  return envelope;
}

std::vector<std::uint8_t> WriteThemeEnvelope(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {tekEmpty};
  if (name.size() > UINT32_MAX || bytes.size() > UINT32_MAX) throw EWriteError("theme too large for its envelope");
  std::vector<std::uint8_t> out;
  out.reserve(1 + 4 + name.size() + 8 + bytes.size());
  out.push_back(tekNamed);
  PutUInt32(out, static_cast<std::uint32_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  PutUInt32(out, static_cast<std::uint32_t>(bytes.size()));
  PutUInt32(out, 0);
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}
