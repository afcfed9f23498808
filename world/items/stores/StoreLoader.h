#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/RootConst.h"

namespace pelluna {

struct PlxStore;

/// The entrance of a store in the world.
class StoreLoader : public BaseController {
 public:
  /// Where a pet stands while it shops.
  Vector3 RestingPosition() const { return Object()->Position(); }
  void OnClick();
  void Initialize(const Ref<PlxStore>& store, const String& shopName, const Weak<SceneObject>& icon);

  RootConst::storeLandingTag storeIdentifier = RootConst::storeLandingTag::None;
};

}  // namespace pelluna
