#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// The base of the panels beside the pet's portrait that show a pet's or a baby's request, or propose another pet.
class AvatarRequestDetails : public BaseController, public IQuestView {
 public:
  PELLUNA_ENUM(UIStatus, NotActive, ButtonActive, BubbleActive);
  /// The channel on which the pet request panel says how it is shown.
  static constexpr const char* kUIChangedChannel = "OnPetRequestUIChanged";

  static void Describe(Type<AvatarRequestDetails>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override {}
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  /// Shows the portrait of another pet, or with none hides it.
  virtual void SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar);

  const Ref<PlxPlayerAvatar>& AlternativeAvatar() const { return alternativeAvatar; }

 protected:
  Weak<SceneObject> portraitPanel;
  Weak<SceneObject> newPetPortrait;
  Ref<PlxPlayerAvatar> alternativeAvatar;
};

}  // namespace pelluna
