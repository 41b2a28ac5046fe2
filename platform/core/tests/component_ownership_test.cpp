/*
 * Exercises the ownership of components: an owner frees its children, siblings hear of a removal,
 * names are looked up, and a hook runs before destruction. The watcher type notes its own
 * destruction and the loss of its partner in one shared journal, so a test can compare the order
 * of events as a list of texts. A test that reads the journal must clear it first.
 */
#include "Components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

class TWatcher : public TComponent {
 public:
  TWatcher(TComponent* owner, std::string tag) : TComponent(owner), tag_(std::move(tag)) {}
  ~TWatcher() override { journal.push_back("free " + tag_); }
  TComponent* watched = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // The pointer is compared but not followed: when this notice arrives, the partner's own
    // destructor body has already run.
    if (operation == opRemove && component == watched) {
      journal.push_back(tag_ + " lost its partner");
      watched = nullptr;
    }
  }

 private:
  std::string tag_;
};

class TWithDestroyHandler : public TComponent {
 public:
  using TComponent::TComponent;
  int* field = nullptr;
  std::vector<int>* seen = nullptr;

 protected:
  void BeforeDestruction() override {
    TComponent::BeforeDestruction();
    seen->push_back(*field);  // the object is still whole here
  }
};

}  // namespace

TEST(ComponentOwnership, OwnerFreesWhatItOwnsLastCreatedFirst) {
  journal.clear();
  auto* owner = new TWatcher(nullptr, "form");
  new TWatcher(owner, "a");
  new TWatcher(owner, "b");
  EXPECT_EQ(owner->ComponentCount(), 2);
  TObject::Free(owner);
  // The owner's destructor body runs before its base class takes the children down, hence form
  // first, then b before a.
  EXPECT_EQ(journal, (std::vector<std::string>{"free form", "free b", "free a"}));
}

TEST(ComponentOwnership, SiblingsHearOfARemovedComponent) {
  journal.clear();
  TWatcher owner(nullptr, "form");
  auto* scheme = new TWatcher(&owner, "scheme");
  auto* panel = new TWatcher(&owner, "panel");
  panel->watched = scheme;
  delete scheme;
  EXPECT_EQ(panel->watched, nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"free scheme", "panel lost its partner"}));
}

TEST(ComponentOwnership, NamesAreFoundWithoutRegardToCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("CCPanel5");
  EXPECT_EQ(owner.FindComponent("ccpanel5"), a);
  EXPECT_EQ(owner.FindComponent("tab0"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(ComponentOwnership, FreeRunsBeforeDestructionOnTheWholeObject) {
  std::vector<int> seen;
  int value = 42;
  TComponent owner(nullptr);
  auto* c = new TWithDestroyHandler(&owner);
  // Both pointers must be set before the component is freed, because the hook follows them without
  // a check.
  c->field = &value;
  c->seen = &seen;
  owner.DestroyComponents();
  EXPECT_EQ(seen, std::vector<int>{42});
  EXPECT_EQ(owner.ComponentCount(), 0);
}
