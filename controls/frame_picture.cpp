/*
 * Keeps the frame and client pictures and the measured client bounds between paints, redrawing or
 * measuring again only when what is asked for changes. Kept serves both pictures. It compares the
 * look with the stored one, and on a mismatch resizes, clears and repaints the bitmap before
 * storing the look.
 */
#include "controls/frame_picture.h"

namespace {

template <typename Look>
const TteBitmap& Kept(TteBitmap& image, std::optional<Look>& kept, const Look& look,
                      const TFramePicture::Painter& paint) {
  if (kept && *kept == look) return image;
  if (image.Width() != look.Width || image.Height() != look.Height) image.SetSize(look.Width, look.Height);
  // Cleared before painting, so the painter starts from a blank bitmap even when the size is
  // unchanged.
  image.Clear(0);
  paint(image.GetCanvas());
  kept = look;
  return image;
}

}  // namespace

const TteBitmap& TFramePicture::Frame(const TFrameLook& look, const Painter& paint) {
  return Kept(frame_, frame_look_, look, paint);
}

const TteBitmap& TFramePicture::Client(const TClientLook& look, const Painter& paint) {
  return Kept(client_, client_look_, look, paint);
}

RECT TFramePicture::ClientBounds(int width, int height) const {
  // Keyed only by size: after a layout change at the same size, Forget must be called before the
  // bounds are measured again.
  if (!client_bounds_ || client_bounds_->Width != width || client_bounds_->Height != height)
    client_bounds_ = TMeasuredBounds{width, height, measure_client_()};
  return client_bounds_->Bounds;
}

void TFramePicture::Forget() {
  frame_look_.reset();
  client_look_.reset();
  client_bounds_.reset();
}
