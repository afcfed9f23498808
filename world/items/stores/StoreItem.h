#pragma once

#include <optional>

#include "client/account/guidance/IDestination.h"
#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
class Image;
class Label;
class PlxAsset;
class PlxStoreItem;
class RawPicture;
class Texture;

/// The tile of one offer in a store's grid: picture, price and marks. A press selects the offer.
class StoreItem : public BaseController, public IDestination {
 public:
  static void Describe(Type<StoreItem>& type);

  /// What the tile asks for the offer before the skill adjustment: the sale price when there is one, in Diamonds less
  /// the tier's discount in percent. None for an offer that costs nothing.
  static std::optional<int64_t> PriceBeforeSkill(const PlxStoreItem& offer, int tierDiscount);
  /// What the tile shows, and so what the player pays.
  static int64_t PriceShown(const PlxStoreItem& offer, int tierDiscount);
  /// The discount of the signed-in player's tier, in percent.
  static int CurrentTierDiscount();
  /// The name of a pet rarity's mark under "UI/Skins/Rarity/"; empty for one without a mark.
  static String RarityName(int rarity);

  virtual void SetStoreItem(const Ref<PlxStoreItem>& offer, const Ref<Texture>& currencyTexture);
  const Ref<PlxStoreItem>& GetStoreItem() const { return storeItem; }
  String GetStoreItemName() const;
  bool GetActive() const;
  void SetSelected();
  bool IsRare() const { return isRare; }
  void SetLockImage(bool isLocked);
  void DisplayItemSpecificIcons();
  void DisplayRarityIcon(int rarity);
  virtual void DisplayPrice();
  virtual Promise<Ref<PlxAsset>> DisplayImage();
  virtual void DisplayText() {}
  virtual void Onclick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  void OnDestroy() override;

 protected:
  Ref<PlxStoreItem> storeItem;

 private:
  void OnLockChanged(bool isLocked) { SetLockImage(isLocked); }

  Weak<RawPicture> rarityIcon;
  Weak<RawPicture> storeExclusiveIcon;
  Weak<RawPicture> currencyIcon;
  Weak<Label> price;
  Weak<RawPicture> image;
  Weak<Button> button;
  Weak<SceneObject> saleTag;
  Weak<SceneObject> itemQuantity;
  Weak<Image> lockedImage;
  bool isRare = false;
  Ref<PlxAsset> imageAsset;
};

}  // namespace pelluna
