#pragma once
// The pictures of the skinned system menu: one image list for the process,
// filled from the program's TE_FORM_* bitmaps when the skinned controls'
// module starts and freed when it stops; and the system's menu metrics
// read at the same time.
#include <windows.h>
#include <commctrl.h>

// Loads the pictures (a bitmap the program lacks leaves its place empty)
// and reads the metrics.
void LoadSystemMenuImages();
void FreeSystemMenuImages();

// The image list, indexed by TSystemMenuImage; null outside the module's
// life.
HIMAGELIST SystemMenuImages();
// The system's height of a menu item; 19 when it could not be read.
int SystemMenuHeight();
// The system's menu font.
LOGFONTW SystemMenuFont();
