// TteBitmap's DIB section, its DC, the live-bitmap registry and the three
// resource failures.
#include <windows.h>

#include <gtest/gtest.h>

#include "bitmap/bitmap_errors.h"
#include "bitmap/dib_backing.h"
#include "bitmap/pixel_loops_dc.h"
#include "tests/bitmap/memory_stream.h"
#include "tests/bitmap/surface_fixture.h"

namespace {

// Before SetSize there is neither section nor DC; afterwards the section's bits are Bits() and the
// section is the bitmap selected into the DC.
TEST(DibSurface, IsATopDown32BitSectionSelectedIntoItsDc) {
  TteBitmap b;
  EXPECT_EQ(b.Handle(), nullptr);
  EXPECT_EQ(b.DC(), nullptr);
  b.SetSize(7, 3);
  ASSERT_NE(b.Handle(), nullptr);
  ASSERT_NE(b.DC(), nullptr);
  DIBSECTION section{};
  ASSERT_EQ(GetObjectA(b.Handle(), sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmBits, b.Bits());
  EXPECT_EQ(section.dsBmih.biWidth, 7);
  EXPECT_EQ(section.dsBmih.biBitCount, 32);
  EXPECT_EQ(GetCurrentObject(b.DC(), OBJ_BITMAP), b.Handle());
  // Rows are top-down: device pixel (6, 0) is the seventh pixel in memory.
  SetPixelV(b.DC(), 6, 0, RGB(1, 2, 3));
  GdiFlush();
  // SetPixelV takes a toolkit RGB, and the pixel reads back in pixel order with red in bits
  // 16..23.
  EXPECT_EQ(b.Bits()[6] & 0xFFFFFF, 0x010203u);
  EXPECT_EQ(GetBitsFromDCFunc(b.DC()).height, -3);
}

TEST(DibSurface, GdiDrawingOnTheDcLandsInThePixels) {
  auto b = MakeSurface(4, 4);
  const HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
  const RECT r{1, 2, 3, 4};
  // RECT right and bottom are exclusive, so {1,2,3,4} covers (1..2, 2..3) and (0, 0) stays 0.
  FillRect(b->DC(), &r, brush);
  DeleteObject(brush);
  GdiFlush();
  EXPECT_EQ(b->GetPixel(1, 2) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(b->GetPixel(2, 3) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(b->GetPixel(0, 0), 0u);
}

TEST(DibSurface, RegistryFollowsTheDcThroughResizeAndDestruction) {
  HDC oldDc = nullptr;
  {
    TteBitmap a, b;
    a.SetSize(2, 2);
    b.SetSize(2, 2);
    EXPECT_EQ(FindBitmapByDC(a.DC()), &a);
    EXPECT_EQ(FindBitmapByDC(b.DC()), &b);
    oldDc = a.DC();
    a.SetSize(3, 3);
    EXPECT_EQ(FindBitmapByDC(a.DC()), &a);
    // A resize may or may not give a new DC; only a replaced one must have left the registry.
    if (a.DC() != oldDc) {
      EXPECT_EQ(FindBitmapByDC(oldDc), nullptr);
    }
    oldDc = a.DC();
  }
  // Leaving the scope destroys both bitmaps, which takes the last DC out of the registry and
  // deletes it.
  EXPECT_EQ(FindBitmapByDC(oldDc), nullptr);
  EXPECT_EQ(GetObjectType(oldDc), 0u);  // the DC itself was deleted
}

TEST(DibSurface, RefusedAllocationLeavesTheSurfaceEmptyWithItsOldSize) {
  auto b = MakeSurface(4, 2);
  HDC dc = b->DC();
  try {
    b->SetSize(200000, 200000);  // 160 GB: no platform gives that
    FAIL() << "no exception";
  } catch (const EteBitmapError& e) {
    EXPECT_STREQ(e.what(), "Can't allocate the DIB handle");
  }
  // The failed SetSize frees the old section and DC but keeps Width and Height at 4 x 2, and the
  // old DC leaves the registry.
  EXPECT_TRUE(b->Empty());
  EXPECT_EQ(b->Handle(), nullptr);
  EXPECT_EQ(b->DC(), nullptr);
  EXPECT_EQ(b->Width(), 4);
  EXPECT_EQ(b->Height(), 2);
  EXPECT_EQ(FindBitmapByDC(dc), nullptr);
  // Its record carries no pixels, so it must not claim the old size.
  MemoryStream record;
  b->SaveToStream(record);
  record.SetPosition(0);
  TteBitmap reloaded;
  reloaded.LoadFromStream(record);
  EXPECT_TRUE(reloaded.Empty());
  // The reader consumes the whole record, so nothing is left over for a following read.
  EXPECT_EQ(record.Position(), record.Size());
  b->SetSize(4, 2);  // the same size again brings it back
  EXPECT_FALSE(b->Empty());
}

// Records what the backing created so the test can see it was released.
struct Recorder {
  static inline HBITMAP dib = nullptr;
  static inline HDC dc = nullptr;
  // Passes every argument to CreateDIBSection and records the handle so the test can check it was
  // deleted.
  static HBITMAP WINAPI CreateDib(HDC h, const BITMAPINFO* i, UINT u, void** bits, HANDLE s, DWORD o) {
    return dib = CreateDIBSection(h, i, u, bits, s, o);
  }
  static HDC WINAPI CreateDc(HDC h) { return dc = CreateCompatibleDC(h); }
  // Refuses the DC by returning null; NoSelect refuses the selection the same way.
  static HDC WINAPI NoDc(HDC) { return nullptr; }
  static HGDIOBJ WINAPI NoSelect(HDC, HGDIOBJ) { return nullptr; }
};

TEST(DibSurface, EachRefusedResourceHasItsMessageAndLeavesNothingBehind) {
  struct Case {
    TteDibApi api;
    const char* message;
    bool dcCreated;
  };
  const Case cases[] = {
      {{Recorder::CreateDib, Recorder::NoDc, SelectObject}, "Can't create compatible DC", false},
      {{Recorder::CreateDib, Recorder::CreateDc, Recorder::NoSelect}, "Can't select an object into DC", true},
  };
  for (const Case& c : cases) {
    Recorder::dib = nullptr;
    Recorder::dc = nullptr;
    try {
      // The section is created before the DC, so in both cases a DIB exists and must be gone after
      // the throw, while a DC exists only in the selection case.
      CreateDibBacking(8, 8, c.api);
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const EteBitmapError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    ASSERT_NE(Recorder::dib, nullptr);
    EXPECT_EQ(GetObjectType(Recorder::dib), 0u) << "DIB section leaked";
    if (c.dcCreated) {
      ASSERT_NE(Recorder::dc, nullptr);
      EXPECT_EQ(GetObjectType(Recorder::dc), 0u) << "DC leaked";
    }
  }
}

}  // namespace
