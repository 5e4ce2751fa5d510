/*
 * Holds one loaded skin: its header strings, its bitmap list, its top-level objects and its theme
 * tables, and copies or hands these over between sources. The bitmap list sits in a shared_ptr, so
 * AssignSharingBitmaps can let two sources use one list. OwnBitmaps gives a source its own copy
 * before anything writes to it, moves every object onto the copy and resolves their links again.
 * Assign copies everything. TakeContent moves everything, swapping the two lists so the objects
 * keep pointing at the list they were resolved against.
 */
#include "skin/skin_source.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/core/text_utils.h"

// Each table is given this source as its owner argument.
TSeSkinSource::TSeSkinSource(TComponent* owner)
    : TComponent(owner),
      bitmaps_(std::make_shared<TteBitmapList>()),
      colors_(std::make_unique<TteThemeColors>(this)),
      sysColors_(std::make_unique<TteThemeSysColors>(this)),
      fonts_(std::make_unique<TteThemeFonts>(this)) {}

TSeSkinSource::~TSeSkinSource() = default;

const TClassInfo& TSeSkinSource::StaticClass() {
  using C = TSeSkinSource;
  static const TClassInfo info = DeclareClass<C, TComponent>("TSeSkinSource", [](auto& c) {
    c.String("SkinName", &C::SkinName);
    c.String("SkinVersion", &C::SkinVersion);
    c.String("Author", &C::Author);
    c.String("AuthorEMail", &C::AuthorEMail);
    c.String("AuthorURL", &C::AuthorURL);
  });
  return info;
}

TteBitmapList& TSeSkinSource::Bitmaps() {
  OwnBitmaps();
  return *bitmaps_;
}

// Copies keep their order, so an index into the shared list still names the same bitmap in this
// source's own list.
void TSeSkinSource::OwnBitmaps() {
  if (!SharesBitmaps()) return;
  auto own = std::make_shared<TteBitmapList>();
  for (int i = 0; i < bitmaps_->Count(); ++i) {
    auto copy = std::make_unique<TteBitmap>();
    copy->Assign(*bitmaps_->GetImage(i));
    own->Add(std::move(copy));
  }
  bitmaps_ = std::move(own);
  // The objects still point at bitmaps in the shared list, so they are moved onto the copy and
  // their links resolved again.
  for (const auto& object : objects_) object->SetBitmaps(bitmaps_.get());
  ResolveAll();
}

// The header strings and the colour, system-colour and font tables are left as they are.
void TSeSkinSource::Clear() {
  // A shared list is left to the source it is shared with.
  if (SharesBitmaps()) {
    bitmaps_ = std::make_shared<TteBitmapList>();
  } else {
    bitmaps_->Clear();
  }
  objects_.clear();
}

TSeSkinObject* TSeSkinSource::GetObject(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return objects_[static_cast<std::size_t>(index)].get();
}

void TSeSkinSource::Add(std::unique_ptr<TSeSkinObject> object) {
  if (!object) return;
  // Taken away from any previous owner, so that the object is never owned twice.
  if (TComponent* owner = object->Owner()) owner->RemoveComponent(object.get());
  objects_.push_back(std::move(object));
}

std::unique_ptr<TSeSkinObject> TSeSkinSource::Remove(TSeSkinObject* object) {
  const auto it = std::find_if(objects_.begin(), objects_.end(),
                               [object](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<TSeSkinObject> removed = std::move(*it);
  objects_.erase(it);
  return removed;
}

// With "Form\Title", a top-level object named exactly "Form\Title" matches first. Otherwise the
// search ends at the first top-level object named "Form", and the result is whatever it finds for
// "Title", even null.
TSeSkinObject* TSeSkinSource::GetObjectByName(std::string_view name) const {
  const std::size_t slash = name.find('\\');
  for (const auto& object : objects_) {
    if (tk::SameText(object->Name(), name)) return object.get();
    if (slash != std::string_view::npos && tk::SameText(object->Name(), name.substr(0, slash)))
      return object->FindObjectByName(name.substr(slash + 1));
  }
  return nullptr;
}

TSeSkinObject* TSeSkinSource::GetObjectByKind(TSeKind kind) const {
  for (const auto& object : objects_) {
    if (object->Kind == kind) return object.get();
  }
  return nullptr;
}

TSeSkinObject* TSeSkinSource::GetForm() const {
  if (TSeSkinObject* form = GetObjectByName("Form")) return form;
  return GetObjectByKind(skForm);
}

void TSeSkinSource::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TSeSkinSource*>(&source);
  if (other == nullptr) {
    TComponent::Assign(source);
    return;
  }
  // Without this check, Clear would destroy the very content about to be copied.
  if (other == this) return;
  Clear();
  for (int i = 0; i < other->bitmaps_->Count(); ++i) {
    auto copy = std::make_unique<TteBitmap>();
    copy->Assign(*other->bitmaps_->GetImage(i));
    bitmaps_->Add(std::move(copy));
  }
  CopyAllButBitmaps(*other, true);
}

void TSeSkinSource::CopyAllButBitmaps(const TSeSkinSource& source, bool resolveLinks) {
  SkinName = source.SkinName;
  SkinVersion = source.SkinVersion;
  Author = source.Author;
  AuthorEMail = source.AuthorEMail;
  AuthorURL = source.AuthorURL;
  for (const auto& object : source.objects_) {
    // An object that yields no copy is left out rather than stopping the copy.
    std::unique_ptr<TSeSkinObject> copy(object->CreateCopy(nullptr));
    if (!copy) continue;
    copy->SetBitmaps(bitmaps_.get());
    // Links are resolved against this source's bitmaps only when they are fresh copies; shared
    // bitmaps keep the original's resolved links.
    if (resolveLinks) copy->AfterLoad();
    objects_.push_back(std::move(copy));
  }
  AssignTables(source);
}

void TSeSkinSource::TakeContent(TSeSkinSource& other) {
  if (&other == this) return;
  Clear();
  SkinName = std::move(other.SkinName);
  SkinVersion = std::move(other.SkinVersion);
  Author = std::move(other.Author);
  AuthorEMail = std::move(other.AuthorEMail);
  AuthorURL = std::move(other.AuthorURL);
  // The objects point at the list itself, so the two lists change places.
  std::swap(bitmaps_, other.bitmaps_);
  objects_ = std::move(other.objects_);
  // Leaves other's vector empty, whatever state the move leaves it in.
  other.objects_.clear();
  AssignTables(other);
}

void TSeSkinSource::AssignSharingBitmaps(const TSeSkinSource& source) {
  if (&source == this) return;
  Clear();
  // Both sources now hold the list, so SharesBitmaps is true in each until one of them calls
  // OwnBitmaps.
  bitmaps_ = source.bitmaps_;
  // A copy's links are the original's: the same bitmaps, their flags
  // computed already.
  CopyAllButBitmaps(source, false);
}

void TSeSkinSource::ResolveAll() {
  for (const auto& object : objects_) object->AfterLoad();
}

void TSeSkinSource::ReplaceBitmap(const TteBitmap* old, std::unique_ptr<TteBitmap> replacement) {
  if (old == nullptr || !replacement) return;
  const int index = bitmaps_->IndexOf(old);
  if (index < 0) return;
  // The index is looked up in the shared list before the copy is made; because the copy keeps the
  // same order, it is still valid afterwards.
  OwnBitmaps();  // a shared list: the same place in this source's own copy
  replacement->Name = bitmaps_->GetImage(index)->Name;
  // The old bitmap lives until every link has moved to its replacement.
  const std::unique_ptr<TteBitmap> retired = bitmaps_->Replace(index, std::move(replacement));
  ResolveAll();
}

void TSeSkinSource::CheckingObject() {
  for (const auto& object : objects_) {
    // Only the first client object of each top-level tree is unmasked.
    if (TSeSkinObject* client = object->FindObjectByKind(skClient)) client->Masked = false;
  }
}

void TSeSkinSource::ChangeSkinSourceHue(int delta) {
  // A delta of 0 changes nothing, so a shared list stays shared.
  if (delta != 0) OwnBitmaps();
  for (int i = 0; i < bitmaps_->Count(); ++i) bitmaps_->GetImage(i)->ChangeBitmapHue(delta);
  for (const auto& object : objects_) object->ChangeHue(delta);
}

void TSeSkinSource::ChangeSkinSourceBrightness(int delta) {
  if (delta != 0) OwnBitmaps();
  for (int i = 0; i < bitmaps_->Count(); ++i) bitmaps_->GetImage(i)->ChangeBitmapBrightness(delta);
  for (const auto& object : objects_) object->ChangeBrightness(delta);
}
