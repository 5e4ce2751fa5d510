/*
 * Keeps each component in its owner's list and the owner pointer in the component in step. Insert
 * and Remove are the only places that change either side. Names are checked against the owner's
 * other components before they are set. Free-notification links are kept on both partners, and
 * Notification drops them on opRemove. A delete goes through the destroying operator delete:
 * BeforeDestruction first marks the component and everything it owns as being destroyed, then the
 * destructor notifies partners, frees the owned components last first, and finally leaves its
 * owner.
 */
#include "toolkit/core/component.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

namespace {

// Removes every occurrence, although the lists never hold duplicates.
void Erase(std::vector<TComponent*>& list, const TComponent* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

bool Contains(const std::vector<TComponent*>& list, const TComponent* component) {
  return std::find(list.begin(), list.end(), component) != list.end();
}

}  // namespace

const TClassInfo& TComponent::StaticClass() {
  // Publishes Tag with default 0, so a zero tag is not written to a stream.
  static const TClassInfo info = DeclareClass<TComponent, TPersistent>("TComponent", [](auto& c) {
    c.Integer("Tag", &TComponent::Tag, &TComponent::SetTag).WithDefault(0);
  });
  return info;
}

// This runs before any derived constructor, so the owner's opInsert notification reaches a
// component that is not fully built yet. Its name is still empty, so the name check always passes.
TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

void* TComponent::operator new(std::size_t size) { return ::operator new(size); }

void TComponent::operator delete(void* memory) { ::operator delete(memory); }

// BeforeDestruction is a virtual call made while the most derived object still exists.
void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  component->BeforeDestruction();
  // The most derived object's address: the one that was allocated.
  void* whole = dynamic_cast<void*>(component);
  // The virtual destructor runs the whole chain. The address had to be taken before this call,
  // because afterwards the dynamic type is gone.
  component->~TComponent();
  ::operator delete(whole);
}

void TComponent::BeforeDestruction() { Destroying(); }

// For a component that was not deleted (for example one on the stack), Destroying marks it here.
// After a delete the state is already set, so this call does nothing.
TComponent::~TComponent() {
  Destroying();
  // Partners hear of it first, while the components are still there.
  while (!freeNotifies_.empty()) {
    TComponent* partner = freeNotifies_.back();
    freeNotifies_.pop_back();
    // This is erased from the partner's list before it is notified, so the partner's
    // Notification(opRemove) finds no link left to remove.
    Erase(partner->freeNotifies_, this);
    partner->Notification(this, opRemove);
  }
  DestroyComponents();
  // Leaving last sends opRemove to the owner and its other components after this component's own
  // components are gone.
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  // The comparison is case-sensitive, so a change only in letter case still goes through
  // CheckNewName. That check ignores this component, so it passes.
  if (name == name_) return;
  if (!name.empty() && !tk::IsValidIdent(name)) {
    throw EComponentError("\"" + name + "\" is not a valid component name");
  }
  if (owner_ != nullptr) owner_->CheckNewName(name, this);
  name_ = name;
}

void TComponent::CheckNewName(std::string_view name, const TComponent* ignored) const {
  // Empty names never clash, so any number of unnamed components may share an owner.
  if (name.empty()) return;
  for (const TComponent* c : components_) {
    if (c != ignored && tk::SameText(c->name_, name)) {
      throw EComponentError("A component named " + std::string(name) + " already exists");
    }
  }
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_) {
    if (tk::SameText(c->name_, name)) return c;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr || component->owner_ == this) return;
  // The name is checked before the component leaves its old owner, so a throw leaves it where it
  // was.
  CheckNewName(component->name_, component);
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  Insert(component);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) return;
  // The notification comes before Remove, so handlers still see the component in the list with its
  // owner set.
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
  Erase(components_, component);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    // Its destructor takes it out of the list, telling the others.
    delete components_.back();
  }
}

void TComponent::SetDesigning(bool designing) {
  designing ? state_.Include(csDesigning) : state_.Exclude(csDesigning);
  for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::Destroying() {
  // The guard stops repeated work when both BeforeDestruction and the destructor call this.
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* c : components_) c->Destroying();
}

// Links both ways without duplicates, and a component is never linked to itself. Either side being
// freed therefore notifies the other.
void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (!Contains(freeNotifies_, component)) freeNotifies_.push_back(component);
  if (!Contains(component->freeNotifies_, this)) component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  Erase(freeNotifies_, component);
  Erase(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Dropping the link on opRemove means the component being freed is not called again later.
  if (operation == opRemove) RemoveFreeNotification(component);
  // By index: a handler may free components while we walk the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->Notification(component, operation);
  }
}

// Clears only csLoading. Reading and designing flags stay as they were.
void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>&, const TComponent*) const {}

void TComponent::SetLoading(bool loading) {
  loading ? state_.Include(csLoading) : state_.Exclude(csLoading);
}

void TComponent::SetReading(bool reading) {
  reading ? state_.Include(csReading) : state_.Exclude(csReading);
}
