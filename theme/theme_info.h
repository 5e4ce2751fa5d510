#pragma once
// The records' builders that need the platform: text records from the
// platform's DrawText flags, glyphs converted from the toolkit's graphics
// and image lists, and background records of a control. The records and the
// plain builders are theme_records.h.
#include <windows.h>

#include <string>

#include "theme/theme_records.h"

class TGraphic;
class TCustomImageList;

// From the platform's DrawText flags (DT_CENTER, DT_VCENTER, DT_RTLREADING, ...).
TteTextInfo TextInfo(const TRect& rect, const std::wstring& text, unsigned flags);

// From a toolkit graphic or a picture of an image list, converted into the
// one shared conversion bitmap: the record's bitmap lives only until the
// next conversion. Menu and tool glyphs get the kind kmgGlyph / ktigGlyph.
TteGlyphInfo GlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TGraphic& graphic, TteGlyphAlign align);
TteGlyphInfo GlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const TRect& rect, const TCustomImageList& images, int index, TteGlyphAlign align);
// The graphic, or picture index of images, as the one shared conversion
// bitmap, which replaces (and destroys) the previous one. The image list's
// magenta becomes the key colour, drawn as transparent. An index the list
// does not have converts to nothing (null).
TteBitmap* GraphicToBitmap(const TGraphic& graphic);
TteBitmap* ImagesToBitmap(const TCustomImageList& images, int index);

TteBackgroundInfo BackgroundInfo(TControl& control);
TteBackgroundInfo BackgroundInfo(const TRect& rect, TControl* control, const TRect& rect2);
