#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

/// A bred baby shown together with its parents.
class PlxAvatarShowcase : public PlxTransportObject {
 public:
  Ref<PlxPlayerAvatar> baby;
  Ref<PlxPlayerAvatar> primaryParent;
  Ref<PlxPlayerAvatar> secondaryParent;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
