#pragma once
// The root of the class library's object model.
//
// TObject      - the common base; destroyed with Free() so that the
//                BeforeDestruction step (a form's OnDestroy) still sees the
//                whole object.
// TPersistent  - an object whose state can be copied with Assign.
// TComponent   - an object with an Owner and a Name. An owner frees what it
//                owns when it is freed itself (the last created first), and
//                tells every owned component with Notification(..., opRemove)
//                when one of them goes away.

#include "AnsiString.h"

#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Runs BeforeDestruction, then deletes the object. Null is allowed.
  static void Free(TObject* object);
  void Free() { Free(this); }

 protected:
  // Called by Free while the object is still whole.
  virtual void BeforeDestruction() {}
};

class TPersistent : public TObject {
 public:
  // Copies the state of another object of a compatible class; the base
  // refuses with EConvertError.
  virtual void Assign(const TPersistent& source);
};

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const AnsiString& Name() const { return name_; }
  virtual void SetName(const AnsiString& name);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
  // The owned component with that name (compared without case), or null.
  TComponent* FindComponent(const AnsiString& name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  // Frees every owned component, the last created first.
  void DestroyComponents();

  // Whether the component is being freed (its owner or Free has started).
  bool Destroying() const { return destroying_; }

 protected:
  // Told about components joining or leaving the owner. The base forwards
  // the notice to every owned component.
  virtual void Notification(TComponent* component, TOperation operation);
  void BeforeDestruction() override;

 private:
  TComponent* owner_ = nullptr;
  AnsiString name_;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
};
