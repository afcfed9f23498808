#pragma once

#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

class NamePetUI;
class PlxPlayerAvatar;
class PodiumController;
class RenderTarget;

/// Asks, once a login, for the name of a pet that has none, showing the pet turning on a stage of its own.
class AvatarMissingName : public UIAvatarPanel {
 public:
  static constexpr const char* kTemplate = "UI/Controls/AdoptionCenter/AvatarMissingName";
  static constexpr const char* kPodium = "UI/Controls/InWorldPetView";
  static constexpr int kRenderSize = 512;

  static void Describe(Type<AvatarMissingName>& type);
  /// A name that the game counts as none: empty, or "default" or "breeder" in any case.
  static bool LacksName(const String& name);

  void SetData(Ref<PlxPlayerAvatar> pet);
  void OnPetNameSelected();

  const Weak<SceneObject>& Podium() const { return podium; }
  void OnDestroy() override;

 private:
  Weak<NamePetUI> namePetUI;
  Weak<RawPicture> baby_position;
  Ref<PlxPlayerAvatar> avatar;
  Weak<SceneObject> podium;
  Weak<PodiumController> podiumController;
  Vector3 podiumPos{1000, 1000, 1000};
  Ref<RenderTarget> renderTexture;
};

}  // namespace pelluna
