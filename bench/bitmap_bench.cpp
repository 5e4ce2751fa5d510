// Throughput of the bitmap engine's row loops and stretch paths on a
// 1024 x 768 surface, each as a ratio to memcpy of the same number of bytes
// measured in the same run. Goals: row copies >= 0.5, alpha blends on the
// path start-up picks >= 0.6 (the other paths are shown for comparison),
// nearest-pixel stretch >= 0.15.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/te_bitmap.h"
#include "bitmap/te_utils.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr std::size_t kBytes = std::size_t{kWidth} * kHeight * sizeof(TteColor);

void KeepAlive(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

struct Timing {
  double op;        // seconds per call
  double baseline;  // seconds per memcpy of the surface's bytes
};

// The best of many single calls of op and of the baseline, taken in turn. On
// a shared machine a call is only ever slowed by others, so the fastest calls
// are those that ran alone; taking the two in turn lets both meet the same
// machine, so their ratio holds even when the absolute figures wander.
Timing BestInTurn(const std::function<void()>& op, const std::function<void()>& baseline) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  op();  // warm caches and pages
  baseline();
  Timing best{1e30, 1e30};
  const auto until = Clock::now() + std::chrono::milliseconds(1500);
  for (int trial = 0; trial < 200 && (trial < 20 || Clock::now() < until); ++trial) {
    best.baseline = std::min(best.baseline, seconds(baseline));
    best.op = std::min(best.op, seconds(op));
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
  const auto memcpyOp = [&] {
    std::memcpy(to.data(), from.data(), kBytes);
    KeepAlive(to.data());
  };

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
    std::string name;
    double goal;  // 0: shown for comparison only
    std::function<void()> op;
  };
  std::vector<Case> cases = {
      {"opaque row copy", 0.5, [&] { BltOpaqueFunc(target, whole, anyColour, 0, 0); KeepAlive(target.Bits()); }},
      {"transparent row copy (25% key)", 0.5, [&] { BltTransparentFunc(target, whole, keys, 0, 0); KeepAlive(target.Bits()); }},
  };
  // Each blend variant on each path the processor runs, through the Blt entry.
  const struct {
    const char* name;
    TteBitmap* source;
  } blendSources[] = {{"all partial", &partial}, {"skin-like", &skinLike}};
  for (const auto& data : blendSources) {
    for (const bool mmx : {false, true}) {
      for (const TteBlendPath path : teBlendPaths) {
        const TLineFunc row = LineAlphaBlendOnPath(path, mmx);
        if (row == nullptr) continue;
        const bool chosen = path == FastestBlendPath();
        cases.push_back({std::string("blend, ") + (mmx ? "MMX formula, " : "integer, ") + data.name + ", " +
                             BlendPathName(path) + (chosen ? " *" : ""),
                         chosen ? 0.6 : 0.0, [&, row, source = data.source] {
                           LineAlphaBlendFunc = row;
                           BltAlphaBlendFunc(target, whole, *source, 0, 0);
                           KeepAlive(target.Bits());
                         }});
      }
    }
  }
  const Case rest[] = {
      {"fill", 0.5, [&] { FillLongwordFunc(target.Bits(), kWidth * kHeight, 0xFF336699); KeepAlive(target.Bits()); }},
      {"stretch opaque 768x576 -> 1024x768", 0.15, [&] { StretchOpaqueFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch transparent", 0.15, [&] { StretchTransparentFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch alpha blend", 0.15, [&] { SelectBlendVariant(HasMMX()); StretchAlphaBlendFunc(target, whole, whole, smallRect, small); KeepAlive(target.Bits()); }},
      {"stretch to DIB opaque", 0.15, [&] { StretchToDibOpaqueFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
      {"stretch to DIB transparent", 0.15, [&] { StretchToDibTransparentFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
      {"stretch to DIB alpha blend", 0.15, [&] { SelectBlendVariant(HasMMX()); StretchToDibAlphaBlendFunc(dib.data(), whole, whole, smallRect, small, kHeight, kWidth); KeepAlive(dib.data()); }},
  };
  cases.insert(cases.end(), std::begin(rest), std::end(rest));

  const double mb = static_cast<double>(kBytes) / (1024.0 * 1024.0);
  std::printf("1024 x 768 x 4 bytes, each loop timed in turn with memcpy of as many bytes;\n"
              "* = the blend path start-up picks\n");
  std::printf("%-46s %10s %10s %8s %6s\n", "loop", "MiB/s", "memcpy", "ratio", "goal");
  bool allMet = true;
  for (const Case& c : cases) {
    const Timing t = BestInTurn(c.op, memcpyOp);
    const double ratio = t.baseline / t.op;
    const bool met = ratio >= c.goal;
    allMet = allMet && met;
    char goal[16] = "-";
    if (c.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", c.goal);
    std::printf("%-46s %10.0f %10.0f %8.2f %6s%s\n", c.name.c_str(), mb / t.op, mb / t.baseline, ratio, goal,
                met ? "" : "  MISSED");
  }
  SelectBlendVariant(HasMMX());
  return allMet ? 0 : 1;
}
