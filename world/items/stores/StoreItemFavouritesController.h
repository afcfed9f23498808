#pragma once

#include "core/math/Color.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxStoreItem;
class RawPicture;

/// What a pet on offer likes: its breeds, rarity, favourite food and favourite thing.
class StoreItemFavouritesController : public BaseController {
 public:
  static void Describe(Type<StoreItemFavouritesController>& type);

  void Initialize(const Ref<PlxStoreItem>& storeItem);
  void DisplayRarityDetails(int rarity);

 private:
  Promise<> ShowFavourites(Ref<PlxStoreItem> storeItem);

  Weak<SceneObject> numberOfbreeds;
  Weak<SceneObject> avatarRarity;
  Weak<RawPicture> favouriteFoodImage;
  Weak<RawPicture> favouriteItemImage;
  Weak<Label> favouriteFoodText;
  Weak<Label> favouriteItemText;
  Weak<Label> petTypeText;
  Color disabledColor = Color::White().WithAlpha(0);
};

}  // namespace pelluna
