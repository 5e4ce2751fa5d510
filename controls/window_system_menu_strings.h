#pragma once
// The system menu's captions from the program's string table (Windows only).
#include "controls/window_system_menu.h"

// A caption missing from the program's resources stays empty; such an item
// still shows its picture and still does its action.
TSystemMenuStrings LoadSystemMenuStrings();
