#pragma once
// A skin's content, in order: five header strings (name, version, author,
// e-mail, URL); the bitmaps (skin_bitmap_records.h); an object count word
// and the top-level object records; then the tables the word announces:
//   word & 0x00FF0000 == 0x00FF0000: colours, system colours and fonts,
//     count = word & 0xFF00FFFF;
//   word & 0x000F0000 == 0x000F0000: colours and fonts,
//     count = word & 0xFFF0FFFF;
//   otherwise none (they are derived from the objects), count = word.
// An object record is its class name and its property stream: the stream's
// byte count and bytes in the max layout, a string of its text form in the
// basic layout. Writers write count | 0x00FF0000 and all three tables.
#include <cstdint>
#include <memory>
#include <span>

#include "skin/bitmap_file_encoder.h"
#include "skin/skin_content_layout.h"
#include "toolkit/core/stream.h"

class TSeSkinSource;
class TSeSkinObject;

inline constexpr std::uint32_t ObjectsWithAllTablesMark = 0x00FF0000;
inline constexpr std::uint32_t ObjectsWithColorsAndFontsMark = 0x000F0000;

// Clears source, then reads into it. Damaged content throws EReadError (or
// the zlib stream's exception) naming what was wrong, leaving source with
// what was read before: read into a source nobody draws from.
void ReadSkinContent(TStream& stream, TSeSkinSource& source, TSkinContentLayout layout);
void WriteSkinContent(TStream& stream, TSeSkinSource& source, TSkinContentLayout layout);
// The max layout with its bitmaps as Windows bitmap files, one form per
// bitmap (WriteSkinBitmapFiles, which refuses a bitmap that would not read
// back the same).
void WriteSkinContentWithBitmapFiles(TStream& stream, TSeSkinSource& source, std::span<const TBitmapFileForm> forms);

// One top-level object record; the object has no owner. Reading creates the
// object by its stored class name (respelt the way old skins spelt it),
// reads its properties and children, and sets its fonts' character set to
// the default one. An unregistered class or a damaged stream throws
// EReadError. Saving nothing writes nothing.
std::unique_ptr<TSeSkinObject> LoadSkinObjectBinary(TStream& stream);
void SaveSkinObjectBinary(TStream& stream, const TSeSkinObject* object);
std::unique_ptr<TSeSkinObject> LoadSkinObject(TStream& stream);
void SaveSkinObject(TStream& stream, const TSeSkinObject* object);
