// The loop table's row entries. The blend pair is chosen here on first use:
// the variant by HasMMX, the row loop's path by what the processor can run.
// The stretch and Blt entries live beside their code in stretch.cpp.
#include "bitmap/pixel_loops.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include "bitmap/pixel_loops_vector.h"
#include "bitmap/pixel_rows.h"
#include "bitmap/te_utils.h"

namespace {

#if defined(__x86_64__)

bool CpuHasSse2() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & (1u << 26)) != 0;
}

bool CpuHasAvx2() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
  const bool osSavesState = (ecx & (1u << 27)) != 0;  // OSXSAVE: XGETBV may be used
  const bool avx = (ecx & (1u << 28)) != 0;
  if (!osSavesState || !avx) return false;
  // The processor having AVX2 is not enough: the system must also save the
  // YMM registers on every thread switch (XCR0 bits 1 and 2), or a switch
  // would corrupt a blend in flight.
  unsigned xcr0 = 0, xcr0High = 0;
  asm volatile("xgetbv" : "=a"(xcr0), "=d"(xcr0High) : "c"(0));
  if ((xcr0 & 0x6u) != 0x6u) return false;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
  return (ebx & (1u << 5)) != 0;
}

TLineFunc VectorRow(TteBlendPath path, bool mmx) {
  if (path == bpAvx2) return mmx ? te::LineAlphaBlendMmxAvx2 : te::LineAlphaBlendIntegerAvx2;
  return mmx ? te::LineAlphaBlendMmxSse2 : te::LineAlphaBlendIntegerSse2;
}

#else

// Other processors have only the scalar loops.
bool CpuHasSse2() { return false; }
bool CpuHasAvx2() { return false; }
TLineFunc VectorRow(TteBlendPath, bool) { return nullptr; }

#endif

// The blend entries start at these, which choose the variant and the path
// and hand the first blend on. Being constants, they are in place before any
// static constructor runs, so a blend from another file's start-up code
// finds an entry instead of a null pointer.
TteColor PixelAlphaBlendFirstUse(TteColor f, TteColor b) {
  SelectBlendVariant(HasMMX());
  return PixelAlphaBlendFunc(f, b);
}

void LineAlphaBlendFirstUse(const TteColor* source, TteColor* destination, int count) {
  SelectBlendVariant(HasMMX());
  LineAlphaBlendFunc(source, destination, count);
}

}  // namespace

constinit TPixelAlphaBlendFunc PixelAlphaBlendFunc = PixelAlphaBlendFirstUse;
constinit TLineFunc LineAlphaBlendFunc = LineAlphaBlendFirstUse;
TLineFunc LineTransparentFunc = te::LineTransparent;
TLineFunc MoveLongwordFunc = te::MoveLongword;
TFillLongwordFunc FillLongwordFunc = te::FillLongword;
TFillLongwordRectFunc FillLongwordRectFunc = te::FillLongwordRect;
TFillAlphaFunc FillAlphaFunc = te::FillAlpha;
TFillAlphaRectFunc FillAlphaRectFunc = te::FillAlphaRect;
TClearAlphaFunc ClearAlphaFunc = te::ClearAlpha;

const char* BlendPathName(TteBlendPath path) {
  switch (path) {
    case bpSse2: return "SSE2";
    case bpAvx2: return "AVX2";
    case bpScalar: break;
  }
  return "scalar";
}

bool BlendPathAvailable(TteBlendPath path) {
  switch (path) {
    case bpSse2: return CpuHasSse2();
    case bpAvx2: return CpuHasAvx2();
    case bpScalar: break;
  }
  return true;
}

TteBlendPath FastestBlendPath() {
  static const TteBlendPath fastest = BlendPathAvailable(bpAvx2)   ? bpAvx2
                                      : BlendPathAvailable(bpSse2) ? bpSse2
                                                                   : bpScalar;
  return fastest;
}

TLineFunc LineAlphaBlendOnPath(TteBlendPath path, bool mmx) {
  if (!BlendPathAvailable(path)) return nullptr;
  if (path != bpScalar) return VectorRow(path, mmx);
  return mmx ? LineAlphaBlendMmx : LineAlphaBlendInteger;
}

void SelectBlendVariant(bool mmx) {
  PixelAlphaBlendFunc = mmx ? PixelAlphaBlendMmx : PixelAlphaBlendInteger;
  LineAlphaBlendFunc = LineAlphaBlendOnPath(FastestBlendPath(), mmx);
}
