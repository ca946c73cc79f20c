// Component model: persistent objects with Assign, components with an owner that frees them,
// names, state flags, free notifications and the loading protocol of form data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classlib/sysutils.h"

namespace cl {

class TPersistent : public TObject {
 public:
  // Copies source into this object: source->AssignTo(this); EConvertError when neither side knows how.
  virtual void Assign(const TPersistent* source);
  virtual TPersistent* GetOwner() const { return nullptr; }
  virtual std::string ClassName() const;

 protected:
  friend class TPersistentAccess;
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

enum : unsigned {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,  // never set: there is no design time
  csInline = 32,
  csUpdating = 64,
  csFreeNotification = 128,
};
using TComponentState = unsigned;

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Runs BeforeDestruction (the most derived class is still alive), then deletes the object.
  // Owners free their components this way.
  void Free();

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Raises EComponentError when a sibling of the same owner already has the name (case-insensitive).
  virtual void SetName(const std::string& name);
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  int ComponentIndex() const;
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  TComponentState ComponentState() const { return state_; }
  bool IsLoading() const { return (state_ & csLoading) != 0; }
  bool IsDestroying() const { return (state_ & csDestroying) != 0; }
  void Destroying();

  // Weak references: component gets Notification(this, opRemove) when this one is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  intptr_t Tag = 0;

  TPersistent* GetOwner() const override { return owner_; }

  // Form data: the form's own code creates its components while it is loading, then every
  // component gets Loaded once. Called by the loader; clears csLoading.
  virtual void Loaded();

  // Streaming hooks kept for the parent/child relations components report.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}

 protected:
  virtual void Notification(TComponent* component, TOperation operation);
  virtual void BeforeDestruction();
  void SetState(unsigned bits) { state_ |= bits; }
  void ClearState(unsigned bits) { state_ &= ~bits; }

 private:
  friend class TFormLoader;
  void RemoveNotification(TComponent* component);
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  TComponentState state_ = 0;
  bool beforeDestructionDone_ = false;
};

// Holds csLoading on every component created on this thread while it lives (nested loaders join
// the outer one); at Finish, Loaded is called on each surviving component in creation order.
class TFormLoader {
 public:
  explicit TFormLoader(TComponent* root);
  ~TFormLoader();
  TFormLoader(const TFormLoader&) = delete;
  TFormLoader& operator=(const TFormLoader&) = delete;
  void Finish();
  static void Register(TComponent* c);
  static void Unregister(TComponent* c);

 private:
  std::vector<TComponent*> loaded_;
  TFormLoader* outer_;
  bool finished_ = false;
  bool finishing_ = false;
};

// Frees a component through Free(), for std::unique_ptr.
struct TComponentDeleter {
  void operator()(TComponent* c) const {
    if (c) c->Free();
  }
};

}  // namespace cl
