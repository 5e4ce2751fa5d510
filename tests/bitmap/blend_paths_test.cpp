// Every row-blend path (scalar, SSE2, AVX2) against the blend formulas, bit
// for bit, and the start-up choice of path.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bitmap/pixel_loops.h"
#include "bitmap/te_utils.h"

namespace {

// The formulas, written out here independently of the library: alpha 0
// keeps b, alpha 255 takes f, otherwise the variant's blend.
TteColor Formula(bool mmx, TteColor f, TteColor b) {
  const TteColor a = f >> 24;
  if (a == 0) return b;
  if (a == 255) return f;
  const TteColor k = mmx ? 256 : 255;
  TteColor out = mmx ? 0 : 0xFF000000u;
  for (int shift = 0; shift < (mmx ? 32 : 24); shift += 8) {
    const TteColor fc = (f >> shift) & 0xFF, bc = (b >> shift) & 0xFF;
    out |= ((fc * a + bc * (k - a)) >> 8) << shift;
  }
  return out;
}

// Each channel gets its own bijection of the row's value, so every channel
// sees every (source, destination) pair and a mixed-up channel shows.
TteColor Channels(TteColor value, TteColor alpha) {
  return alpha << 24 | ((value + 170) & 0xFF) << 16 | ((value + 85) & 0xFF) << 8 | value;
}

using PathAndVariant = std::tuple<TteBlendPath, bool>;

class BlendPath : public ::testing::TestWithParam<PathAndVariant> {
 protected:
  void SetUp() override {
    if (!BlendPathAvailable(Path())) GTEST_SKIP() << "this processor cannot run " << BlendPathName(Path());
  }
  TteBlendPath Path() const { return std::get<0>(GetParam()); }
  bool Mmx() const { return std::get<1>(GetParam()); }
  TLineFunc Row() const { return LineAlphaBlendOnPath(Path(), Mmx()); }
};

std::string Name(const ::testing::TestParamInfo<PathAndVariant>& info) {
  return std::string(BlendPathName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "_Mmx" : "_Integer");
}

INSTANTIATE_TEST_SUITE_P(EachPath, BlendPath,
                         ::testing::Combine(::testing::ValuesIn(teBlendPaths), ::testing::Bool()), Name);

// 256 alphas x 256 source values, each a row over 256 destination values.
TEST_P(BlendPath, EveryAlphaSourceAndDestinationValueGivesTheFormula) {
  std::vector<TteColor> source(256), destination(256), out(256), expected(256);
  for (TteColor b = 0; b < 256; ++b) destination[b] = Channels(b, (b + 111) & 0xFF);
  for (TteColor a = 0; a < 256; ++a) {
    for (TteColor f = 0; f < 256; ++f) {
      for (TteColor b = 0; b < 256; ++b) {
        source[b] = Channels(f, a);
        expected[b] = Formula(Mmx(), source[b], destination[b]);
      }
      out = destination;
      Row()(source.data(), out.data(), 256);
      if (out == expected) continue;
      for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i], expected[i]) << "alpha " << a << ", source " << f << ", destination " << i
                                       << ": f=" << std::hex << source[i] << " b=" << destination[i];
      }
    }
  }
}

// Rows of every short length at every start offset: the vector body, the
// four-pixel step and the one-by-one tail all meet the formula, and nothing
// outside the row is written.
TEST_P(BlendPath, AnyLengthAndOffsetBlendsOnlyTheRow) {
  std::mt19937 random(5);
  constexpr int kGuard = 9;
  const auto pixel = [&random] {
    const TteColor alphas[] = {0, 255, 1, 254, 128};
    const auto pick = random() % 8;
    const TteColor rgb = static_cast<TteColor>(random()) & 0xFFFFFF;
    return pick < 5 ? alphas[pick] << 24 | rgb : static_cast<TteColor>(random());
  };
  for (int offset = 0; offset < 8; ++offset) {
    for (int length = 0; length <= 41; ++length) {
      const std::size_t total = static_cast<std::size_t>(offset + length + kGuard);
      std::vector<TteColor> source(total), destination(total);
      for (std::size_t i = 0; i < total; ++i) {
        source[i] = pixel();
        destination[i] = static_cast<TteColor>(random());
      }
      std::vector<TteColor> expected = destination;
      for (int i = offset; i < offset + length; ++i) {
        const auto k = static_cast<std::size_t>(i);
        expected[k] = Formula(Mmx(), source[k], destination[k]);
      }
      Row()(source.data() + offset, destination.data() + offset, length);
      ASSERT_EQ(destination, expected) << "offset " << offset << ", length " << length;
    }
  }
}

TEST(BlendPathChoice, FirstBlendTakesTheFastestPathTheProcessorRuns) {
  for (TteBlendPath path : teBlendPaths) {
    EXPECT_EQ(LineAlphaBlendOnPath(path, true) != nullptr, BlendPathAvailable(path)) << BlendPathName(path);
  }
  EXPECT_TRUE(BlendPathAvailable(bpScalar));
#if defined(__x86_64__)
  // The compiler's own reading of the processor is the independent witness.
  EXPECT_TRUE(BlendPathAvailable(bpSse2));
  EXPECT_EQ(BlendPathAvailable(bpAvx2), __builtin_cpu_supports("avx2") != 0);
#endif
  const TteBlendPath expected = BlendPathAvailable(bpAvx2)   ? bpAvx2
                                : BlendPathAvailable(bpSse2) ? bpSse2
                                                             : bpScalar;
  EXPECT_EQ(FastestBlendPath(), expected);
  const TteColor source = 0x80FF0000;
  TteColor destination = 0xFF0000FF;
  LineAlphaBlendFunc(&source, &destination, 1);  // the first blend chooses
  EXPECT_EQ(LineAlphaBlendFunc, LineAlphaBlendOnPath(expected, HasMMX()));
  std::printf("row blends run on the %s path\n", BlendPathName(FastestBlendPath()));
}

}  // namespace
