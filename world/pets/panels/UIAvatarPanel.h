#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Color.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class IPetBehaviour;
class Label;
class PlxAsset;
class PlxAvatar;
class PlxAvatarAccent;
class RawPicture;

/// The base of every panel that shows a pet's model or its rarity: cards, rows, showcases and previews.
class UIAvatarPanel : public BaseController {
 public:
  /// The behaviour of the model that DisplayAvatar showed last.
  Weak<IPetBehaviour> petController;

  /// These two know only uncommon, rare and rare plush (2 to 4); they are used for accent cards.
  static String GetRarityIconPath(int rarity);
  static Color GetTextColorForRarity(int rarity);
  /// The name of a rarity, as SetRarityDecoration writes it.
  static String GetRarityName(int16_t rarity);
  /// Each target may be none, and is then skipped.
  static void SetRarityDecoration(int16_t rarity, const Weak<RawPicture>& rarityIcon, const Weak<Label>& textField,
                                  const Weak<Label>& rarityName);

  /// Yields the species' model in the asset group (or the first model), skinned, on the interface layer, with the
  /// "UI" animations, and inactive: the caller places it. Yields none when there are no such animations, and is
  /// rejected when the panel is gone first.
  Promise<Weak<SceneObject>> DisplayAvatar(Ref<PlxAvatar> avatar, std::optional<List<Ref<PlxAvatarAccent>>> accents,
                                           String assetGroupName);
  /// A fresh inactive copy of the model, turned to face the viewer. Reads nothing of the panel.
  static Promise<Weak<SceneObject>> Render3DObject(Ref<PlxAvatar> avatar, String assetGroupName,
                                                   std::optional<List<Ref<PlxAvatarAccent>>> accents);
  /// The model among the species' assets for the group: the first of that group, else the first of all.
  static Ref<PlxAsset> ChooseModel(const PlxAvatar& avatar, const String& assetGroupName);

  static void DeleteChildren(const Weak<SceneObject>& object);

 protected:
  Routine OnSetAnimationState();
};

}  // namespace pelluna
