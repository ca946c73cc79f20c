#include "classlib/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace cl {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

thread_local TFormLoader* g_loader = nullptr;

}  // namespace

std::string TPersistent::ClassName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : raw;
  std::free(d);
  size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  std::string from = source ? source->ClassName() : "nil";
  throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
  if (g_loader) TFormLoader::Register(this);
}

TComponent::~TComponent() {
  if (!beforeDestructionDone_) BeforeDestruction();
  TFormLoader::Unregister(this);
  // Weak references held by others, and ours on them.
  while (!freeNotifies_.empty()) {
    TComponent* c = freeNotifies_.back();
    freeNotifies_.pop_back();
    c->RemoveNotification(this);
    c->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free() {
  if (!beforeDestructionDone_) BeforeDestruction();
  delete this;
}

void TComponent::BeforeDestruction() {
  beforeDestructionDone_ = true;
  Destroying();
}

void TComponent::Destroying() {
  if (state_ & csDestroying) return;
  state_ |= csDestroying;
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (owner_ && !name.empty()) {
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this) throw EComponentError("A component named " + name + " already exists");
  }
  name_ = name;
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& v = owner_->components_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_) {
    if (SameText(c->name_, name)) return c;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_) component->owner_->RemoveComponent(component);
  component->owner_ = this;
  components_.push_back(component);
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  Notification(component, TOperation::opRemove);
  components_.erase(std::find(components_.begin(), components_.end(), component));
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->owner_ = nullptr;
    Notification(c, TOperation::opRemove);
    c->Free();
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    component->FreeNotification(this);
  }
  state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  RemoveNotification(component);
  component->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* component) {
  auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
  if (it != freeNotifies_.end()) freeNotifies_.erase(it);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove) RemoveNotification(component);
  // Owned components hear of every insertion and removal.
  for (size_t i = components_.size(); i-- > 0;) {
    if (i < components_.size() && components_[i] != component) components_[i]->Notification(component, operation);
  }
}

void TComponent::Loaded() { state_ &= ~csLoading; }

TFormLoader::TFormLoader(TComponent* root) : outer_(g_loader) {
  g_loader = this;
  if (root) Register(root);
}

TFormLoader::~TFormLoader() {
  if (!finished_) {
    for (TComponent* c : loaded_) {
      if (c) c->state_ &= ~csLoading;
    }
  }
  if (g_loader == this) g_loader = outer_;
}

void TFormLoader::Finish() {
  if (finished_) return;
  finished_ = true;
  if (outer_) {
    // Nested: the outer loader calls Loaded with its own components.
    for (TComponent* c : loaded_) {
      if (c) outer_->loaded_.push_back(c);
    }
    loaded_.clear();
    g_loader = outer_;
    return;
  }
  // Components made or freed by Loaded: new ones are not loading, freed ones are skipped.
  finishing_ = true;
  for (size_t i = 0; i < loaded_.size(); ++i) {
    if (TComponent* c = loaded_[i]) c->Loaded();
  }
  g_loader = outer_;
}

void TFormLoader::Register(TComponent* c) {
  TFormLoader* l = g_loader;
  if (!l || l->finishing_) return;
  for (TFormLoader* o = l; o; o = o->outer_) {
    if (std::find(o->loaded_.begin(), o->loaded_.end(), c) != o->loaded_.end()) return;
  }
  c->state_ |= csLoading;
  l->loaded_.push_back(c);
}

void TFormLoader::Unregister(TComponent* c) {
  for (TFormLoader* l = g_loader; l; l = l->outer_) {
    std::replace(l->loaded_.begin(), l->loaded_.end(), c, static_cast<TComponent*>(nullptr));
  }
}

}  // namespace cl
