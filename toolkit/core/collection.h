#pragma once
// TCollection: an owned, ordered list of items of one item class, streamed
// with the collection tag (each item's published and defined properties).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  TCollectionItem() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TCollection* Collection() const { return collection_; }
  int Index() const;  // -1 outside a collection
  virtual std::string GetDisplayName() const { return ClassName(); }
  TPersistent* GetOwner() const override;

 protected:
  // Tells the collection that this item (or, with all, every item) changed.
  void Changed(bool all);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
 public:
  using ItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;

  // owner: what GetOwner reports (the component holding the collection).
  TCollection(TPersistent* owner, ItemFactory makeItem);
  template <typename Item>
  static ItemFactory ItemsOf() {
    return [] { return std::make_unique<Item>(); };
  }

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TCollectionItem* Add();
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError-like Exception for an index out of range.
  TCollectionItem* Items(int index) const;
  void Delete(int index);
  void Clear();

  TPersistent* GetOwner() const override { return owner_; }
  // From another collection: the same number of items, each Assigned.
  void Assign(const TPersistent& source) override;

  // Called when an item (nullptr: all of them) changed.
  virtual void Update(TCollectionItem* item);

 private:
  TPersistent* owner_;
  ItemFactory makeItem_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
};
