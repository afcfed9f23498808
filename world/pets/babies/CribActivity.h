#pragma once

#include <optional>

#include "client/shell/pets/PetAnimations.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/pets/BabyState.h"

namespace pelluna {

class Button;
class CribActivityDetail;
class CribActivityLoader;
class CribActivityQuestList;
class DressYourPetController;
class LoadControl;
class PlayerAvatarController;

/// The screen on which a baby in its crib is cared for. It opens over the crib, shows the crib's quest and holds the
/// care panel, and lets the player dress the baby while at home.
class CribActivity : public BaseController {
 public:
  using Self = CribActivity;

  static void Describe(Type<CribActivity>& type);

  void Initialize(const Weak<CribActivityLoader>& loader);
  void DressCrib();
  void CribActivity_OnInitialized(bool success);
  void Activity_onActivityStateChanged(BabyState::ActivityType activity, bool starting);
  void DressYourPetController_OnDestroy();

 private:
  Weak<PlayerAvatarController> Baby() const;
  void OnClosed();
  void OnDressPanelOpened(Weak<SceneObject> panel);
  Weak<CribActivityQuestList> QuestList() const;

  Weak<SceneObject> cribActivityRootPanel;
  Weak<SceneObject> cribActivityButtonsPanel;
  Weak<Button> dressButton;
  Weak<SceneObject> busyText;
  Weak<LoadControl> dress;
  Weak<CribActivityLoader> loader;
  Weak<DressYourPetController> dressController;
  std::optional<int> cullingMaskBeforeDressing;
  Weak<CribActivityDetail> detail;
};

}  // namespace pelluna
