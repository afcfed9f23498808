#pragma once

#include "engine/scene/Component.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

/// One seat of a mountable object.
class MountingPoint : public Component {
 public:
  int Ordinal() const { return identity ? identity->b.value_or(0) : 0; }

  /// The object's id and the seat's ordinal.
  Ref<PlxOIDIntPair> identity;
};

}  // namespace pelluna
