/*
 * Fills one game's tile in stages and tells the window about it by message. SetData loads the
 * picture first, then the settings, and only then sends the tile up to be sorted into a row. A
 * click sends the tile to the same window. Guided paths find the tile by its rule hierarchy and
 * wait until it is fully loaded before they click it.
 */
#include "minigames/frame/arcade/ArcadeListItem.h"

#include "client/session/rules/RulePropertyParser.h"
#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

PELLUNA_COMPONENT(ArcadeListItem);

void ArcadeListItem::Describe(Type<ArcadeListItem>& type) {
  using Self = ArcadeListItem;
  type.Field("picture", &Self::picture).Field("questionMark", &Self::questionMark).Field("promoSlot", &Self::promoSlot);
  type.Field("gotd", &Self::gotd).Operation("OnButtonClick", &Self::OnButtonClick);
}

// Only the asset's name is lowered, so the ending must be given in lower case: "list" finds
// "Puzzle_LIST", but "List" finds nothing.
Ref<PlxAsset> ArcadeListItem::PictureOf(const PlxBuilding& building, std::string_view ending) {
  return building.assetMap.Get(AssetKinds::kBundledPicture).Find([&](const auto& asset) {
    return Text::ToLower(asset->resName.View()).ends_with(ending);
  });
}

Promise<> ArcadeListItem::SetData(Ref<PlxBuilding> game, Weak<SceneObject> window) {
  building = game;
  parent = window;
  if (!building->assetMap.Contains(AssetKinds::kBundledPicture)) co_return;
  const Ref<PlxAsset> asset = PictureOf(*building, promoSlot ? "spotlight" : gotd ? "gotd" : "list");
  // Without a picture the tile keeps its question mark, loads no settings and is not sent to the
  // window.
  if (!asset) co_return LogMissingPicture();

  const Ref<Texture> texture = co_await DownloadManager::LoadTexture(asset);
  // The tile may have been destroyed during the download, so this is checked after each wait
  // before a member is touched.
  if (IsDestroyed()) co_return;
  picture->SetTexture(texture);
  picture->SetEnabled(true);
  questionMark->SetActive(false);

  // The group "Configuration" is passed over; the first other JSON asset holds the settings.
  const auto settings = building->assetMap.Get(AssetKinds::kJson).Find([](const auto& json) {
    return json->groupName != "Configuration";
  });
  arcadeObj = co_await DownloadManager::LoadAsset<ArcadeSceneSettings>(settings);
  if (IsDestroyed()) co_return;
  // The window counts these messages against the tiles of its catalogue, so a slot that only
  // advertises must not send one.
  if (!promoSlot) SendDataUp();
  initialized = true;
}

String ArcadeListItem::Hierarchy() const {
  return building && building->ruleProperty ? RulePropertyParser::GetHierarchy(building->ruleProperty->components)
                                            : String();
}

void ArcadeListItem::LogMissingPicture() const {
  Log::Error("Could not find image in {}", Hierarchy());
  Log::Error("*****");
  for (const auto& asset : building->assetMap.Get(AssetKinds::kBundledPicture)) Log::Error("{}", asset->resName);
  Log::Error("*****");
}

// The name must match the operation that the window registers in its Describe.
void ArcadeListItem::SendDataUp() { parent->Send("SortAndAddTile", Weak<ArcadeListItem>(this)); }

void ArcadeListItem::OnButtonClick() {
  if (parent) parent->Send("TileClicked", Weak<ArcadeListItem>(this));
}

bool ArcadeListItem::DestinationFound(const Ref<Destination>& destination) {
  // A game without a rule property has an empty hierarchy. The check keeps it from matching a
  // destination whose name is empty too.
  return destination->type == Destination::TYPE_GAME && !Hierarchy().IsEmpty() && destination->name == Hierarchy();
}

Routine ArcadeListItem::Execute(List<Ref<Destination>>, Ref<Destination>) {
  // A path can get here while the downloads still run; a click before that would hand the window a
  // tile with default settings.
  co_await Until([this] { return initialized; });
  OnButtonClick();
  Reached();
}

Routine ArcadeListItem::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError("a game's tile is no step of a tutorial");
}

}  // namespace pelluna
