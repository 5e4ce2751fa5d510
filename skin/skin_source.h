#pragma once
// TSeSkinSource: one loaded skin -- its header strings, its bitmaps, its
// top-level skin objects (each the root of a tree) and the theme's colour,
// system-colour and font tables. The source owns all of them; its bitmaps
// it may share with a working copy until either changes them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/te_bitmap_list.h"
#include "skin/skin_object.h"
#include "theme/tables.h"
#include "toolkit/core/component.h"

class TSeSkinSource : public TComponent {
 public:
  explicit TSeSkinSource(TComponent* owner = nullptr);
  ~TSeSkinSource() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Header strings (published).
  std::string SkinName = "Untitled";
  std::string SkinVersion = "6.0";
  std::string Author;
  std::string AuthorEMail;
  std::string AuthorURL;

  // Writing access to a shared list first makes it this source's own.
  TteBitmapList& Bitmaps();
  const TteBitmapList& Bitmaps() const { return *bitmaps_; }
  TteThemeColors& Colors() { return *colors_; }
  TteThemeSysColors& SysColors() { return *sysColors_; }
  TteThemeFonts& Fonts() { return *fonts_; }

  // Destroys the bitmaps and every top-level object.
  void Clear();

  // --- top-level objects, in stored order ---
  int GetCount() const { return static_cast<int>(objects_.size()); }
  TSeSkinObject* GetObject(int index) const;  // null outside the range
  // Takes ownership (an object owned by another component is taken from it).
  void Add(std::unique_ptr<TSeSkinObject> object);
  // Gives ownership back without destroying; null when it is not here.
  std::unique_ptr<TSeSkinObject> Remove(TSeSkinObject* object);

  // "head\tail" finds tail below the top-level object head; names compare
  // without regard to ASCII case. Null when nothing matches.
  TSeSkinObject* GetObjectByName(std::string_view name) const;
  // Top level only.
  TSeSkinObject* GetObjectByKind(TSeKind kind) const;
  // "Form", else the first object of kind skForm.
  TSeSkinObject* GetForm() const;

  // From another source: strings, copies of the bitmaps, copies of the
  // objects (resolved against this source's bitmaps) and the tables.
  void Assign(const TPersistent& source) override;
  // What other holds (strings, bitmaps, objects, tables) becomes this
  // source's without being copied; other is left empty.
  void TakeContent(TSeSkinSource& other);
  // As Assign, but the bitmaps are not copied: both sources use the same
  // list, and the copied objects keep their links (and flags) on it. A
  // source that later changes its bitmaps (hue, brightness, ReplaceBitmap,
  // writing access) first gets a copy of its own; reading, drawing and
  // everything else share. Bitmaps are a skin's largest part, and each is
  // a surface the platform has to make.
  void AssignSharingBitmaps(const TSeSkinSource& source);
  bool SharesBitmaps() const { return bitmaps_.use_count() > 1; }

  // The client object of each tree (the first skClient, depth first) is
  // drawn behind the controls, so it must not be masked.
  void CheckingObject();
  // Puts replacement at old's position under old's name, points every link
  // at it, and destroys old. Nothing happens unless both are given and old
  // is one of this source's bitmaps.
  void ReplaceBitmap(const TteBitmap* old, std::unique_ptr<TteBitmap> replacement);
  void ChangeSkinSourceHue(int delta);
  void ChangeSkinSourceBrightness(int delta);
  // Derives the colour and font tables from the objects, for content that
  // carries no tables.
  void FillColorsAndFonts();

 private:
  void AssignTables(const TSeSkinSource& source);
  // Strings, copies of the objects on this source's bitmaps, and tables.
  void CopyAllButBitmaps(const TSeSkinSource& source, bool resolveLinks);
  // A shared list is replaced by a copy of this source's own, and the
  // objects are resolved against it.
  void OwnBitmaps();
  void ResolveAll();

  // On the heap, so that a source's whole list (which its objects point
  // at) can change hands or be shared with a working copy.
  std::shared_ptr<TteBitmapList> bitmaps_;
  std::vector<std::unique_ptr<TSeSkinObject>> objects_;
  std::unique_ptr<TteThemeColors> colors_;
  std::unique_ptr<TteThemeSysColors> sysColors_;
  std::unique_ptr<TteThemeFonts> fonts_;
};
