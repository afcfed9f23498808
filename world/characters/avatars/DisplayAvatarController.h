#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// Builds a model of a pet that is only there to be looked at.
class DisplayAvatarController : public BaseController {
 public:
  /// Yields the model, turned by `rotation` degrees.
  Promise<Weak<SceneObject>> SetAvatarData(Ref<PlxPlayerAvatar> avatar, int rotation);
};

}  // namespace pelluna
