// Themed text on real pixels: each alignment puts the same ink where the
// measured text's extent belongs in the box.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "theme/theme.h"
#include "toolkit/win/canvas.h"
#include "toolkit/win/handles.h"

namespace {

// Size of the drawing surface in pixels; every pixel scan covers kW * kH entries.
constexpr int kW = 160;
constexpr int kH = 60;

class Surface {
 public:
  Surface() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kW;
    // A negative height makes the DIB top-down, so row y starts at pixels_[y * kW].
    bi.bmiHeader.biHeight = -kH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    // The pixel checks read the section's bits directly, with no copy back from the DC.
    bitmap_.reset(CreateDIBSection(dc_.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels_ = static_cast<const std::uint32_t*>(bits);
    // Held in an optional so it can be built once the bitmap exists. It is declared after dc_ and
    // bitmap_, so it is destroyed first and deselects the bitmap before the bitmap and DC are
    // freed.
    select_.emplace(dc_.get(), bitmap_.get());
    canvas_.SetHandle(dc_.get());
    canvas_.Font().SetName(L"Tahoma");
    canvas_.Font().SetSize(10);
    canvas_.Font().SetColor(clBlack);
  }
  // Detaches the canvas before the DC it uses is destroyed.
  ~Surface() { canvas_.SetHandle(nullptr); }

  TCanvas& Canvas() { return canvas_; }
  void Clear() {
    canvas_.Brush().SetColor(clWhite);
    const TRect all{0, 0, kW, kH};
    canvas_.FillRect(all);
    // GDI may batch drawing calls; flushing makes the fill reach the pixels before they are read.
    GdiFlush();
  }
  // How many pixels show exactly this colour (0x00BBGGRR).
  int CountOf(TColor color) {
    GdiFlush();
    // Swaps red and blue into the DIB's 0x00RRGGBB order: TColor 0x000000FF becomes 0x00FF0000.
    const std::uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    int n = 0;
    for (int i = 0; i < kW * kH; ++i) n += (pixels_[i] & 0xFFFFFF) == rgb ? 1 : 0;
    return n;
  }
  // The bounding box of every non-white pixel, or none.
  std::optional<TRect> Ink() {
    GdiFlush();
    std::optional<TRect> box;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // White pixels are skipped; the top byte is masked off so that only the colour counts.
        if ((pixels_[y * kW + x] & 0xFFFFFF) == 0xFFFFFF) continue;
        // The box is half-open, so a single ink pixel at (x, y) gives {x, y, x + 1, y + 1}.
        if (!box) box = TRect{x, y, x + 1, y + 1};
        box->Left = std::min(box->Left, x);
        box->Top = std::min(box->Top, y);
        box->Right = std::max(box->Right, x + 1);
        box->Bottom = std::max(box->Bottom, y + 1);
      }
    return box;
  }

 private:
  tk::MemoryDC dc_;
  tk::Bitmap bitmap_;
  const std::uint32_t* pixels_ = nullptr;
  std::optional<tk::SelectScope> select_;
  TCanvas canvas_;
};

// Clears first, so the ink found comes only from this one draw.
std::optional<TRect> InkOf(Surface& s, TteTheme& theme, const TteTextInfo& info) {
  s.Clear();
  theme.DrawThemeText(s.Canvas(), info);
  return s.Ink();
}

TEST(ThemeText, AlignmentMovesTheMeasuredText) {
  Surface s;
  TteTheme theme;
  const TRect box{10, 5, 150, 55};
  const std::wstring text = L"Orva";
  // The top-left drawing is the reference; every other alignment must give the same ink shifted by
  // an offset.
  const auto base = InkOf(s, theme, TextInfo(box, text, ktxaTopLeft, {ktxsSingleLine}, ktxoHorizontal));
  ASSERT_TRUE(base.has_value());
  TRect measured = box;
  // Measures the text with the same canvas and font the theme draws with, which gives its width w
  // and height h.
  s.Canvas().DrawText(text, measured, DT_SINGLELINE | DT_CALCRECT);
  const int w = measured.Right - measured.Left;
  const int h = measured.Bottom - measured.Top;
  const int W = box.Right - box.Left;
  const int H = box.Bottom - box.Top;
  // Offsets use integer halving. For example, with W = 140 and w = 31 the centred shift is 54, so
  // the theme must round the same way.
  struct Case {
    TteTextAlign align;
    int dx, dy;
  } cases[] = {
      {ktxaMiddleLeft, 0, (H - h) / 2},         {ktxaBottomLeft, 0, H - h},
      {ktxaTopCenter, (W - w) / 2, 0},          {ktxaMiddleCenter, (W - w) / 2, (H - h) / 2},
      {ktxaBottomRight, W - w, H - h},          {ktxaTopRight, W - w, 0},
  };
  for (const Case& c : cases) {
    const auto ink = InkOf(s, theme, TextInfo(box, text, c.align, {ktxsSingleLine}, ktxoHorizontal));
    ASSERT_TRUE(ink.has_value()) << int{c.align};
    EXPECT_EQ(ink->Left, base->Left + c.dx) << int{c.align};
    EXPECT_EQ(ink->Top, base->Top + c.dy) << int{c.align};
    EXPECT_EQ(ink->Right, base->Right + c.dx) << int{c.align};
    EXPECT_EQ(ink->Bottom, base->Bottom + c.dy) << int{c.align};
  }
}

TEST(ThemeText, RightToLeftMirrorsLeftAlignment) {
  Surface s;
  TteTheme theme;
  const TRect box{10, 5, 150, 55};
  // The box's midpoint is x = 80, so left-aligned right-to-left text must start past it to count
  // as mirrored.
  const auto right = InkOf(s, theme, TextInfo(box, L"abc", ktxaMiddleRight, {ktxsSingleLine}, ktxoHorizontal));
  const auto mirrored =
      InkOf(s, theme, TextInfo(box, L"abc", ktxaMiddleLeft, {ktxsSingleLine, ktxsRTLReading}, ktxoHorizontal));
  ASSERT_TRUE(right && mirrored);
  EXPECT_GT(mirrored->Left, 80);  // laid out at the right, not at the left
  EXPECT_EQ(mirrored->Top, right->Top);
  EXPECT_EQ(mirrored->Bottom, right->Bottom);
}

TEST(ThemeText, TextIsDrawnWithoutBackground) {
  Surface s;
  TteTheme theme;
  s.Canvas().Brush().SetColor(0x0000FF);
  const TRect box{10, 5, 150, 55};
  s.Clear();
  // Green is set after the clear, so even one green pixel would mean the text was drawn with an
  // opaque background.
  s.Canvas().Brush().SetColor(0x00FF00);  // an opaque brush must not paint behind the text
  theme.DrawThemeText(s.Canvas(), TextInfo(box, L"i", ktxaMiddleCenter, {ktxsSingleLine}, ktxoHorizontal));
  const auto ink = s.Ink();
  ASSERT_TRUE(ink.has_value());
  // A lone "i" is narrow, so a wide ink box here would mean something besides the glyph was
  // painted.
  EXPECT_LT(ink->Right - ink->Left, 20);
  EXPECT_EQ(s.CountOf(0x00FF00), 0);  // not one pixel of the brush's background
}

TEST(ThemeText, VerticalText) {
  Surface s;
  TteTheme theme;
  const TRect box{60, 0, 100, 60};
  // The box is 40 wide and 60 high; the test expects no ink at all for this alignment with upward
  // text.
  EXPECT_FALSE(InkOf(s, theme, TextInfo(box, L"Ab", ktxaBottomRight, {}, ktxoVerticalTop)).has_value());
  const auto centred = InkOf(s, theme, TextInfo(box, L"Ab", ktxaMiddleCenter, {}, ktxoVerticalTop));
  ASSERT_TRUE(centred.has_value());
  // Taller than wide means the text was drawn standing on end.
  EXPECT_GT(centred->Bottom - centred->Top, centred->Right - centred->Left);  // standing up
  const auto topLeft = InkOf(s, theme, TextInfo(box, L"Ab", ktxaTopLeft, {}, ktxoVerticalBottom));
  ASSERT_TRUE(topLeft.has_value());
  EXPECT_GT(topLeft->Bottom - topLeft->Top, topLeft->Right - topLeft->Left);
}

}  // namespace
