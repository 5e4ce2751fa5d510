// The canvas-shaped calls of TteBitmap leave every pixel as it was.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "bitmap/te_bitmap.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Every call below is run on a fresh surface and must leave all pixels and both flags as they
// were. Text measuring must return zero.
TEST(SurfaceShapes, LeaveThePixelsAndMeasureNothing) {
  const TRect r{1, 1, 7, 5};
  const TPoint triangle[] = {{0, 0}, {7, 0}, {3, 5}};
  const TteColor red = 0xFFFF0000u, blue = 0x800000FFu;
  // Each entry pairs a name for the trace with a call on the shared rectangle, triangle and
  // colours. Together they cover outlines, fills, gradients, halftones, pen moves and text.
  const std::pair<const char*, std::function<void(TteBitmap&)>> calls[] = {
      {"DrawBevel", [&](TteBitmap& b) { b.DrawBevel(r, red, blue, 2); }},
      {"DrawEdge", [&](TteBitmap& b) { b.DrawEdge(r, red, blue); }},
      {"DrawEllipse", [&](TteBitmap& b) { b.DrawEllipse(r, red); }},
      {"DrawFocusRect", [&](TteBitmap& b) { b.DrawFocusRect(r, red); }},
      {"DrawLine", [&](TteBitmap& b) { b.DrawLine(0, 0, 7, 5, red); }},
      {"DrawPolygon", [&](TteBitmap& b) { b.DrawPolygon(triangle, red); }},
      {"DrawRect", [&](TteBitmap& b) { b.DrawRect(r, red); }},
      {"DrawRoundRect", [&](TteBitmap& b) { b.DrawRoundRect(r, 2, red); }},
      {"FillEllipse", [&](TteBitmap& b) { b.FillEllipse(r, red); }},
      {"FillGradientRect", [&](TteBitmap& b) { b.FillGradientRect(r, red, blue, true); }},
      {"FillHalftonePolygon", [&](TteBitmap& b) { b.FillHalftonePolygon(triangle, red, blue); }},
      {"FillHalftoneRect", [&](TteBitmap& b) { b.FillHalftoneRect(r, red, blue); }},
      {"FillPolygon", [&](TteBitmap& b) { b.FillPolygon(triangle, red); }},
      {"FillRadialGradientRect", [&](TteBitmap& b) { b.FillRadialGradientRect(r, red, blue); }},
      {"FillRoundRect", [&](TteBitmap& b) { b.FillRoundRect(r, 2, red); }},
      {"MoveTo and LineTo", [&](TteBitmap& b) { b.MoveTo(0, 0); b.LineTo(7, 5, red); }},
      {"DrawText at a point", [&](TteBitmap& b) { b.DrawText(L"Orva", 0, 0, red); }},
      {"DrawText in a rectangle", [&](TteBitmap& b) { b.DrawText(L"Orva", r, 0, red); }},
      {"DrawVerticalText", [&](TteBitmap& b) { b.DrawVerticalText(L"Orva", r, red); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    // A fresh coordinate surface for each call keeps one call's writes from hiding another's. Red
    // and blue differ from every coordinate pixel, so any write would show.
    auto b = MakeCoordinateSurface(8, 6);
    const auto before = AllPixels(*b);
    call(*b);
    EXPECT_EQ(AllPixels(*b), before);
    // No drawing call may switch a flag on.
    EXPECT_FALSE(b->AlphaBlend);
    EXPECT_FALSE(b->Transparent);
  }
  TteBitmap b;
  b.SetSize(8, 6);
  // Even on a sized surface, text is measured as zero wide and zero high.
  EXPECT_EQ(b.TextWidth(L"Orva"), 0);
  EXPECT_EQ(b.TextHeight(L"Orva"), 0);
}

}  // namespace
