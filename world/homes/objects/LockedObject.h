#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"
#include "world/homes/objects/ILockedObject.h"

namespace pelluna {

/// Shows some objects while it is locked and others while it is not.
class LockedObject : public Component, public ILockedObject {
 public:
  static void Describe(Type<LockedObject>& type);

  void SetLockedStatus(bool active) override;

 private:
  List<Weak<SceneObject>> activeOnLock;
  List<Weak<SceneObject>> inactiveOnLock;
};

}  // namespace pelluna
