// The loop table's row entries. The blend pair is chosen here at start-up;
// the stretch and Blt entries live beside their code in stretch.cpp.
#include "bitmap/pixel_loops.h"

#include "bitmap/pixel_rows.h"
#include "bitmap/te_utils.h"

TPixelAlphaBlendFunc PixelAlphaBlendFunc = HasMMX() ? PixelAlphaBlendMmx : PixelAlphaBlendInteger;
TLineFunc LineAlphaBlendFunc = HasMMX() ? LineAlphaBlendMmx : LineAlphaBlendInteger;
TLineFunc LineTransparentFunc = te::LineTransparent;
TLineFunc MoveLongwordFunc = te::MoveLongword;
TFillLongwordFunc FillLongwordFunc = te::FillLongword;
TFillLongwordRectFunc FillLongwordRectFunc = te::FillLongwordRect;
TFillAlphaFunc FillAlphaFunc = te::FillAlpha;
TFillAlphaRectFunc FillAlphaRectFunc = te::FillAlphaRect;
TClearAlphaFunc ClearAlphaFunc = te::ClearAlpha;

void SelectBlendVariant(bool mmx) {
  PixelAlphaBlendFunc = mmx ? PixelAlphaBlendMmx : PixelAlphaBlendInteger;
  LineAlphaBlendFunc = mmx ? LineAlphaBlendMmx : LineAlphaBlendInteger;
}
