#pragma once

#include "client/shell/dialogs/LoadControl.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class DressYourPetController;
class PlxPlayerAvatar;
class PlxReserveState;

/// The HUD's button that opens the dressing panel. It hides while the pet lies in bed.
class DressYourPet : public LoadControl {
 public:
  static void Describe(Type<DressYourPet>& type);
  static bool DoesCurrentAvatarSitOnABed(PlxOID buildingId, PlxOID itemId);

  using LoadControl::OnClick;
  void OnClick() override;

  void OnCreate() override;
  void Start() override;

 private:
  void OnPanelOpened(Weak<SceneObject> panel);
  void OnPanelClosed();
  void FollowPet(const Ref<PlxPlayerAvatar>& pet);
  void OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  void ShowUnlessInBed();
  /// Leaves the button as the HUD has it, unless the pet lies in bed.
  void HideIfInBed();
  void OnReservation(Ref<PlxClientNotify> push);
  Promise<> FollowReservation(Ref<PlxReserveState> state);

  Ref<PlxPlayerAvatar> currentPlayerAvatar;
  Weak<DressYourPetController> dressController;
};

}  // namespace pelluna
