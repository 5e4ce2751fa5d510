/*
 * Collections that own their items through unique_ptr and give each item a back-pointer to its
 * collection, which lets an item find its index and report changes. Add, Delete, Clear and Assign
 * each end in a call to Update, a hook that does nothing here and is left for subclasses to
 * override.
 */
#include "toolkit/core/collection.h"

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"

const TClassInfo& TCollectionItem::StaticClass() {
  static const TClassInfo info = DeclareClass<TCollectionItem, TPersistent>("TCollectionItem");
  return info;
}

int TCollectionItem::Index() const {
  // Index is a linear search over the owning collection.
  if (collection_ == nullptr) return -1;
  for (int i = 0; i < collection_->Count(); ++i) {
    if (collection_->Items(i) == this) return i;
  }
  return -1;
}

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

void TCollectionItem::Changed(bool all) {
  // Passing nullptr tells Update that every item changed.
  if (collection_ != nullptr) collection_->Update(all ? nullptr : this);
}

const TClassInfo& TCollection::StaticClass() {
  static const TClassInfo info = DeclareClass<TCollection, TPersistent>("TCollection");
  return info;
}

TCollection::TCollection(TPersistent* owner, ItemFactory makeItem)
    : owner_(owner), makeItem_(std::move(makeItem)) {}

TCollectionItem* TCollection::Add() {
  std::unique_ptr<TCollectionItem> item = makeItem_();
  // The back-pointer is set before Update, so an override already sees a complete item.
  item->collection_ = this;
  items_.push_back(std::move(item));
  Update(nullptr);
  return items_.back().get();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  }
  return items_[static_cast<size_t>(index)].get();
}

void TCollection::Delete(int index) {
  // Items throws for a bad index before erase can touch the vector.
  Items(index);  // range check
  items_.erase(items_.begin() + index);
  Update(nullptr);
}

void TCollection::Clear() {
  // Clearing an empty collection does not call Update.
  if (items_.empty()) return;
  items_.clear();
  Update(nullptr);
}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Assigning to itself would clear the very items it is about to copy.
  if (other == this) return;
  items_.clear();
  // Each Add calls Update itself; one more call for all items follows the copy.
  for (const auto& item : other->items_) Add()->Assign(*item);
  Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}
