#pragma once
// A skin shaped like our window's: a 300 x 250 Form whose caption strip
// "Top" (24 high) holds the title and the caption buttons, 4-pixel borders
// and a client; a Button with its Face, an Edit with its Frame, a ScrollBar,
// a ProgressBar and a PopupMenu. Every picture is one solid colour, so a
// pixel tells which object painted it.
#include "skin/skin_file.h"

// Colours of the pictures, by column of the "parts.bmp" strip (8 x 8 each).
enum Part { kTop, kBorder, kClient, kClose, kCloseHot, kFace, kFaceFocused, kFrame, kFrameDisabled, kBar, kItem,
            kItemHot, kPartCount };
TteColor PartColor(int part);

void FillSkin(TSeSkinSource& s);

struct SkinTheme {
  TTeSkinFile theme;
  SkinTheme() {
    FillSkin(theme.LoadedSource());
    theme.ResetTheme();
  }
};
