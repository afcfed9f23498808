#pragma once

#include "client/shell/places/SceneController.h"
#include "protocol/model/homes/PlxPlayerHome.h"

namespace pelluna {

class HomeTheme;

/// The scene controller of a home.
class HomeController : public SceneController {
 public:
  void SetPlayerHome(Ref<PlxPlayerHome> home) { playerHome = home; }
  Promise<> BuildHome();
  Ref<PlxPlayerMaze> CurrentPlayerMaze() const { return nullptr; }
  Weak<HomeTheme> GetHomeTheme(PlxOID) const { return nullptr; }
  Promise<> SwitchActiveHomeTheme(Ref<PlxPlayerAvatar>, bool) { return Promise<>::Rejected(); }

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
