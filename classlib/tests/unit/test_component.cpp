#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/collection.h"
#include "classlib/component.h"

using namespace cl;

namespace {

std::vector<std::string> g_log;

class Probe : public TComponent {
 public:
  Probe(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
  ~Probe() override { g_log.push_back("~" + Name()); }
  void Loaded() override {
    TComponent::Loaded();
    g_log.push_back("Loaded " + Name());
  }
  TComponent* ref = nullptr;
  void Link(TComponent* c) {
    ref = c;
    c->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == TOperation::opRemove && c == ref) {
      ref = nullptr;
      g_log.push_back(Name() + " lost " + c->Name());
    }
  }
};

}  // namespace

TEST(Component, OwnedComponentsAreFreedWithTheOwnerLastFirst) {
  g_log.clear();
  auto* root = new Probe(nullptr, "root");
  new Probe(root, "a");
  auto* b = new Probe(root, "b");
  new Probe(b, "b1");
  EXPECT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->FindComponent("B"), b);
  EXPECT_EQ(root->FindComponent("b1"), nullptr);  // only direct components
  root->Free();
  EXPECT_EQ(g_log, (std::vector<std::string>{"~root", "~b", "~b1", "~a"}));
}

TEST(Component, FreeingAComponentDirectlyRemovesItFromItsOwner) {
  auto* root = new Probe(nullptr, "root");
  auto* a = new Probe(root, "a");
  a->Free();
  EXPECT_EQ(root->ComponentCount(), 0);
  root->Free();
}

TEST(Component, DuplicateNamesAmongSiblingsAreRefused) {
  auto* root = new Probe(nullptr, "root");
  new Probe(root, "Button1");
  EXPECT_THROW(new Probe(root, "button1"), EComponentError);
  EXPECT_EQ(root->ComponentCount(), 1);  // the refused one left its owner as it unwound
  root->Free();
}

TEST(Component, FreeNotificationClearsWeakReferencesAcrossOwners) {
  g_log.clear();
  auto* left = new Probe(nullptr, "left");
  auto* right = new Probe(nullptr, "right");
  auto* image = new Probe(right, "image");
  left->Link(image);
  image->Free();
  EXPECT_EQ(left->ref, nullptr);
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "left lost image"), g_log.end());
  // The watcher dying first must not leave a dangling entry in the watched one.
  auto* other = new Probe(right, "other");
  left->Link(other);
  left->Free();
  other->Free();
  right->Free();
}

TEST(Component, DestroyingStateIsSetOnTheTreeBeforeDestructors) {
  struct Watch : TComponent {
    using TComponent::TComponent;
    bool* sawOwnerDestroying;
    ~Watch() override { *sawOwnerDestroying = Owner() == nullptr || Owner()->IsDestroying(); }
  };
  bool saw = false;
  auto* root = new Probe(nullptr, "root");
  auto* w = new Watch(root);
  w->sawOwnerDestroying = &saw;
  root->Free();
  EXPECT_TRUE(saw);
}

TEST(Component, LoaderCallsLoadedOnceInCreationOrderAfterEverythingExists) {
  g_log.clear();
  Probe* root;
  {
    root = new Probe(nullptr, "form");
    TFormLoader loader(root);
    auto* panel = new Probe(root, "panel");
    EXPECT_TRUE(panel->IsLoading());
    {
      TFormLoader inner(panel);  // a nested frame joins the outer load
      new Probe(panel, "label");
      inner.Finish();
    }
    new Probe(root, "button");
    EXPECT_TRUE(g_log.empty());
    loader.Finish();
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"Loaded form", "Loaded panel", "Loaded label", "Loaded button"}));
  EXPECT_FALSE(root->IsLoading());
  auto* later = new Probe(root, "later");
  EXPECT_FALSE(later->IsLoading());
  root->Free();
}

TEST(Component, ComponentFreedWhileLoadingIsSkipped) {
  g_log.clear();
  auto* root = new Probe(nullptr, "form");
  TFormLoader loader(root);
  auto* gone = new Probe(root, "gone");
  gone->Free();
  new Probe(root, "kept");
  loader.Finish();
  EXPECT_EQ(g_log, (std::vector<std::string>{"~gone", "Loaded form", "Loaded kept"}));
  root->Free();
}

namespace {

struct Item : TCollectionItem {
  using TCollectionItem::TCollectionItem;
  int value = 0;
  void SetValue(int v) {
    value = v;
    Changed(false);
  }
  void Assign(const TPersistent* s) override {
    if (auto* o = dynamic_cast<const Item*>(s)) {
      value = o->value;
      return;
    }
    TCollectionItem::Assign(s);
  }
};

struct ItemList : TCollection {
  ItemList() : TCollection(nullptr, [](TCollection* c) { return new Item(c); }) {}
  std::vector<int> updates;  // -1: all
  void Update(TCollectionItem* item) override { updates.push_back(item ? item->Index() : -1); }
  Item* At(int i) { return static_cast<Item*>(Items(i)); }
};

}  // namespace

TEST(Collection, ChangesAreReportedPerItemOrBatchedOnce) {
  ItemList c;
  c.Add();
  c.Add();
  EXPECT_EQ(c.updates, (std::vector<int>{-1, -1}));
  c.updates.clear();
  c.At(1)->SetValue(5);
  EXPECT_EQ(c.updates, (std::vector<int>{1}));
  c.updates.clear();
  c.BeginUpdate();
  c.Add();
  c.At(0)->SetValue(2);
  c.Delete(1);
  c.EndUpdate();
  EXPECT_EQ(c.updates, (std::vector<int>{-1}));
  EXPECT_EQ(c.Count(), 2);
}

TEST(Collection, IndexSetterMovesAndAssignCopies) {
  ItemList c;
  for (int i = 0; i < 3; ++i) static_cast<Item*>(c.Add())->value = i;
  c.At(0)->SetIndex(2);
  EXPECT_EQ(c.At(0)->value, 1);
  EXPECT_EQ(c.At(1)->value, 2);
  EXPECT_EQ(c.At(2)->value, 0);
  ItemList d;
  d.Add();
  d.updates.clear();
  d.Assign(&c);
  ASSERT_EQ(d.Count(), 3);
  EXPECT_EQ(d.At(2)->value, 0);
  EXPECT_EQ(d.updates, (std::vector<int>{-1}));
  EXPECT_THROW(c.Items(3), EListError);
  EXPECT_THROW(c.Items(-1), EListError);
}

TEST(Persistent, AssignBetweenUnrelatedTypesIsAConvertError) {
  ItemList c;
  TComponent comp(nullptr);
  try {
    comp.Assign(&c);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a ItemList to a TComponent");
  }
}
