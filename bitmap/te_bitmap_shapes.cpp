// The canvas-shaped calls of TteBitmap. They draw nothing: shapes and text
// need a font and a rasteriser, which the surface reaches through its canvas.
#include "bitmap/te_bitmap.h"

// Returns at once and changes no pixels; the rectangle, the two colours and the width are ignored.
void TteBitmap::DrawBevel(const TRect&, TteColor, TteColor, int) {}
void TteBitmap::DrawEdge(const TRect&, TteColor, TteColor) {}
void TteBitmap::DrawEllipse(const TRect&, TteColor) {}
void TteBitmap::DrawFocusRect(const TRect&, TteColor) {}
void TteBitmap::DrawLine(int, int, int, int, TteColor) {}
// The span of points is never read, so an empty or open polygon behaves the same as any other.
void TteBitmap::DrawPolygon(std::span<const TPoint>, TteColor) {}
void TteBitmap::DrawRect(const TRect&, TteColor) {}
void TteBitmap::DrawRoundRect(const TRect&, int, TteColor) {}
void TteBitmap::FillEllipse(const TRect&, TteColor) {}
void TteBitmap::FillGradientRect(const TRect&, TteColor, TteColor, bool) {}
void TteBitmap::FillHalftonePolygon(std::span<const TPoint>, TteColor, TteColor) {}
void TteBitmap::FillHalftoneRect(const TRect&, TteColor, TteColor) {}
void TteBitmap::FillPolygon(std::span<const TPoint>, TteColor) {}
void TteBitmap::FillRadialGradientRect(const TRect&, TteColor, TteColor) {}
void TteBitmap::FillRoundRect(const TRect&, int, TteColor) {}
// No pen position is kept, so LineTo neither needs an earlier MoveTo nor draws anything after one.
void TteBitmap::MoveTo(int, int) {}
void TteBitmap::LineTo(int, int, TteColor) {}
// Both DrawText overloads and DrawVerticalText leave the surface as it was, whatever the string,
// place or flags.
void TteBitmap::DrawText(const std::wstring&, int, int, TteColor) {}
void TteBitmap::DrawText(const std::wstring&, const TRect&, unsigned, TteColor) {}
void TteBitmap::DrawVerticalText(const std::wstring&, const TRect&, TteColor) {}
// Gives 0 for every string, the empty one included, so any layout measured through this surface
// sees a caption with no width or height.
int TteBitmap::TextWidth(const std::wstring&) const { return 0; }
int TteBitmap::TextHeight(const std::wstring&) const { return 0; }
