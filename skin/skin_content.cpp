/*
 * Reads and writes a skin's content in the order skin_content.h gives. The reader clears the
 * source, reads the header strings and bitmaps, decodes the object count word into a count and the
 * tables it announces, then loads each record by layout, adds it to the source and binds it to the
 * source's bitmaps. Both writers go through WriteContent and differ only in how the bitmaps are
 * written. They always mark the count with all three tables.
 */
#include "skin/skin_content.h"

#include <string>
#include <utility>
#include <vector>

#include "bitmap/te_utils.h"
#include "skin/property_stream.h"
#include "skin/skin_bitmap_records.h"
#include "skin/skin_object_registry.h"
#include "skin/skin_source.h"
#include "toolkit/core/exception.h"

namespace {

// What every object record holds at least: a class name's length and a
// size (or a text's length).
constexpr std::int64_t SmallestObjectRecord = 8;

// The count with its mark bits stripped, and which tables follow the object records.
struct ObjectCount {
  std::uint32_t count = 0;
  bool colorsAndFonts = false;
  bool sysColors = false;
};

ObjectCount DecodeObjectCount(std::uint32_t word) {
  // The all-tables mark is tested first because its bits contain the colours-and-fonts bits.
  // Example: 0x00FF0003 gives count 3 with both tables; 0x000F0005 gives count 5 with colours and
  // fonts only.
  if ((word & ObjectsWithAllTablesMark) == ObjectsWithAllTablesMark) return {word & 0xFF00FFFFu, true, true};
  if ((word & ObjectsWithColorsAndFontsMark) == ObjectsWithColorsAndFontsMark)
    return {word & 0xFFF0FFFFu, true, false};
  return {word, false, false};
}

std::vector<std::uint8_t> ReadBlock(TStream& stream, const std::string& what) {
  // The claimed size is checked against what the stream still holds before the vector is
  // allocated. what names the block in the error.
  const std::int32_t size = ReadInt32(stream);
  if (!CountFits(stream, size))
    throw EReadError("The " + what + " claims " + std::to_string(size) + " bytes, more than the skin holds");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  ReadBuffer(stream, bytes.data(), bytes.size());
  return bytes;
}

// Creates the object and lets read fill it; errors name the class.
template <typename Read>
std::unique_ptr<TSeSkinObject> LoadRecord(TStream& stream, Read&& read) {
  // The class name comes first, so the object can be created by it before its properties are read.
  // The object has no owner.
  const std::string className = ReadString(stream);
  std::unique_ptr<TSeSkinObject> object(CreateSkinObject(className, nullptr));
  try {
    // Only EReadError is rewrapped to carry the class name; other exceptions pass through
    // unchanged.
    read(*object);
  } catch (const EReadError& e) {
    throw EReadError("Skin object of class \"" + className + "\": " + e.Message());
  }
  // The character set is set only once the read has succeeded.
  object->SetCharset(DEFAULT_CHARSET);
  return object;
}

}  // namespace

std::unique_ptr<TSeSkinObject> LoadSkinObjectBinary(TStream& stream) {
  return LoadRecord(stream, [&](TSeSkinObject& object) {
    // Max layout: the block is a binary property stream.
    ReadSkinObject(ReadBlock(stream, "property stream of a skin object"), object);
  });
}

std::unique_ptr<TSeSkinObject> LoadSkinObject(TStream& stream) {
  return LoadRecord(stream, [&](TSeSkinObject& object) {
    // Basic layout: the block's bytes become the text form that LoadSkinObjectText parses.
    const std::vector<std::uint8_t> text = ReadBlock(stream, "text of a skin object");
    LoadSkinObjectText(std::string(text.begin(), text.end()), object);
  });
}

void SaveSkinObjectBinary(TStream& stream, const TSeSkinObject* object) {
  if (object == nullptr) return;
  // The bytes are produced before anything is written, so a throwing WriteSkinObject leaves the
  // stream untouched.
  const TBytes bytes = WriteSkinObject(*object);
  WriteString(stream, object->ClassName());
  // The int32 byte count is the prefix that ReadBlock reads back.
  WriteInt32(stream, static_cast<std::int32_t>(bytes.size()));
  WriteBuffer(stream, bytes.data(), bytes.size());
}

void SaveSkinObject(TStream& stream, const TSeSkinObject* object) {
  if (object == nullptr) return;
  WriteString(stream, object->ClassName());
  WriteString(stream, SaveSkinObjectText(*object));
}

void ReadSkinContent(TStream& stream, TSeSkinSource& source, TSkinContentLayout layout) {
  // Cleared first, so a read that throws leaves only what was read up to that point.
  source.Clear();
  source.SkinName = ReadString(stream);
  source.SkinVersion = ReadString(stream);
  source.Author = ReadString(stream);
  source.AuthorEMail = ReadString(stream);
  source.AuthorURL = ReadString(stream);

  ReadSkinBitmaps(stream, source.Bitmaps(), layout);

  const ObjectCount objects = DecodeObjectCount(static_cast<std::uint32_t>(ReadInt32(stream)));
  // A damaged count fails here, before the loop, when it needs more than the stream's remaining
  // bytes at 8 bytes a record.
  if (!CountFits(stream, objects.count, SmallestObjectRecord))
    throw EReadError("Object count " + std::to_string(objects.count) + " is more than the skin can hold");
  for (std::uint32_t i = 0; i < objects.count; ++i) {
    std::unique_ptr<TSeSkinObject> object =
        layout == TSkinContentLayout::Max ? LoadSkinObjectBinary(stream) : LoadSkinObject(stream);
    // The reference is taken before the move, because the unique_ptr is empty afterwards while the
    // source keeps the object.
    TSeSkinObject& added = *object;
    source.Add(std::move(object));
    // Bitmaps are bound after the object is added and before AfterLoad runs.
    added.SetBitmaps(&source.Bitmaps());
    added.AfterLoad();
  }

  if (objects.colorsAndFonts) {
    source.Colors().LoadFromStream(stream);
    // System colours appear only with the all-tables mark. The read order must match the writer's.
    if (objects.sysColors) source.SysColors().LoadFromStream(stream);
    source.Fonts().LoadFromStream(stream);
  } else {
    // With no tables stored, they are derived from the loaded objects.
    source.FillColorsAndFonts();
  }
}

namespace {

template <typename WriteBitmaps>
void WriteContent(TStream& stream, TSeSkinSource& source, TSkinContentLayout layout, WriteBitmaps&& writeBitmaps) {
  WriteString(stream, source.SkinName);
  WriteString(stream, source.SkinVersion);
  WriteString(stream, source.Author);
  WriteString(stream, source.AuthorEMail);
  WriteString(stream, source.AuthorURL);

  writeBitmaps(std::as_const(source).Bitmaps());

  // The reader strips this mark with 0xFF00FFFF and then expects all three tables.
  WriteInt32(stream, static_cast<std::int32_t>(static_cast<std::uint32_t>(source.GetCount()) | ObjectsWithAllTablesMark));
  for (int i = 0; i < source.GetCount(); ++i) {
    if (layout == TSkinContentLayout::Max) {
      SaveSkinObjectBinary(stream, source.GetObject(i));
    } else {
      SaveSkinObject(stream, source.GetObject(i));
    }
  }
  // The tables are written in the order ReadSkinContent reads them.
  source.Colors().SaveToStream(stream);
  source.SysColors().SaveToStream(stream);
  source.Fonts().SaveToStream(stream);
}

}  // namespace

void WriteSkinContent(TStream& stream, TSeSkinSource& source, TSkinContentLayout layout) {
  WriteContent(stream, source, layout, [&](const TteBitmapList& list) { WriteSkinBitmaps(stream, list, layout); });
}

// Always the max layout. Only the bitmap writing differs from WriteSkinContent.
void WriteSkinContentWithBitmapFiles(TStream& stream, TSeSkinSource& source, std::span<const TBitmapFileForm> forms) {
  WriteContent(stream, source, TSkinContentLayout::Max,
               [&](const TteBitmapList& list) { WriteSkinBitmapFiles(stream, list, forms); });
}
