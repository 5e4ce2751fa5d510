#pragma once
// The one paint buffer the skinned controls share: a screen-sized bitmap
// (plus a margin) made on first use, so that painting through it allocates
// nothing. Painting never nests across controls, so one is enough.
class TteBitmap;

// The buffer, at least width x height.
TteBitmap& SharedBuffer(int width, int height);
// Frees it (the end of the controls' module).
void FreeSharedBuffer();
