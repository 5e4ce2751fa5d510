#pragma once
// The one paint buffer the skinned controls share: a screen-sized bitmap
// (plus a margin) made on first use, so that painting through it allocates
// nothing. Painting never nests across controls, so one is enough.
class TteBitmap;

// The buffer, at least width x height.
TteBitmap& SharedBuffer(int width, int height);

// A double-buffered paint's surface, at least width x height, kept from
// one paint to the next: making a surface costs more than most controls'
// paints. It is lent to one paint at a time; null while it is lent (a
// paint nested in another makes its own).
class TKeptDoubleBuffer {
 public:
  // Borrows it for the length of the scope, when it is free.
  TKeptDoubleBuffer(int width, int height);
  ~TKeptDoubleBuffer();
  TKeptDoubleBuffer(const TKeptDoubleBuffer&) = delete;
  TKeptDoubleBuffer& operator=(const TKeptDoubleBuffer&) = delete;

  // Clipped to width x height and as fresh within it as a new surface:
  // every pixel 0 and the DC in its first state. Null when the buffer is
  // lent to another paint.
  TteBitmap* Get() const { return lent_; }

 private:
  TteBitmap* lent_ = nullptr;
  int saved_ = 0;
};
// Frees both buffers (the end of the controls' module).
void FreeSharedBuffer();
