#pragma once
// What skin objects need from the platform: text in a font (measured and
// drawn through GDI on Windows; the native build has no fonts, so there text
// measures 0 and is not drawn, as with TteBitmap's own text calls), system
// colours, the application's message queue, its code page, and where the
// program lies.
#include <optional>
#include <string>

#include "bitmap/te_bitmap.h"
#include "bitmap/te_color.h"
#include "skin/skin_enums.h"
#include "toolkit/core/ansi_codec.h"
#include "toolkit/core/graphics.h"

// Width of one line of text in font, on the screen.
int SkinTextWidth(const TFont& font, const std::wstring& text);
// The same measured on canvas.
int SkinTextWidth(TteBitmap& canvas, const TFont& font, const std::wstring& text);

struct TSeTextPlacement {
  TSeTextAlign Align = taLeft;
  bool RightToLeftReading = false;
};
// Where a line of an object's text goes: its alignment mirrored left to right
// when the system reads right to left and the object does not insist on left
// to right; read right to left when the object reads so.
TSeTextPlacement TextPlacementFor(TSeTextAlign align, TSeBiDiMode mode, bool systemRightToLeft);
// Draws one line, no prefix processing, placed in r, in color.
void SkinDrawText(TteBitmap& canvas, const TFont& font, TColor color, const std::wstring& text,
                  const TRect& r, TSeTextPlacement placement);
// Whether the system's locale reads right to left.
bool SkinSystemIsRightToLeft();

// The engine's colour for a toolkit colour; a system colour only where the
// platform can resolve it (none natively).
std::optional<TteColor> ResolveSkinColor(TColor color);

class TWinControl;
// The icon of the form control is (else the application's, else the
// system's default application icon) at (x, y), at the small-icon size.
void DrawSkinSystemIcon(TteBitmap& canvas, TWinControl* control, int x, int y);

// Lets the application handle what is waiting in its queue (nothing natively).
void ProcessPendingSkinMessages();

// The code page of a skin's ANSI strings (link names, font names stored as
// String), through which property streams convert them to and from UTF-8:
// the system's on Windows; natively none is known, so only ASCII converts
// (other bytes are then kept as they are).
const TAnsiCodec& SkinTextCodec();

// The folder of the running program with a trailing separator, where a
// skin file named without a folder is looked for; empty when unknown.
std::string SkinProgramDirectory();
