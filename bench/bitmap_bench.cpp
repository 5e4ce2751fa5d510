// Throughput of the bitmap engine's row loops and stretch paths on a
// 1024 x 768 surface, each as a ratio to memcpy of the same number of bytes
// measured in the same run. Goals: row copies >= 0.5, alpha blends >= 0.25,
// nearest-pixel stretch >= 0.15.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_utils.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr std::size_t kBytes = std::size_t{kWidth} * kHeight * sizeof(TteColor);

void KeepAlive(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

// Best of several trials of `repeats` calls, in seconds per call.
double SecondsPerCall(const std::function<void()>& op) {
  using Clock = std::chrono::steady_clock;
  op();  // warm caches and pages
  int repeats = 1;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) op();
    if (Clock::now() - start > std::chrono::milliseconds(20)) break;
    repeats *= 2;
  }
  double best = 1e30;
  for (int trial = 0; trial < 7; ++trial) {
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) op();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    best = std::min(best, elapsed.count() / repeats);
  }
  return best;
}

void Fill(TteBitmap& b, std::mt19937& random, TteColor (*pixel)(std::mt19937&)) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) *b.GetPixelPtr(x, y) = pixel(random);
}

TteColor AnyColour(std::mt19937& r) { return static_cast<TteColor>(r()); }
// A quarter of the pixels are the transparent key.
TteColor SomeKeys(std::mt19937& r) { return r() % 4 == 0 ? 0x007F007Fu : static_cast<TteColor>(r()) | 0xFF000000u; }
// Every pixel partly transparent: the blend's slowest case.
TteColor PartialAlpha(std::mt19937& r) { return (static_cast<TteColor>(r() % 254 + 1) << 24) | (static_cast<TteColor>(r()) & 0xFFFFFFu); }
// What skins hold: mostly opaque or clear, with blended edges.
TteColor SkinLike(std::mt19937& r) {
  const auto k = r() % 10;
  const TteColor rgb = static_cast<TteColor>(r()) & 0xFFFFFFu;
  return k < 6 ? rgb | 0xFF000000u : k < 8 ? rgb : rgb | (static_cast<TteColor>(r() % 254 + 1) << 24);
}

}  // namespace

int main() {
  std::mt19937 random(1);
  std::vector<unsigned char> from(kBytes), to(kBytes);
  for (auto& b : from) b = static_cast<unsigned char>(random());
  const double memcpySeconds = SecondsPerCall([&] {
    std::memcpy(to.data(), from.data(), kBytes);
    KeepAlive(to.data());
  });

  TteBitmap anyColour, keys, partial, skinLike, target;
  for (TteBitmap* b : {&anyColour, &keys, &partial, &skinLike, &target}) b->SetSize(kWidth, kHeight);
  Fill(anyColour, random, AnyColour);
  Fill(keys, random, SomeKeys);
  Fill(partial, random, PartialAlpha);
  Fill(skinLike, random, SkinLike);
  TteBitmap small;  // stretched up to the full surface
  small.SetSize(kWidth * 3 / 4, kHeight * 3 / 4);
  Fill(small, random, SkinLike);
  std::vector<TteColor> dib(std::size_t{kWidth} * kHeight);

  const TRect whole{0, 0, kWidth, kHeight};
  const TRect smallRect{0, 0, small.Width(), small.Height()};
  struct Case {
    const char* name;
    double goal;
    std::function<void()> op;
  };
  const auto blend = [&](bool mmx, TteBitmap& src) {
    return [&, mmx] {
      SelectBlendVariant(mmx);
      BltAlphaBlendFunc(target, whole, src, 0, 0);
      KeepAlive(target.Bits());
    };
  };
  const Case cases[] = {
      {"opaque row copy", 0.5, [&] { BltOpaqueFunc(target, whole, anyColour, 0, 0); KeepAlive(target.Bits()); }},
      {"transparent row copy (25% key)", 0.5, [&] { BltTransparentFunc(target, whole, keys, 0, 0); KeepAlive(target.Bits()); }},
      {"alpha blend, integer, all partial", 0.25, blend(false, partial)},
      {"alpha blend, MMX formula, all partial", 0.25, blend(true, partial)},
      {"alpha blend, integer, skin-like", 0.25, blend(false, skinLike)},
      {"alpha blend, MMX formula, skin-like", 0.25, blend(true, skinLike)},
      {"fill", 0.5, [&] { FillLongwordFunc(target.Bits(), kWidth * kHeight, 0xFF336699); KeepAlive(target.Bits()); }},
      {"stretch opaque 768x576 -> 1024x768", 0.15, [&] { StretchOpaqueFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch transparent", 0.15, [&] { StretchTransparentFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch alpha blend", 0.15, [&] { StretchAlphaBlendFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch to DIB opaque", 0.15, [&] { StretchToDibOpaqueFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
      {"stretch to DIB transparent", 0.15, [&] { StretchToDibTransparentFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
      {"stretch to DIB alpha blend", 0.15, [&] { StretchToDibAlphaBlendFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
  };

  const double mb = static_cast<double>(kBytes) / (1024.0 * 1024.0);
  std::printf("1024 x 768 x 4 bytes; memcpy %.0f MiB/s (baseline)\n", mb / memcpySeconds);
  std::printf("%-40s %10s %8s %6s\n", "loop", "MiB/s", "ratio", "goal");
  bool allMet = true;
  for (const Case& c : cases) {
    const double seconds = SecondsPerCall(c.op);
    const double ratio = memcpySeconds / seconds;
    allMet = allMet && ratio >= c.goal;
    std::printf("%-40s %10.0f %8.2f %6.2f%s\n", c.name, mb / seconds, ratio, c.goal, ratio >= c.goal ? "" : "  MISSED");
  }
  SelectBlendVariant(HasMMX());
  return allMet ? 0 : 1;
}
