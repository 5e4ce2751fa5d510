// The zlib streams against zlib's own one-shot functions: the same bytes
// out, the same bytes back, and the refusals of each direction.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/zlib_stream.h"
#include "tests/bitmap/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Compressible but not trivial: text-like runs with a slow drift.
Bytes Sample(std::size_t size) {
  // A linear congruential step adds noise of 0 to 3 on top of a value that rises once every 7
  // bytes and wraps after 50 steps.
  Bytes data(size);
  std::uint32_t x = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    data[i] = static_cast<std::uint8_t>((i / 7) % 50 + ((x >> 16) % 4));
  }
  return data;
}

Bytes ZlibCompress(const Bytes& data, int level) {
  // compressBound is the largest size compress2 can need; the vector is then cut to the size
  // compress2 reports.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level), Z_OK);
  out.resize(size);
  return out;
}

Bytes Deflate(const Bytes& data, TCompressionLevel level, std::size_t writeSize) {
  MemoryStream out;
  TCompressionStream z(level, out);
  // Each Write gets writeSize bytes except the last, which gets what remains, e.g. 100000 bytes in
  // writes of 8192 end with one write of 1696.
  for (std::size_t i = 0; i < data.size(); i += writeSize)
    z.Write(data.data() + i, std::min(writeSize, data.size() - i));
  // Finish comes before Bytes is taken; the comparisons with compress2, including the empty-input
  // case, show that it writes the stream's end.
  z.Finish();
  return out.Bytes();
}

Bytes InflateEverything(const Bytes& compressed) {
  MemoryStream in(compressed);
  TDecompressionStream z(in);
  Bytes out;
  // The loop stops at the first Read that returns 0. A truncated stream ends this way too, without
  // an exception.
  std::uint8_t chunk[1000];
  while (std::size_t got = z.Read(chunk, sizeof chunk)) out.insert(out.end(), chunk, chunk + got);
  return out;
}

template <typename E, typename F>
void ExpectMessage(F&& f, const std::string& message) {
  // An exception of a type other than E is not caught here, so the test fails on it as unexpected.
  try {
    f();
    ADD_FAILURE() << "nothing thrown, expected " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

// One stream level, the zlib level expected to give the same bytes, and the second header byte
// zlib writes for it.
struct LevelCase {
  TCompressionLevel level;
  int zlibLevel;
  std::uint8_t secondHeaderByte;
};

TEST(ZlibStreams, EachLevelWritesWhatZlibWritesAndReadsBack) {
  const Bytes data = Sample(100000);
  for (const LevelCase& c : {LevelCase{TCompressionLevel::clNone, 0, 0x01}, LevelCase{TCompressionLevel::clFastest, 1, 0x01},
                             LevelCase{TCompressionLevel::clDefault, -1, 0x9C}, LevelCase{TCompressionLevel::clMax, 9, 0xDA}}) {
    SCOPED_TRACE(c.zlibLevel);
    // Writes of every size, down to single bytes, make the same stream.
    // Stored blocks (level 0) are cut where the buffers happen to end, so
    // only the compressing levels can be compared byte for byte.
    for (std::size_t writeSize : {std::size_t{1}, std::size_t{13}, std::size_t{8192}, data.size()}) {
      // clNone skips only the byte comparison; it still gets the header and round-trip checks
      // below.
      if (c.level == TCompressionLevel::clNone) break;
      const Bytes stream = Deflate(data, c.level, writeSize);
      EXPECT_EQ(stream, ZlibCompress(data, c.zlibLevel)) << "writes of " << writeSize;
    }
    const Bytes stream = Deflate(data, c.level, 4096);
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ(stream[1], c.secondHeaderByte);
    EXPECT_EQ(InflateEverything(stream), data);
  }
}

TEST(ZlibStreams, EmptyInputMakesAWholeStream) {
  const Bytes stream = Deflate({}, TCompressionLevel::clDefault, 1);
  EXPECT_EQ(stream, ZlibCompress({}, -1));
  EXPECT_TRUE(InflateEverything(stream).empty());
}

TEST(ZlibStreams, CompressionStreamOnlyMovesForward) {
  MemoryStream out;
  TCompressionStream z(TCompressionLevel::clDefault, out);
  const Bytes data = Sample(300);
  z.Write(data.data(), data.size());
  // Position counts the bytes given to Write.
  EXPECT_EQ(z.Position(), 300);
  z.SetPosition(300);  // a move by zero is allowed
  std::uint8_t b = 0;
  ExpectMessage<ECompressionError>([&] { z.Read(&b, 1); }, "Invalid stream operation");
  ExpectMessage<ECompressionError>([&] { z.SetPosition(0); }, "Invalid stream operation");
  ExpectMessage<ECompressionError>([&] { z.SetPosition(301); }, "Invalid stream operation");
  ExpectMessage<ECompressionError>([&] { (void)z.Size(); }, "Invalid stream operation");
  z.Finish();
  ExpectMessage<ECompressionError>([&] { z.Write(&b, 1); }, "Invalid stream operation");
}

TEST(ZlibStreams, DecompressionStreamRefusesWritesAndBackwardMoves) {
  const Bytes data = Sample(50000);
  MemoryStream in(ZlibCompress(data, 6));
  TDecompressionStream z(in);
  std::uint8_t b = 0;
  ExpectMessage<EDecompressionError>([&] { z.Write(&b, 1); }, "Invalid stream operation");
  ExpectMessage<EDecompressionError>([&] { (void)z.Size(); }, "Invalid stream operation");

  z.SetPosition(40000);  // forward: reads and drops
  ASSERT_EQ(z.Read(&b, 1), 1u);
  EXPECT_EQ(b, data[40000]);
  // After the forward move and one read the position is 40001, so 10 is a move backward, and 60000
  // lies past the 50000 bytes the data holds.
  ExpectMessage<EDecompressionError>([&] { z.SetPosition(10); }, "Invalid stream operation");
  ExpectMessage<EDecompressionError>([&] { z.SetPosition(60000); }, "Invalid stream operation");

  z.SetPosition(0);  // starts again from the source's first byte
  Bytes again(data.size());
  EXPECT_EQ(z.Read(again.data(), again.size()), data.size());
  EXPECT_EQ(again, data);
}

TEST(ZlibStreams, DecompressionReadsTheSourceInWholeBuffers) {
  Bytes compressed = ZlibCompress(Sample(200000), 1);
  // More than two buffers of compressed data, so a whole first buffer is there to be read.
  ASSERT_GT(compressed.size(), 2 * ZlibBufferSize);
  compressed.insert(compressed.begin(), {1, 2, 3});  // the zlib data starts at 3
  MemoryStream in(compressed);
  in.SetPosition(3);
  TDecompressionStream z(in);
  std::uint8_t b = 0;
  ASSERT_EQ(z.Read(&b, 1), 1u);
  // Reading one byte took exactly one ZlibBufferSize from the source, starting at its current
  // position 3 rather than at 0.
  EXPECT_EQ(in.Position(), 3 + static_cast<std::int64_t>(ZlibBufferSize));
}

TEST(ZlibStreams, DamagedInputFailsWithTheFixedMessage) {
  const Bytes good = ZlibCompress(Sample(5000), 6);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes badHeader = good;
  // 0x77 replaces the first header byte, so zlib no longer accepts the header.
  badHeader[0] = 0x77;
  Bytes badChecksum = good;
  // The last byte belongs to the trailing checksum.
  badChecksum.back() ^= 0xFF;
  Bytes badBlock = good;
  badBlock[2] = 0xFF;  // block type 3 is reserved
  // A stream that asks for a preset dictionary must not wait for one forever.
  Bytes dictionary{0x78, 0xBB, 0, 0, 0, 1, 0x03, 0x00};
  for (const Case& c : {Case{"header", badHeader}, Case{"checksum", badChecksum}, Case{"block", badBlock},
                        Case{"dictionary", dictionary}}) {
    SCOPED_TRACE(c.what);
    ExpectMessage<EDecompressionError>([&] { InflateEverything(c.bytes); }, "error");
  }
}

TEST(ZlibStreams, TruncatedInputEndsEarlyWithoutAnError) {
  const Bytes data = Sample(30000);
  Bytes compressed = ZlibCompress(data, 6);
  // With only half the compressed bytes, the output must be a shorter prefix of the data.
  compressed.resize(compressed.size() / 2);
  const Bytes got = InflateEverything(compressed);
  EXPECT_LT(got.size(), data.size());
  EXPECT_TRUE(std::equal(got.begin(), got.end(), data.begin()));
}

TEST(ZlibStreams, InflateAllStopsAtTheLimit) {
  const Bytes data = Sample(100000);
  const Bytes compressed = ZlibCompress(data, 9);
  {
    MemoryStream in(compressed);
    // A limit equal to the inflated size, 100000 bytes, is allowed.
    EXPECT_EQ(InflateAll(in, data.size()), data);
  }
  MemoryStream in(compressed);
  // One byte less fails, and the message names that limit, 99999.
  ExpectMessage<EDecompressionError>([&] { InflateAll(in, data.size() - 1); },
                                     "Inflated content exceeds the limit of 99999 bytes");
  // A tiny stream of zeros that would inflate to 100 MB is stopped early.
  const Bytes bomb = ZlibCompress(Bytes(100u * 1024u * 1024u), 9);
  // The 1u << 20 limit is a hundredth of the 100 MiB this small input would inflate to.
  ASSERT_LT(bomb.size(), 200000u);
  MemoryStream bombIn(bomb);
  EXPECT_THROW(InflateAll(bombIn, 1u << 20), EDecompressionError);
}

}  // namespace
