/*
 * Fills a store tile from an offer and sends clicks on it up the scene. SetStoreItem is the entry
 * point: it subscribes to the offer's lock changes, then sets lock, picture, price and icons from
 * the storeItem field, which the Display methods expect to be set. Prices take two steps, sale and
 * tier discount in PriceBeforeSkill and the skill factor in PriceShown. OnDestroy undoes the
 * subscription and releases the picture.
 */
#include "world/items/stores/StoreItem.h"

#include <cmath>

#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/data/Json.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreItemBundle.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/stores/StoreController.h"
#include "world/items/stores/StoreItemBuyController.h"

namespace pelluna {
namespace {

bool HasGroup(const PlxAssetContainer& container, const char* kind) { return !container.assetMap.Get(kind).IsEmpty(); }

}  // namespace

PELLUNA_COMPONENT(StoreItem);

// An empty name means that the rarity has no icon; DisplayRarityIcon then leaves the picture
// alone.
String StoreItem::RarityName(int rarity) {
  switch (rarity) {
    case PlxAvatar::RARITY_UNCOMMON: return "rarityUncommon";
    case PlxAvatar::RARITY_RARE: return "rarityRare";
    case PlxAvatar::RARITY_RARE_PLUSH: return "rarityRarePlush";
    case PlxAvatar::RARITY_SUPER_RARE: return "raritySuperRare";
    case PlxAvatar::RARITY_ULTRA_RARE: return "rarityUltraRare";
    case PlxAvatar::RARITY_ULTRA_RARE_PLUSH: return "rarityLEPlush";
    default: return {};
  }
}

void StoreItem::Describe(Type<StoreItem>& type) {
  using Self = StoreItem;
  type.Field("rarityIcon", &Self::rarityIcon)
      .Field("storeExclusiveIcon", &Self::storeExclusiveIcon)
      .Field("currencyIcon", &Self::currencyIcon);
  type.Field("price", &Self::price).Field("image", &Self::image).Field("button", &Self::button);
  type.Field("saleTag", &Self::saleTag)
      .Field("itemQuantity", &Self::itemQuantity)
      .Field("lockedImage", &Self::lockedImage);
  type.Operation("Onclick", &Self::Onclick);
}

// Returns nothing for an amount below 1, so callers can tell an unpriced offer from a number. The
// tier discount is a percentage and applies to diamond offers alone.
std::optional<int64_t> StoreItem::PriceBeforeSkill(const PlxStoreItem& offer, int tierDiscount) {
  // A sale price of 0 counts as no sale, and the regular price is used.
  const bool isOnSale = offer.salePrice && *offer.salePrice > 0;
  int64_t amount = isOnSale ? *offer.salePrice : offer.price;
  if (amount < 1) return std::nullopt;
  if (offer.currencyID == StoreItemBuyController::diamondId()) {
    // In single precision, halves to the even neighbour.
    const float discounted = static_cast<float>(amount) * (1.0f - static_cast<float>(tierDiscount) / 100.0f);
    // With a 25 percent discount, 6 becomes 4.5 and rounds to 4, while 10 becomes 7.5 and rounds
    // to 8.
    amount = static_cast<int32_t>(std::nearbyint(discounted));
  }
  return amount;
}

int64_t StoreItem::PriceShown(const PlxStoreItem& offer, int tierDiscount) {
  const auto amount = PriceBeforeSkill(offer, tierDiscount);
  // The cast drops the fraction: an amount of 7 with an adjustment of 0.5 gives 3.5 and shows 3.
  // An offer without a price gives 0.
  return amount ? static_cast<int64_t>(offer.skillPriceAdjustment * static_cast<double>(*amount)) : 0;
}

int StoreItem::CurrentTierDiscount() {
  const auto session = GetSession();
  const auto tier = session ? session->GetCurrentTier() : nullptr;
  return tier ? tier->purchaseDiscount : 0;
}

void StoreItem::SetStoreItem(const Ref<PlxStoreItem>& offer, const Ref<Texture>& currencyTexture) {
  // A tile can be given another offer; without this it would still react to the locks of the
  // former one.
  if (storeItem) storeItem->OnLockChanged.Remove(this, &StoreItem::OnLockChanged);
  storeItem = offer;
  storeItem->OnLockChanged.Add(this, &StoreItem::OnLockChanged);
  if (currencyIcon) currencyIcon->SetTexture(currencyTexture);
  SetLockImage(storeItem->locked);
  // The load may end later; the asset is remembered so that OnDestroy can release it.
  DisplayImage().Done(this, [this](const Ref<PlxAsset>& used) { imageAsset = used; });
  DisplayPrice();
  DisplayText();
  DisplayItemSpecificIcons();
}

// The name by which a guided path finds the tile. An item comes before an avatar, and a bundle
// goes by its oid as text; an offer with none of these has an empty name.
String StoreItem::GetStoreItemName() const {
  if (!storeItem) return {};
  if (storeItem->item) return storeItem->item->name;
  if (storeItem->avatar) return storeItem->avatar->name;
  if (storeItem->bundle) return String(storeItem->bundle->oid.ToString());
  return {};
}

bool StoreItem::GetActive() const { return button && button->IsInteractable(); }

void StoreItem::SetSelected() {
  if (button) button->TakeFocus();
}

void StoreItem::SetLockImage(bool isLocked) {
  if (lockedImage) lockedImage->SetEnabled(isLocked);
}

void StoreItem::DisplayPrice() {
  if (!price) return;
  const bool isOnSale = storeItem->salePrice && *storeItem->salePrice > 0;
  if (saleTag) saleTag->SetActive(isOnSale);
  const auto amount = PriceBeforeSkill(*storeItem, CurrentTierDiscount());
  if (!amount) return;
  price->SetText(std::to_string(PriceShown(*storeItem, CurrentTierDiscount())));
  // This is the amount before the skill factor, so it can differ from the label: 100 with a factor
  // of 0.5 shows 50 and requests 100.
  storeItem->requestedPrice = *amount;
}

Promise<Ref<PlxAsset>> StoreItem::DisplayImage() {
  Ref<PlxAssetContainer> source;
  if (storeItem->item) {
    if (itemQuantity) {
      itemQuantity->SetActive(storeItem->item->quantity > 1);
      if (const auto label = itemQuantity->FindInChildren<Label>(Inactive::Include);
          label && storeItem->item->quantity > 1)
        label->SetText(std::to_string(storeItem->item->quantity));
    }
    source = storeItem->item;
  } else if (storeItem->avatar) {
    int rarity = storeItem->avatar->rarity;
    if (!storeItem->param.IsEmpty()) {
      try {
        // A rarity in the offer's param takes precedence over the avatar's. Text that cannot be
        // parsed is logged, and the avatar's rarity stays.
        rarity = Json::Parse(storeItem->param.View())["rarity"].AsInt(rarity);
      } catch (const std::exception&) {
        Log::Error("Failed parsing JSON for: {}", storeItem->oid.ToString());
      }
    }
    DisplayRarityIcon(rarity);
    // An offer with a bundled picture or a PNG of its own shows that instead of the avatar's.
    const bool hasOwnPicture =
        HasGroup(*storeItem, AssetKinds::kBundledPicture) || HasGroup(*storeItem, AssetKinds::kPng);
    source = hasOwnPicture ? Ref<PlxAssetContainer>(storeItem) : Ref<PlxAssetContainer>(storeItem->avatar);
  } else if (storeItem->homeTheme) {
    source = storeItem->homeTheme;
  } else if (storeItem->currency) {
    source = storeItem->currency;
  } else if (storeItem->bundle) {
    source = storeItem->bundle;
  } else if (storeItem->objectID.ObjectType() == PlxZqObjectTypes::DEFAULT_MAZE_ITEM) {
    source = storeItem;
  }
  if (!source) {
    Log::Error("Missing image for item {}", storeItem->oid.ToString());
    co_return nullptr;
  }
  co_return co_await DownloadManager::LoadDefaultRawImage(source, image);
}

void StoreItem::DisplayRarityIcon(int rarity) {
  const String name = RarityName(rarity);
  if (name.IsEmpty() || !rarityIcon) return;
  rarityIcon->Object()->SetActive(true);
  rarityIcon->SetTexture(Resources::Load<Texture>("UI/Skins/Rarity/" + std::string(name.View())));
}

void StoreItem::DisplayItemSpecificIcons() {
  const auto store = FindInParents<StoreController>(Inactive::Include);
  if (!store || !store->GetStore()) return;
  // A mark is switched on once the store is known to have an icon for it; otherwise it stays as it
  // is.
  const auto show = [&](const Weak<RawPicture>& mark, const char* iconName) {
    if (!mark) return;
    const auto icon = store->GetIcon(iconName);
    if (!icon) return;
    mark->Object()->SetActive(true);
    DownloadManager::LoadRawImage(icon, mark);
  };
  if (storeItem->dynamicTags.Contains(PlxStoreItem::RARE)) {
    isRare = true;
    // Uses the same rarityIcon as DisplayRarityIcon, so the store's icon can take the place of the
    // avatar's rarity picture.
    show(rarityIcon, "RareIcon");
  }
  if (storeItem->dynamicTags.Contains(PlxStoreItem::SHOP_EXCLUSIVE)) show(storeExclusiveIcon, "ShopExclusive");
}

void StoreItem::Onclick() {
  if (Object()) Object()->SendUp("SetCurrentStoreItem", storeItem);
}

bool StoreItem::DestinationFound(const Ref<Destination>& destination) {
  return destination->type == "StoreItem" && destination->name == GetStoreItemName();
}

Routine StoreItem::Execute(List<Ref<Destination>>, Ref<Destination>) {
  Onclick();
  Reached(true);
  co_return;
}

Routine StoreItem::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  Onclick();
  co_return;
}

void StoreItem::OnDestroy() {
  if (storeItem) storeItem->OnLockChanged.Remove(this, &StoreItem::OnLockChanged);
  // The picture lets go of the texture before its asset is released, so that it does not go on
  // showing a released one.
  if (image) image->SetTexture(nullptr);
  if (imageAsset) DownloadManager::ReleaseResource(imageAsset->cdnId);
  BaseController::OnDestroy();
}

}  // namespace pelluna
