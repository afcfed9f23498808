#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class RawPicture;

/// A pet's rarity as a badge: one object a rarity and its icon.
class RarityBadge : public Component {
 public:
  static void Describe(Type<RarityBadge>& type);
  /// The icon of a rarity; the bare folder, which names no picture, for one without a badge.
  static String IconPath(int rarity);

  void SetRarity(int rarity);

 private:
  Weak<RawPicture> rarityIcon;
  Weak<SceneObject> common;
  Weak<SceneObject> uncommon;
  Weak<SceneObject> rare;
  Weak<SceneObject> superrare;
  Weak<SceneObject> ultrarare;
};

}  // namespace pelluna
