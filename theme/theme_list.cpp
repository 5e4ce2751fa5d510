/*
 * Keeps themes as saved bytes inside a form resource. Each TTeThemeStream holds one block and the
 * theme's name, and reads and writes them as one envelope through the ThemeStream binary property.
 * GetTheme turns the block back into a new theme object, reusing the decoded content while an
 * earlier theme from the same block still holds it. TTeThemeCollection types the collection's
 * items, and TTeThemeList owns the collection, finds entries by index or name and, once loaded,
 * frees the themes built while reading.
 */
#include "theme/theme_list.h"

#include "theme/theme_envelope.h"
#include "theme/theme_manager.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/text_utils.h"

// --- TTeThemeStream ---------------------------------------------------------

const TClassInfo& TTeThemeStream::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemeStream, TCollectionItem>("TTeThemeStream", [](auto& c) {
    c.String("ThemeStore", &TTeThemeStream::GetThemeStore, &TTeThemeStream::SetThemeStore);
    c.Integer("Tag", &TTeThemeStream::Tag).WithDefault(0);
  });
  return info;
}

TTeThemeStream::TTeThemeStream() = default;
TTeThemeStream::~TTeThemeStream() = default;

void TTeThemeStream::DefineProperties(TFiler& filer) {
  // Always written: an empty item stores the single kind byte 0.
  filer.DefineBinaryProperty(
      "ThemeStream",
      [this](const TBytes& bytes) {
        TMemoryStream stream(bytes);
        ReadData(stream);
      },
      [this] {
        TMemoryStream stream;
        WriteData(stream);
        return stream.TakeBytes();
      },
      true);
}

void TTeThemeStream::Assign(const TPersistent& source) {
  // A copy of the stored theme, so that copying a list keeps its themes.
  if (const auto* other = dynamic_cast<const TTeThemeStream*>(&source)) {
    SetBlock(TMemoryStream(other->block_.Bytes()));
    name_ = other->name_;
    Tag = other->Tag;
    return;
  }
  TCollectionItem::Assign(source);
}

void TTeThemeStream::ReadData(TStream& stream) {
  TThemeEnvelope envelope = ReadThemeEnvelope(stream);
  // A tekTheme envelope carries a whole theme stream. It is loaded through whichever registered
  // class accepts it and then saved again, so the block holds that class's own saved form.
  // SaveThemeToStream writes nothing when the class cannot save. A stream that no class reads
  // leaves the block empty and name_ unchanged.
  if (envelope.Kind == tekTheme) {
    // The theme's own stream follows the kind byte.
    temporary_ = LoadThemeFromStream(stream);
    SetBlock(TMemoryStream());
    if (temporary_ != nullptr) {
      SaveThemeToStream(temporary_.get(), block_);
      name_ = temporary_->ThemeName();
    }
  } else if (envelope.Kind == tekNamed) {
    name_ = std::move(envelope.Name);
    SetBlock(TMemoryStream(std::move(envelope.Bytes)));
  }
}

void TTeThemeStream::WriteData(TStream& stream) const { WriteThemeEnvelope(stream, name_, block_.Bytes()); }

void TTeThemeStream::SetBlock(TMemoryStream block) {
  block_ = std::move(block);
  decoded_.reset();
  decodedClass_ = nullptr;
}

std::unique_ptr<TteTheme> TTeThemeStream::GetTheme() {
  // An empty block gives null without asking any class. This covers a new item, or one whose theme
  // could not be saved.
  if (block_.Size() == 0) return nullptr;
  // ThemeClassOfStream restores the position it was given, so setting 0 here also leaves
  // LoadFromStream at the start.
  block_.SetPosition(0);
  // The class is chosen as for any stream, so a class registered or removed
  // since the last theme decides as it would have.
  const TteThemeClass cls = ThemeClassOfStream(block_);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<TteTheme> theme = cls->Create();
  const std::shared_ptr<const TPersistent> decoded = decoded_.lock();
  // Reuse needs three things: the earlier theme still alive, the same class, and LoadFromContent
  // accepting the content. If it refuses, the bytes are decoded as usual.
  if (decoded != nullptr && cls == decodedClass_ && theme->LoadFromContent(decoded)) return theme;
  if (!theme->LoadFromStream(block_)) return nullptr;
  // Only a weak reference is kept, so the decoded content dies with the last theme holding it.
  decoded_ = theme->ShareDecodedContent();
  decodedClass_ = cls;
  return theme;
}

void TTeThemeStream::SetTheme(TteTheme* theme) {
  if (theme == nullptr) return;
  SetBlock(TMemoryStream());
  SaveThemeToStream(theme, block_);
  name_ = theme->ThemeName();
  // Only SetTheme raises OnChange; ReadData and Assign do not.
  OnChange(this);
}

// --- TTeThemeCollection -------------------------------------------------------

const TClassInfo& TTeThemeCollection::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemeCollection, TCollection>("TTeThemeCollection");
  return info;
}

TTeThemeCollection::TTeThemeCollection(TTeThemeList* owner)
    : TCollection(owner, TCollection::ItemsOf<TTeThemeStream>()) {}

// --- TTeThemeList ---------------------------------------------------------------

const TClassInfo& TTeThemeList::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeThemeList, TComponent>("TTeThemeList", [](auto& c) {
    c.Collection("Themes", &TTeThemeList::Themes);
    c.String("Version", &TTeThemeList::Version, &TTeThemeList::SetVersion).NotStored();
  });
  return info;
}

TTeThemeList::TTeThemeList(TComponent* owner)
    : TComponent(owner), themes_(std::make_unique<TTeThemeCollection>(this)) {}

TTeThemeList::~TTeThemeList() = default;

// ReadData keeps the theme it loaded from a tekTheme envelope. Once the whole resource is read
// only the block and name are needed, so each such theme is freed here.
void TTeThemeList::Loaded() {
  TComponent::Loaded();
  for (int i = 0; i < themes_->Count(); ++i) themes_->GetItem(i)->FreeTemporaryTheme();
}

std::unique_ptr<TteTheme> TTeThemeList::LoadEntry(int& index) const {
  if (themes_->Count() == 0 || index < 0) return nullptr;
  // Clamping writes back through the reference. With 3 entries an index of 7 becomes 2, and the
  // caller's variable is now 2.
  if (index >= themes_->Count()) index = themes_->Count() - 1;
  return themes_->GetItem(index)->GetTheme();
}

int TTeThemeList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < themes_->Count(); ++i)
    if (themes_->GetItem(i)->GetThemeStore() == name) return i;
  return -1;
}

TteThemeClass FindBuiltInThemeClass(const std::string& name) {
  const TteThemeManager& manager = ThemeManager();
  const std::string wanted = tk::LowerCase(name);
  for (int i = 0; i < manager.GetThemeCount(); ++i) {
    const TteThemeClass cls = manager.GetTheme(i);
    // Only classes whose config marks them Building count, and a null slot is skipped.
    if (cls != nullptr && cls->GetThemeConfig().Building && tk::LowerCase(cls->GetThemeName()) == wanted) return cls;
  }
  return nullptr;
}
