#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class DisplayAvatarController;
class PlxPlayerAvatar;

/// Something that can show one pet.
class IAvatarDisplay {
 public:
  virtual ~IAvatarDisplay() = default;
  virtual void DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) = 0;
};

/// Shows a pet's model standing still on a panel, at a size that suits its life stage.
class DisplayAvatarIn3DContext : public BaseController, public IAvatarDisplay {
 public:
  static void Describe(Type<DisplayAvatarIn3DContext>& type);

  void DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) override;

 protected:
  Weak<SceneObject> petPosition;
  int rotationAngle = 0;
  Weak<DisplayAvatarController> displayAvatarController;
  Weak<SceneObject> displayAvatar;
  Vector3 adultScale{3, 3, 3};
  Vector3 kidScale{1, 1, 1};
  Vector3 babyScale{1, 1, 1};

 private:
  Vector3 ScaleFor(int lifeStage) const;
  void StopWandering();
};

}  // namespace pelluna
