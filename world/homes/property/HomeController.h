#pragma once

#include "client/shell/places/SceneController.h"
#include "protocol/model/homes/PlxPlayerHome.h"

namespace pelluna {

/// The scene controller of a home.
class HomeController : public SceneController {
 public:
  void SetPlayerHome(Ref<PlxPlayerHome> home) { playerHome = home; }
  Promise<> BuildHome();

  Ref<PlxPlayerHome> playerHome;
  Vector3 landingPosition;
  Quaternion landingRotation;
  PlxOID landingPlayerMaze;
  Ref<PlxOIDIntPair> landingParent;
  PlxOID landingObjectId;

 protected:
  void OnStart() override {}
};

}  // namespace pelluna
