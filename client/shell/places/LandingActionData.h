#pragma once

#include "core/object/Ref.h"
#include "core/text/Enum.h"
#include "protocol/model/RootConst.h"

namespace pelluna {

class PlxPlayerAvatar;

/// Something to do in the next place once it has loaded. Give it to BaseLoader::AddLandingAction.
struct LandingActionData {
  PELLUNA_ENUM(LandingActionType, Place_Baby, Mirabel_Gem, Grow_Baby, Open_Store);

  LandingActionType actionType = LandingActionType::Place_Baby;
  /// For Open_Store.
  RootConst::storeLandingTag storeLandingTag = RootConst::storeLandingTag::None;
  /// The baby, for Place_Baby and Grow_Baby.
  Ref<PlxPlayerAvatar> playerAvatar;
};

}  // namespace pelluna
