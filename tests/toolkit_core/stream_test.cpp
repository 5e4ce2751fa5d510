// The stream every reader and writer of stored bytes goes through: memory
// and file streams, exact reads and writes, little-endian integers, and the
// check that keeps a stored count from asking for more than the stream holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "toolkit/core/exception.h"
#include "toolkit/core/file_stream.h"
#include "toolkit/core/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sizes the buffer from Remaining, so it takes everything from the current position to the end.
Bytes ReadAll(TStream& stream) {
  Bytes bytes(static_cast<std::size_t>(stream.Remaining()));
  ReadBuffer(stream, bytes.data(), bytes.size());
  return bytes;
}

// A file name in a folder of its own, removed with everything in it.
class TempFolder {
 public:
  // A random number in the folder name keeps separate runs from sharing a folder.
  TempFolder() {
    folder_ = std::filesystem::temp_directory_path() /
              ("orva-stream-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  ~TempFolder() {
    // The error_code overload keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string File(const char* name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

TEST(MemoryStream, ReadsStopAtTheEndAndWritesGrowIt) {
  TMemoryStream s(Bytes{1, 2, 3});
  std::uint8_t buffer[5] = {};
  // Two of three bytes, then the last one, then none: Read returns what it got instead of failing.
  EXPECT_EQ(s.Read(buffer, 2), 2u);
  EXPECT_EQ(s.Read(buffer, 5), 1u);  // only what is left
  EXPECT_EQ(buffer[0], 3);
  EXPECT_EQ(s.Read(buffer, 5), 0u);
  EXPECT_EQ(s.Remaining(), 0);

  const std::uint8_t more[] = {9, 8};
  EXPECT_EQ(s.Write(more, 2), 2u);
  EXPECT_EQ(s.Bytes(), (Bytes{1, 2, 3, 9, 8}));
  s.SetPosition(1);
  EXPECT_EQ(s.Write(more, 1), 1u);  // overwrites in place
  EXPECT_EQ(s.Bytes(), (Bytes{1, 9, 3, 9, 8}));
  EXPECT_EQ(s.Position(), 2);
}

TEST(MemoryStream, PositionsOutsideTheBytes) {
  TMemoryStream s(Bytes{1, 2});
  // A negative position clamps to 0; a position past the end is kept, and Remaining is 0 there.
  s.SetPosition(-5);
  EXPECT_EQ(s.Position(), 0);
  s.SetPosition(4);
  EXPECT_EQ(s.Remaining(), 0);
  std::uint8_t b = 0;
  EXPECT_EQ(s.Read(&b, 1), 0u);
  const std::uint8_t seven = 7;
  s.Write(&seven, 1);  // the gap is filled with zeros
  EXPECT_EQ(s.Bytes(), (Bytes{1, 2, 0, 0, 7}));
}

TEST(MemoryStream, TakeBytesHandsOverAndEmpties) {
  TMemoryStream s(Bytes{4, 5, 6});
  s.SetPosition(2);
  const std::uint8_t* data = s.Bytes().data();
  // TakeBytes moves the buffer out and resets size and position to 0.
  const Bytes taken = s.TakeBytes();
  EXPECT_EQ(taken, (Bytes{4, 5, 6}));
  EXPECT_EQ(taken.data(), data);  // moved, not copied
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(s.Position(), 0);
}

TEST(StreamValues, IntegersAreLittleEndianAndReadsAreExact) {
  TMemoryStream s;
  // 0x12345678 is stored low byte first as 78 56 34 12, and -2 as its two's complement FE FF FF
  // FF.
  WriteInt32(s, 0x12345678);
  WriteInt32(s, -2);
  WriteByte(s, 0xAB);
  EXPECT_EQ(s.Bytes(), (Bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xAB}));
  s.SetPosition(0);
  EXPECT_EQ(ReadInt32(s), 0x12345678);
  EXPECT_EQ(ReadInt32(s), -2);
  EXPECT_EQ(ReadByte(s), 0xAB);
  // Nothing is left, so an exact read throws instead of returning a short count.
  EXPECT_THROW(ReadByte(s), EReadError);

  TMemoryStream shortOne(Bytes{1, 2, 3});
  EXPECT_THROW(ReadInt32(shortOne), EReadError);  // three bytes are no integer
}

TEST(StreamValues, CountFitsOnlyWhatRemains) {
  struct Case {
    const char* what;
    std::int64_t count;
    std::int64_t itemSize;
    bool fits;
  };
  // With 12 bytes left, three items of 4 fill them exactly but four need 16, and 12 single bytes
  // fit but 13 don't. int64 max times 8 would overflow, so it must be refused, not wrapped.
  const Case cases[] = {
      {"nothing", 0, 4, true},
      {"exactly the rest", 3, 4, true},
      {"one item more", 4, 4, false},
      {"negative", -1, 1, false},
      {"bytes", 12, 1, true},
      {"one byte more", 13, 1, false},
      {"a count that would overflow when multiplied", std::numeric_limits<std::int64_t>::max(), 8, false},
      {"an item size of zero counts as one", 13, 0, false},
  };
  TMemoryStream s(Bytes(14));
  s.SetPosition(2);  // 12 bytes remain
  for (const Case& c : cases) EXPECT_EQ(CountFits(s, c.count, c.itemSize), c.fits) << c.what;
}

TEST(FileStream, WhatIsWrittenReadsBack) {
  TempFolder folder;
  const std::string name = folder.File("bytes.bin");
  {
    TFileStream out(name, TFileMode::fmCreate);
    WriteInt32(out, 0x01020304);
    WriteByte(out, 5);
    // Size and Position both follow the five bytes written so far.
    EXPECT_EQ(out.Size(), 5);
    EXPECT_EQ(out.Position(), 5);
    out.Flush();
  }
  TFileStream in(name, TFileMode::fmOpenRead);
  EXPECT_EQ(in.Size(), 5);
  // Position 4 holds the fifth byte, the one WriteByte added after the integer.
  in.SetPosition(4);
  EXPECT_EQ(ReadByte(in), 5);
  in.SetPosition(0);
  // 04 03 02 01 is 0x01020304 stored little-endian.
  EXPECT_EQ(ReadAll(in), (Bytes{4, 3, 2, 1, 5}));
  std::uint8_t b = 0;
  EXPECT_EQ(in.Read(&b, 1), 0u);
  EXPECT_THROW(WriteByte(in, 1), EWriteError);  // opened for reading only
}

TEST(FileStream, CreatingEmptiesAnExistingFile) {
  TempFolder folder;
  const std::string name = folder.File("old.bin");
  {
    TFileStream out(name, TFileMode::fmCreate);
    WriteInt32(out, 42);
  }
  { TFileStream again(name, TFileMode::fmCreate); }
  // A second fmCreate over the existing file leaves it at 0 bytes.
  EXPECT_EQ(TFileStream(name, TFileMode::fmOpenRead).Size(), 0);
}

// A failed open reports EReadError when reading and EWriteError when creating; either way the
// message names the full path.
TEST(FileStream, FilesThatCannotBeOpenedNameThemselves) {
  TempFolder folder;
  const std::string missing = folder.File("missing.bin");
  try {
    TFileStream in(missing, TFileMode::fmOpenRead);
    ADD_FAILURE() << "a missing file opened";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(missing), std::string::npos) << e.Message();
  }
  const std::string nowhere = folder.File("no-such-folder/out.bin");
  try {
    TFileStream out(nowhere, TFileMode::fmCreate);
    ADD_FAILURE() << "a file was made in a missing folder";
  } catch (const EWriteError& e) {
    EXPECT_NE(e.Message().find(nowhere), std::string::npos) << e.Message();
  }
}

}  // namespace
