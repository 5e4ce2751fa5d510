#include "bitmap/te_bitmap_link.h"

#include <algorithm>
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

// A rectangle in 64 bits: links and margins come from stored skins, and
// their sums must not overflow.
struct Span {
  long long left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};

Span Overlap(const Span& a, const Span& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Whether some pixel of r (image coordinates) is not opaque. Pixels beyond
// the image count as not opaque, so a rectangle reaching past it is answered
// without visiting any; one inside is read a row at a time.
bool AnyNonOpaque(const TteBitmap& image, const Span& r) {
  if (r.Empty()) return false;
  const long long w = image.Empty() ? 0 : image.Width(), h = image.Empty() ? 0 : image.Height();
  if (r.left < 0 || r.top < 0 || r.right > w || r.bottom > h) return true;
  for (long long y = r.top; y < r.bottom; ++y) {
    const TteColor* row = image.GetScanLine(static_cast<int>(y));
    // Most rows are wholly opaque: the alphas and-ed together (a loop the
    // compiler vectorises) answer those; only a row with some alpha below
    // 255 is looked at pixel by pixel, for the sentinel.
    TteColor alphas = 0xFF000000u;
    for (long long x = r.left; x < r.right; ++x) alphas &= row[x];
    if ((alphas & 0xFF000000u) == 0xFF000000u) continue;
    for (long long x = r.left; x < r.right; ++x) {
      if (IsNonOpaque(row[x])) return true;
    }
  }
  return false;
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
  const Span link{Left, Top, Right, Bottom};
  if (m == TRect{}) {
    Masked = AnyNonOpaque(*Image, link);
    return;
  }
  // The nine pieces, placed on the link; a pixel counts for every piece it
  // lies in (pieces overlap when the margins outgrow the link).
  const long long w = link.right - link.left, h = link.bottom - link.top;
  const auto piece = [&](long long l, long long t, long long r, long long b) {
    return AnyNonOpaque(*Image, Overlap(Span{link.left + l, link.top + t, link.left + r, link.top + b}, link));
  };
  MaskedAngles = piece(0, 0, m.Left, m.Top) || piece(w - m.Right, 0, w, m.Top) ||
                 piece(w - m.Right, h - m.Bottom, w, h) || piece(0, h - m.Bottom, m.Left, h);
  MaskedBorder = piece(m.Left, 0, w - m.Right, m.Top) || piece(m.Left, h - m.Bottom, w - m.Right, h) ||
                 piece(0, m.Top, m.Left, h - m.Bottom) || piece(w - m.Right, m.Top, w, h - m.Bottom);
  Masked = piece(m.Left, m.Top, w - m.Right, h - m.Bottom);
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
