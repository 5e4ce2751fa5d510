#pragma once
// TComponent: a named persistent object that belongs to an owner. The owner
// frees the components it owns; when a component comes or goes, the owner's
// components and its free-notification subscribers hear of it.
//
// Components are made with new and handed to their owner:
//   auto* label = new TLabel(form);   // the form frees it
// A component without owner belongs to whoever made it (a std::unique_ptr).
//
// Every delete of a component (by its owner, a std::unique_ptr or by hand)
// first calls BeforeDestruction while the whole object still exists, then
// runs the destructors: work that must see the most derived class (a window
// whose handlers belong to it) is done there. A component that lives on the
// stack or inside another object skips that step.
#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/set.h"

enum TOperation { opInsert, opRemove };

// csDesigning: the component is edited in a designer, not run; what it
// would do to windows and the program is left undone.
enum TComponentStateFlag { csLoading, csReading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  static void operator delete(TComponent* component, std::destroying_delete_t);
  // The usual pair, for a new whose constructor throws (nothing to destroy
  // yet). Out of line, so that the compiler pairs our new with our delete.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);

  // Runs at the start of a delete, before any destructor. Overrides call the
  // base first: it marks the component and its components as being
  // destroyed.
  virtual void BeforeDestruction();

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }

  const std::string& Name() const { return name_; }
  // A valid identifier or empty, unique (regardless of case) among the
  // owner's components; throws EComponentError otherwise.
  virtual void SetName(const std::string& name);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // The owned components, in the order they were inserted.
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Position in the owner's list, or -1 without owner.
  int ComponentIndex() const;
  // An owned component by name, regardless of letter case; nullptr if none.
  TComponent* FindComponent(std::string_view name) const;

  TComponentState ComponentState() const { return state_; }

  // Takes over ownership of component (from its previous owner, if any).
  void InsertComponent(TComponent* component);
  // Gives up ownership without freeing; the caller now owns it.
  void RemoveComponent(TComponent* component);
  // Frees every owned component, the last first. Derived destructors may call
  // it early so that their components go while the derived part still exists.
  void DestroyComponents();

  // Asks to hear (through Notification) when component is freed; mutual.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // A component was inserted into or is being removed from the owner, or a
  // free-notification partner is being freed. Overrides call the base, which
  // passes the news on to the owned components.
  virtual void Notification(TComponent* component, TOperation operation);

  // Called once the whole form is read and every reference is resolved.
  // Overrides call the base first (it ends the loading state).
  virtual void Loaded();

  // The component that encloses this one in a stream (a control's parent).
  virtual void SetParentComponent(TComponent* parent);
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  // The components written inside this one's record; root is the component
  // being written. The base writes none; forms list their components.
  virtual void GetChildren(const std::function<void(TComponent*)>& proc,
                           const TComponent* root) const;

  // For readers of the component format.
  void SetLoading(bool loading);
  void SetReading(bool reading);
  // A designer marks what it edits, the owned components with it.
  void SetDesigning(bool designing);

 protected:
  // Marks this component and its components as being destroyed.
  void Destroying();

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void CheckNewName(std::string_view name, const TComponent* ignored) const;

  TComponent* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  TComponentState state_;
};
