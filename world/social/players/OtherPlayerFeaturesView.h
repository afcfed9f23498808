#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class MouseDragToRotate;
class PlxAssetContainer;
class PlxAvatar;
class PlxAvatarAccent;
class PlxPlayerAvatar;
class PodiumController;
class RawPicture;
class RenderTarget;

/// A closer look at another player's pet: the pet on a podium of its own, which the player turns by dragging the
/// picture, with its looks, its generation, its name and its rarity.
class OtherPlayerFeaturesView : public Component {
 public:
  static constexpr const char* kPodium = "UI/Controls/InWorldPetPodium";
  using Accents = List<Ref<PlxAvatarAccent>>;

  static void Describe(Type<OtherPlayerFeaturesView>& type);

  void OnCreate() override;
  void OnDestroy() override;

  void ShowAccents(const Ref<PlxPlayerAvatar>& playerAvatar);
  /// The species in its grown form, dressed in the accents, onto the podium.
  Promise<> DisplayAvatar(Ref<PlxAvatar> avatar, Accents accents);
  /// The species' model of that group, or its first; an empty object when it has none.
  Promise<Weak<SceneObject>> Render3DObject(Ref<PlxAssetContainer> assetMap, String assetGroupName, Accents accents);

  const Weak<PodiumController>& Podium() const { return podiumController; }
  const Ref<RenderTarget>& RenderTexture() const { return renderTexture; }

 private:
  Weak<RawPicture> PetRenderLocation;
  Weak<Label> petName;
  Weak<RawPicture> rarityIcon;
  Weak<SceneObject> podium;
  Weak<PodiumController> podiumController;
  Vector3 podiumPos{1000, 1000, 1000};
  Ref<RenderTarget> renderTexture;
  Weak<MouseDragToRotate> rotator;
};

}  // namespace pelluna
