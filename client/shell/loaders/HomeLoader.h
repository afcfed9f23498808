#pragma once

#include "client/shell/loaders/BaseLoader.h"

namespace pelluna {

class HomeController;
class PlxPlayerHome;

/// Takes the player into their own home or another player's.
class HomeLoader final : public BaseLoader {
 public:
  /// Where a visitor lands.
  static constexpr Vector3 kDefaultTile{30, 0, 10};

  /// To where the active pet was last left.
  static Weak<HomeLoader> GoHome(const Weak<SessionContext>& context = BaseController::GetSessionContext());

  void Start() override;

  /// The id of the home's owner.
  PlxOID targetHomeId;
  /// The property to land in; none is the home's default.
  PlxOID buildingId;
  /// Zero leaves it to the spawn points.
  Vector3 landingPosition;
  Quaternion landingRotation;
  /// The seat or bed to land on, if any, and its slot.
  PlxOID landingObjectId;
  int landingOrdinal = 0;

 private:
  Promise<> Travel();
  /// Takes the pet off whatever it sits on.
  Promise<> PreparePet();
  Promise<> Resolve(Ref<PlxPlayerHome> home);
  /// Marks what the loading screen waits for, and places the pets that stand nowhere.
  Promise<> OnHomeChanged(Ref<PlxPlayerHome> home);
  /// Loads the property to land in.
  Promise<> LoadTarget();
  /// Puts the pets that stand nowhere onto the grounds.
  Promise<> PlaceStrayPets();
  Promise<> AfterLoad(List<String> postLoadComponents) override;
  Weak<HomeController> CreateHomeRoot();

  Ref<PlxPlayerHome> targetPlayerHome;
};

}  // namespace pelluna
