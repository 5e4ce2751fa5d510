#pragma once
// A small skin made with the skin's own classes: two bitmaps (one keyed,
// one half transparent), a form with a linked caption and a client whose
// link names no bitmap, a button, and tables with a few non-default
// entries. And a plain-text account of everything a skin holds, so that two
// skins compare as text.
#include <string>

class TSeSkinSource;

void MakeTinySkin(TSeSkinSource& source);
std::string DescribeSkin(TSeSkinSource& source);
