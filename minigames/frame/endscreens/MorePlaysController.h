#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/RootConst.h"

namespace pelluna {

class SinglePlayerEndScreen;

/// The ways to more plays: another pet, or tokens.
class MorePlaysController : public BaseController {
 public:
  static void Describe(Type<MorePlaysController>& type);
  void OnEnable() override;

  void AdoptionButton();
  void BuyGameTokenButton();
  void CloseButton() { Object()->SetActive(false); }

 private:
  Promise<> OfferAdoption();
  /// False, and does nothing, when the player is in that zone already.
  static bool OpenStore(PlxOID zoneId, RootConst::storeLandingTag tag);

  // All three are optional.
  Weak<SceneObject> adoptionButton;
  Weak<SceneObject> adoptionText;
  Weak<SinglePlayerEndScreen> endScreen;
};

}  // namespace pelluna
