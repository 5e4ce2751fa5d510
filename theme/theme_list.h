#pragma once
// Themes stored in a form resource: TTeThemeList holds a collection of
// TTeThemeStream items, each a named block of a theme's saved bytes that
// the theme engine and theme links load from.
#include <cstdint>
#include <memory>
#include <string>

#include "theme/theme.h"
#include "toolkit/core/collection.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/memory_stream.h"

// What a new item is called until a theme is stored in it.
inline constexpr const char* kEmptyThemeStoreName = "(empty)";
// The marker of "no built-in theme" in ThemeBuilding.
inline constexpr const char* SNoTheme = "No theme";
// What the registry components report as their Version.
inline constexpr const char* kThemeRegistryVersion = "6.0";

class TTeThemeStream : public TCollectionItem {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  TTeThemeStream();
  ~TTeThemeStream() override;

  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent& source) override;
  std::string GetDisplayName() const override { return name_; }

  // The stored theme's name; writing it changes nothing.
  const std::string& GetThemeStore() const { return name_; }
  void SetThemeStore(const std::string&) {}
  int Tag = 0;

  // The ThemeStream property: the envelope in, the envelope out.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  // A new theme read from the stored bytes (the caller owns it), or null.
  // While a theme it made is alive, the next one takes what that one
  // decoded instead of decoding the bytes again: the window's theme and its
  // link's copy come from the same item at start-up.
  std::unique_ptr<TteTheme> GetTheme();
  // Stores theme's saved bytes and name; null changes nothing.
  void SetTheme(TteTheme* theme);
  TNotifyEvent OnChange;

  const std::vector<std::uint8_t>& Bytes() const { return block_.Bytes(); }
  TteTheme* TemporaryTheme() const { return temporary_.get(); }
  void FreeTemporaryTheme() { temporary_.reset(); }

 private:
  // The block changed: what was decoded from it no longer applies.
  void SetBlock(TMemoryStream block);

  TMemoryStream block_;
  std::string name_ = kEmptyThemeStoreName;
  std::unique_ptr<TteTheme> temporary_;
  // What the last theme made from the block decoded, and its class; not
  // kept alive by the item, only while a theme holds it.
  std::weak_ptr<const TPersistent> decoded_;
  TteThemeClass decodedClass_ = nullptr;
};

class TTeThemeList;

class TTeThemeCollection : public TCollection {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTeThemeCollection(TTeThemeList* owner);

  TTeThemeStream* Add() { return static_cast<TTeThemeStream*>(TCollection::Add()); }
  TTeThemeStream* GetItem(int index) const { return static_cast<TTeThemeStream*>(Items(index)); }
  void SetItem(int index, const TTeThemeStream& value) { GetItem(index)->Assign(value); }
};

class TTeThemeList : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTeThemeList(TComponent* owner);
  ~TTeThemeList() override;

  TTeThemeCollection* Themes() const { return themes_.get(); }
  std::string Version() const { return kThemeRegistryVersion; }
  void SetVersion(const std::string&) {}

  void Loaded() override;

  // The theme of entry index, with index first clamped to the last entry;
  // null when the list is empty, index is negative or nothing reads the
  // entry's bytes. The caller owns the theme.
  std::unique_ptr<TteTheme> LoadEntry(int& index) const;
  // The first entry whose name equals name exactly, or -1.
  int IndexOfName(const std::string& name) const;

 private:
  std::unique_ptr<TTeThemeCollection> themes_;
};

// The first registered built-in theme class whose name matches name without
// regard to letter case, or null.
TteThemeClass FindBuiltInThemeClass(const std::string& name);

// Makes the list, engine and link known to form resources by class name.
void RegisterThemeRegistryClasses();
void UnregisterThemeRegistryClasses();
