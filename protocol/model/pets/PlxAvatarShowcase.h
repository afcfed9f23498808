#pragma once

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

class PlxPlayerAvatar;

/// A bred baby shown together with its parents.
class PlxAvatarShowcase : public PlxTransportObject {
 public:
  Ref<PlxPlayerAvatar> baby;
  Ref<PlxPlayerAvatar> primaryParent;
  Ref<PlxPlayerAvatar> secondaryParent;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
