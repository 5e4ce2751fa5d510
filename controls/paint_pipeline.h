#pragma once
// How a skinned control paints: its border around the border rectangle,
// then its content inside it, then its windowless children, straight onto
// its canvas or through an off-screen buffer, which is copied out at the
// end. Whatever the steps do, the canvas gets its DC back.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

class TCanvas;

enum TTePerformance : std::uint8_t { kspNoBuffer, kspSharedBuffer, kspDoubleBuffer };

struct TPaintSteps {
  int Width = 0;
  int Height = 0;
  RECT BorderRect{};                  // what the border surrounds
  std::optional<RECT> ContentClip{};  // the content (not the children) is clipped to it when set
  std::function<void(TCanvas&)> Border;
  std::function<void(TCanvas&)> Content;
  std::function<void(HDC)> Children;
};

// Runs the steps on canvas. Nothing is painted, and the canvas is not
// touched, when the size is empty.
void RunPaintPipeline(TCanvas& canvas, TTePerformance performance, const TPaintSteps& steps);

// The screen's colour depth in bits per pixel, measured once.
int ScreenBitsPerPixel();

// Paints, at once, every window of the thread that waits for it. A quit
// message met on the way is posted again for the message loop.
void DispatchPendingPaints();
