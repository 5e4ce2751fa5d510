#include "bitmap/te_bitmap_link.h"

#include <array>
#include <optional>
#include <string_view>

#include "bitmap/rect_ops.h"
#include "bitmap/te_utils.h"
#include "toolkit/core/class_builder.h"

namespace {

// Not opaque: the transparent key or an alpha below 255 -- but never the
// "no colour" sentinel, which stands for opaque background.
bool IsNonOpaque(TteColor p) {
  return p != teNone && (p == teTransparentVar || AlphaOf(p) < 255);
}

bool Contains(const TRect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

void TteBitmapLink::SetRect(const TRect& r) {
  Left = r.Left;
  Top = r.Top;
  Right = r.Right;
  Bottom = r.Bottom;
}

const TClassInfo& TteBitmapLink::StaticClass() {
  static const TClassInfo info = DeclareClass<TteBitmapLink, TPersistent>("TteBitmapLink", [](auto& c) {
    c.String("Name", &TteBitmapLink::Name);
    c.Integer("Left", &TteBitmapLink::Left);
    c.Integer("Top", &TteBitmapLink::Top);
    c.Integer("Right", &TteBitmapLink::Right);
    c.Integer("Bottom", &TteBitmapLink::Bottom);
  });
  return info;
}

void TteBitmapLink::Assign(const TPersistent& source) {
  const auto* link = dynamic_cast<const TteBitmapLink*>(&source);
  if (link == nullptr) return TPersistent::Assign(source);
  Image = link->Image;
  SetRect(link->Rect());
  Name = link->Name;
  Masked = link->Masked;
  MaskedBorder = link->MaskedBorder;
  MaskedAngles = link->MaskedAngles;
}

bool TteBitmapLink::GetAssigned() const {
  return Image != nullptr &&
         static_cast<long long>(Right - Left) * static_cast<long long>(Bottom - Top) > 0;
}

bool TteBitmapLink::Drawable() const {
  return Image != nullptr && !Image->Empty() && Right > Left && Bottom > Top;
}

void TteBitmapLink::Draw(TteBitmap& target, int x, int y) const {
  if (Drawable()) Image->Draw(target, x, y, Rect());
}

void TteBitmapLink::CheckingMasked() { CheckingMasked(TRect{}); }

void TteBitmapLink::CheckingMasked(const TRect& m) {
  Masked = MaskedBorder = MaskedAngles = false;
  if (Image == nullptr) return;
  const bool nine = m != TRect{};
  const int w = Right - Left, h = Bottom - Top;
  const std::array<TRect, 4> corners{TRect{0, 0, m.Left, m.Top}, TRect{w - m.Right, 0, w, m.Top},
                                     TRect{w - m.Right, h - m.Bottom, w, h},
                                     TRect{0, h - m.Bottom, m.Left, h}};
  const std::array<TRect, 4> edges{TRect{m.Left, 0, w - m.Right, m.Top},
                                   TRect{m.Left, h - m.Bottom, w - m.Right, h},
                                   TRect{0, m.Top, m.Left, h - m.Bottom},
                                   TRect{w - m.Right, m.Top, w, h - m.Bottom}};
  const TRect centre{m.Left, m.Top, w - m.Right, h - m.Bottom};
  for (int x = Left; x < Right; ++x) {
    for (int y = Top; y < Bottom; ++y) {
      if (!IsNonOpaque(Image->GetPixel(x, y))) continue;
      if (!nine) {
        Masked = true;
        break;  // the rest of this column adds nothing
      }
      const int rx = x - Left, ry = y - Top;
      for (const TRect& r : corners) MaskedAngles = MaskedAngles || Contains(r, rx, ry);
      for (const TRect& r : edges) MaskedBorder = MaskedBorder || Contains(r, rx, ry);
      Masked = Masked || Contains(centre, rx, ry);
    }
    if (!nine && Masked) return;
  }
}

void TteBitmapLink::LoadFromStream(TStream& stream) {
  Name = ReadString(stream);
  Left = ReadInt32(stream);
  Top = ReadInt32(stream);
  Right = ReadInt32(stream);
  Bottom = ReadInt32(stream);
}

void TteBitmapLink::SaveToStream(TStream& stream) const {
  WriteString(stream, Name);
  WriteInt32(stream, Left);
  WriteInt32(stream, Top);
  WriteInt32(stream, Right);
  WriteInt32(stream, Bottom);
}

TRect ParseRectText(const std::string& text) {
  constexpr std::string_view kSeparators = " (),:;=";
  std::string_view rest = text;
  std::array<int, 4> v{};
  for (int& value : v) {
    const std::size_t cut = rest.find_first_of(kSeparators);
    const std::string_view token = TrimText(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view{} : TrimText(rest.substr(cut + 1));
    const std::optional<int> number = TextToInt(token);
    if (!number) return TRect{};
    value = *number;
  }
  return {v[0], v[1], v[2], v[3]};
}
