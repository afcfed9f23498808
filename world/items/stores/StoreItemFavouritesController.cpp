/*
 * Fills the panel that describes a pet on offer and hides it for other offers. Initialize first
 * empties the favourites, then takes name, breed and rarity from the pet, lets the offer's own
 * parameters override the last two, and shows them. The favourite items arrive later through
 * ShowFavourites, which looks up their templates and sorts each into the food or the thing slot.
 */
#include "world/items/stores/StoreItemFavouritesController.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/data/Json.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/stores/StoreItem.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreItemFavouritesController);

void StoreItemFavouritesController::Describe(Type<StoreItemFavouritesController>& type) {
  using Self = StoreItemFavouritesController;
  type.Field("numberOfbreeds", &Self::numberOfbreeds).Field("avatarRarity", &Self::avatarRarity);
  type.Field("favouriteFoodImage", &Self::favouriteFoodImage).Field("favouriteItemImage", &Self::favouriteItemImage);
  type.Field("favouriteFoodText", &Self::favouriteFoodText).Field("favouriteItemText", &Self::favouriteItemText);
  type.Field("petTypeText", &Self::petTypeText).Field("disabledColor", &Self::disabledColor);
}

void StoreItemFavouritesController::Initialize(const Ref<PlxStoreItem>& storeItem) {
  // Emptied first, since the new favourites arrive later or not at all, and those of the pet
  // before would otherwise stay. The default disabledColor has zero alpha, so an empty picture is
  // invisible.
  for (const auto& picture : {favouriteFoodImage, favouriteItemImage}) {
    if (!picture) continue;
    picture->SetTexture(nullptr);
    picture->SetColor(disabledColor);
  }
  for (const auto& text : {favouriteFoodText, favouriteItemText}) {
    if (text) text->SetText("");
  }
  // The panel tells of a pet, and shows only for one: the kind, rarity and breeds of a pet chosen before stayed on
  // show under a garment or a toy.
  Object()->SetActive(storeItem && storeItem->avatar);
  if (!storeItem || !storeItem->avatar) return;
  int breeds = storeItem->avatar->breed;
  int rarity = storeItem->avatar->rarity;
  if (petTypeText) petTypeText->SetText(storeItem->avatar->name);
  // The pet's own values serve as fallbacks: with a rarity of 1 and a breed of 2, a param that
  // holds only a rarity of 3 ends as rarity 3 and breed 2.
  if (!storeItem->param.IsEmpty()) {
    try {
      const Json param = Json::Parse(storeItem->param.View());
      rarity = param["rarity"].AsInt(rarity);
      breeds = param["breed"].AsInt(breeds);
    } catch (const std::exception&) {
      // What was read before stays.
    }
  }
  DisplayRarityDetails(rarity);
  if (numberOfbreeds) {
    if (const auto label = numberOfbreeds->FindInChildren<Label>(Inactive::Include)) label->SetText(breeds);
  }
  // Not awaited, so the rest of the panel shows at once.
  if (!storeItem->favoriteItems.IsEmpty()) ShowFavourites(storeItem);
}

Promise<> StoreItemFavouritesController::ShowFavourites(Ref<PlxStoreItem> storeItem) {
  const auto templates = co_await GetSessionContext()->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs(
      storeItem->favoriteItems);
  // The panel may have been destroyed while the templates were loading.
  if (!Object()) co_return;
  for (const auto& item : templates) {
    // Whatever does not fall under the root category "Food" goes to the thing slot.
    const bool isFood = DockServices::FindRootCategory(item->itemCategories, "Food");
    const auto picture = isFood ? favouriteFoodImage : favouriteItemImage;
    if (picture) {
      picture->SetColor(Color::White());
      DownloadManager::LoadDefaultRawImage(item, picture);
    }
    DownloadManager::LoadText(item, isFood ? favouriteFoodText : favouriteItemText, nullptr, nullptr);
  }
}

void StoreItemFavouritesController::DisplayRarityDetails(int rarity) {
  if (!avatarRarity) return;
  if (const auto label = avatarRarity->FindInChildren<Label>(Inactive::Include)) {
    label->SetText(PlxAvatar::GetTextForRarity(rarity));
    label->SetColor(PlxAvatar::GetTextColorForRarity(rarity));
  }
  if (const auto picture = avatarRarity->FindInChildren<RawPicture>(Inactive::Include)) {
    // A rarity without a mark has an empty name here and takes the "rarityCommon" picture.
    const String name = StoreItem::RarityName(rarity);
    picture->SetTexture(
        Resources::Load<Texture>("UI/Skins/Rarity/" + std::string(name.IsEmpty() ? "rarityCommon" : name.View())));
  }
}

}  // namespace pelluna
