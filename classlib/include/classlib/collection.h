// Collections of persistent items with update batching and change notification.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/component.h"

namespace cl {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
  ~TCollectionItem() override;
  TCollection* Collection() const { return collection_; }
  int Index() const;
  // Moves the item to index (clamped to the list).
  virtual void SetIndex(int index);
  int ID() const { return id_; }
  virtual std::string GetDisplayName() const;
  TPersistent* GetOwner() const override;

 protected:
  // Item changed (allItems false) or the whole collection (true).
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* collection_;
  int id_ = 0;
};

class TCollection : public TPersistent {
 public:
  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;
  TCollection(TPersistent* owner, ItemFactory factory);
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int index) const;  // EListError out of range
  TCollectionItem* FindItemID(int id) const;

  virtual void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return owner_; }

 protected:
  friend class TCollectionItem;
  // Called for one changed item, or with nullptr after a change to the whole collection.
  virtual void Update(TCollectionItem* item) {}
  void Changed();
  virtual void Added(TCollectionItem* item) {}
  virtual void Deleting(TCollectionItem* item) {}

 private:
  void InsertItem(TCollectionItem* item, int index);
  void RemoveItem(TCollectionItem* item);
  void MoveItem(TCollectionItem* item, int index);
  TPersistent* owner_;
  ItemFactory factory_;
  std::vector<TCollectionItem*> items_;
  int updateCount_ = 0;
  int nextId_ = 0;
};

}  // namespace cl
