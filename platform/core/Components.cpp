/*
 * Keeps the ownership tree: an owner's list and a component's back pointer change together in
 * InsertComponent and RemoveComponent. Destroying a component frees what it owns, last inserted
 * first, and then takes it out of its owner's list. Notices run down the tree from the owner whose
 * list changes.
 */
#include "Components.h"

#include "SysUtils.h"

#include <algorithm>

void TObject::Free(TObject* object) {
  if (!object) return;
  object->BeforeDestruction();
  delete object;
}

void TPersistent::Assign(const TPersistent&) {
  throw EConvertError("Zuweisung nicht möglich");
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Set here too, because a plain delete skips BeforeDestruction.
  destroying_ = true;
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction() { destroying_ = true; }

void TComponent::SetName(const AnsiString& name) { name_ = name; }

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  if (name.empty()) return nullptr;
  const AnsiString wanted = UpperCase(name);
  for (TComponent* c : components_)
    if (UpperCase(c->name_) == wanted) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Leaving the old owner first keeps a component out of two lists, which would free it twice.
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  // Sent while the component is still listed, so it gets the notice of its own removal too.
  Notification(component, opRemove);
  // The notification may have changed the list; look again.
  it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Freeing removes the component from this list through its destructor.
    TObject::Free(last);
  }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Copy: a handler may free components.
  const std::vector<TComponent*> owned = components_;
  // A copied pointer may be dead by now, so it is looked up by address before it is called.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (std::find(components_.begin(), components_.end(), *it) != components_.end())
      (*it)->Notification(component, operation);
}
