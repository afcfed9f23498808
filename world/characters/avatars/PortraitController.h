#pragma once

#include "protocol/components/BaseController.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class Label;
class PlxPlayerAvatar;

/// Shows a pet's model and name in the interface. Its canvas must be on a camera.
class PortraitController : public BaseController, public IPlayerController {
 public:
  static void Describe(Type<PortraitController>& type);

  Weak<Label> textField;
  /// Whether it always shows the current pet, and mirrors what that does.
  bool displaysOnlyCurrentAvatar = false;
  /// The model takes the smaller one.
  float scaleX = 300;
  float scaleY = 300;
  Vector3 avatarLocalPosition{100, 30, -50};
  Vector3 avatarLocalRotaton{7, 0, 0};
  Weak<SceneObject> avatarRoot;
  Weak<SceneObject> ChatBubbleTransform;

  Ref<IPlayer> GetPlayer() const override { return player; }
  virtual void Initialize(const Ref<IPlayer>& record);
  /// The player's current pet.
  void RenderPortraitAvatar();
  void RenderPortraitAvatar(const Ref<PlxPlayerAvatar>& pet);
  void UpdateName(const String& name);

 protected:
  Ref<IPlayer> player;
};

}  // namespace pelluna
