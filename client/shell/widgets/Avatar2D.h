#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class PlxPlayerAvatar;
class Sprite;

/// A pet's tile in a list from which the active pet is chosen.
class Avatar2D : public Component {
 public:
  static void Describe(Type<Avatar2D>& type);

  void LoadAvatar(const Ref<PlxPlayerAvatar>& pet);
  /// Sends "ActivePetChosen" upward.
  void ReportClick();

  /// Blank, for the pet's picture to be drawn into.
  Ref<Sprite> avatarSprite;

 private:
  Weak<SceneObject> text;
  Ref<PlxPlayerAvatar> playerAvatar;
};

}  // namespace pelluna
