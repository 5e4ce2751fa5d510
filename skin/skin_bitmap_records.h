#pragma once
// The bitmaps of a skin's content: a count word whose high bits say which
// record form follows, then one record per bitmap.
//
// Max layout, tested in this order:
//   word & 0x00FFF000 == 0x00FFF000: surface records, each followed by its
//     Transparent and AlphaBlend bytes; count = word & 0xFF000FFF;
//   word & 0x000F0000 == 0x000F0000: surface records, flags computed from
//     the pixels; count = word & 0xFFF0FFFF;
//   otherwise: bitmap-file records (name, byte count, a Windows bitmap
//     file), flags computed; count = word.
// The basic layout takes the word as the count of surface records, flags
// computed. Writers write surface records: the basic layout the plain
// count, the max layout count | 0x00FFF000 and the flag bytes.
#include <cstdint>
#include <span>

#include "bitmap/te_bitmap_list.h"
#include "skin/bitmap_file_encoder.h"
#include "skin/skin_content_layout.h"
#include "toolkit/core/stream.h"

inline constexpr std::uint32_t BitmapsWithFlagsMark = 0x00FFF000;
inline constexpr std::uint32_t BitmapsAsSurfacesMark = 0x000F0000;

// Appends to list. Every bitmap read so far stays in the list when a later
// record fails with EReadError.
void ReadSkinBitmaps(TStream& stream, TteBitmapList& list, TSkinContentLayout layout);
void WriteSkinBitmaps(TStream& stream, const TteBitmapList& list, TSkinContentLayout layout);

// The max layout's third form: the bare count, then each bitmap as a
// Windows bitmap file in forms[i]. A reader computes these bitmaps' flags
// from their pixels, and RLE pixels come back opaque; a bitmap that would
// not read back with the same pixels and flags is refused with EWriteError
// naming it and what it would lose, before anything is written.
void WriteSkinBitmapFiles(TStream& stream, const TteBitmapList& list, std::span<const TBitmapFileForm> forms);
