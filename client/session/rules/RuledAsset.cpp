/*
 * Fills a ruled asset's picture, prefab and JSON text from the asset lists of a template. The
 * setters fetch a list by its kind through AssetsOf and pass it to Take, which writes the field
 * only if the index exists, so a null template or an empty list leaves the old value. For a
 * statistic, the picture and, if need be, the text come from the currency that PicturedBy finds
 * through the session.
 */
#include "client/session/rules/RuledAsset.h"

#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

List<Ref<PlxAsset>> AssetsOf(const Ref<PlxAssetContainer>& container, const char* kind) {
  return container ? container->assetMap.Get(kind) : nullptr;
}

void Take(Ref<PlxAsset>& target, const List<Ref<PlxAsset>>& assets, int index) {
  if (assets.HasIndex(index)) target = assets[index];
}

}  // namespace

Ref<PlxAssetContainer> RuledAsset::CurrencyOfStat(PlxOID statsTypeId) {
  const auto context = BaseController::GetSessionContext();
  const auto cms = context ? context->GetService<CMSServices>() : nullptr;
  // Null also when there is no session or service yet; PicturedBy then keeps the statistic itself.
  return cms ? cms->GetCurrencyOfStat(statsTypeId) : nullptr;
}

Ref<PlxAssetContainer> RuledAsset::PicturedBy(const Ref<PlxAssetContainer>& container) {
  if (!container || container->oid.ObjectType() != PlxZqObjectTypes::STATS_TYPE) return container;
  const auto currency = CurrencyOfStat(container->oid);
  return currency ? currency : container;
}

void RuledAsset::SetImage(const Ref<PlxAssetContainer>& container) {
  const auto pictured = PicturedBy(container);
  auto pictures = AssetsOf(pictured, AssetKinds::kBundledPicture);
  if (pictures.IsEmpty()) pictures = AssetsOf(pictured, AssetKinds::kPng);
  const int icon =
      pictures.FindIndex([](const auto& picture) { return picture->groupName == RootConst::icon_image_group; });
  // A negative index means that no picture is in the icon group, and the first one serves instead.
  // Take still guards against an empty list.
  Take(image, pictures, icon < 0 ? 0 : icon);
}

void RuledAsset::SetPrefab(const Ref<PlxAssetContainer>& container, int index) {
  // Does not turn to the currency, so a statistic without a prefab of its own leaves the field
  // unchanged.
  Take(prefab, AssetsOf(container, AssetKinds::kTemplate), index);
}

void RuledAsset::SetJSon(const Ref<PlxAssetContainer>& container, int index) {
  // A statistic has no name of its own to show either: a prize of coins is called what its currency is.
  auto texts = AssetsOf(container, AssetKinds::kJson);
  // The template's own texts come first; the currency is asked only when there are none.
  if (texts.IsEmpty()) texts = AssetsOf(PicturedBy(container), AssetKinds::kJson);
  Take(json, texts, index);
}

void RuledAsset::SetAssets(const Ref<PlxAssetContainer>& container) {
  SetPrefab(container);
  SetJSon(container);
  SetImage(container);
}

void RuledAsset::SetItem(const Ref<PlxItem>& itemTemplate) {
  SetAssets(itemTemplate);
  item = itemTemplate;
}

Ref<PlxAssetContainer> RuledAsset::TemplateOf(const PlxQuestAwardElement& award) {
  // The first reference that is set decides, so the order matters for an award with several. With
  // none, the setters change nothing.
  if (award.asset) return award.asset;
  if (award.playerAvatar) return award.playerAvatar->avatar;
  if (award.playerItem) return award.playerItem->item;
  if (award.playerMaze) return award.playerMaze->homeTheme;
  if (award.playerQuestObject) return award.playerQuestObject->item;
  return nullptr;
}

}  // namespace pelluna
