/*
 * Works out how far a new player has come and starts the step that follows. The state is derived
 * afresh from rooms, items, quests and the current zone, with separate rules at home and away.
 * Execute then acts on the current state by loading a place or the adoption.
 */
#include "client/account/tutorial/AdoptionTutorial.h"

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/services/quests/PlayerQuestServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/loaders/AdoptionLoader.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {

PELLUNA_COMPONENT(AdoptionTutorial);

Promise<int> AdoptionTutorial::GetState() {
  // A HomeTheme in the scene is what counts as being at home.
  const auto home = FindInScene<HomeTheme>();
  return home ? GetStateAtHome(home) : GetStateAway();
}

Promise<int> AdoptionTutorial::GetStateAtHome(Weak<HomeTheme> home) {
  const Ref<HomeServices> services = home->Services();
  // The checks run from the earliest step to the latest, and the first one not yet met decides the
  // state.
  if ((co_await services->GetRooms()).IsEmpty()) co_return HasFinishedVizedurez;

  const Ref<PlxItemCategory> bedroom = DockServices::GetItemCategory(String("Bedroom"));
  const auto isForBedrooms = [&](const Ref<PlxPlayerItem>& placed) {
    return placed->item &&
           placed->item->itemCategories.Any([&](const auto& each) { return each->oid == bedroom->oid; });
  };
  // The null test must come first, because the lambda reads bedroom->oid. One placed item of the
  // bedroom category is enough.
  if (!bedroom || !services->GetItemsImmediate().Any(isForBedrooms)) co_return HasARoom;
  if (GetSession()->GetWorldName().IsEmpty()) co_return RoomIsFurnished;

  const auto dock = GetSessionContext()->GetService<DockServices>();
  // The water bottle is tested before the T-shirt, so a player holding both is still at
  // WorldNameSet.
  if (!dock->GetInventoryByItemIdImmediate(kWaterBottle).IsEmpty()) co_return WorldNameSet;
  co_return dock->GetInventoryByItemIdImmediate(kTShirt).IsEmpty() ? HasARoom : RequestCompleted;
}

Promise<int> AdoptionTutorial::GetStateAway() {
  const PlxOID game = RootConst::zap_game_OID;
  const auto plays = co_await New<PlayerQuestServices>()->GetPlayerQuestsByParent(
      game, game, PlayerQuestServices::kListUnlockedAction);
  // Without any unlocked quest of the game, only the avatar tells the first two states apart.
  if (plays.IsEmpty()) co_return GetSession()->Player()->activePlayerAvatar ? HasAvatar : InitialState;
  // With quests unlocked, the zone decides: the arcade gives HasFinishedArcade, anywhere else
  // HasFinishedVizedurez.
  co_return GetSession()->CurrentZoneTemplateId() == kArcadeZone ? HasFinishedArcade : HasFinishedVizedurez;
}

void AdoptionTutorial::Execute() {
  switch (CurrentState()) {
    case InitialState: Poke(*Object()->AddComponent<AdoptionLoader>()); break;
    case HasAvatar: ZoneLoader::LoadZone(kArcadeZone); break;
    case HasFinishedArcade: GoToVizedurez(); break;
    case HasFinishedVizedurez: HomeLoader::GoHome(); break;
    default:  // The place's own guide acts on the others.
      break;
  }
}

// Adds the loader itself instead of calling LoadZone, as it also sets where the player lands and a
// half turn about the y axis.
void AdoptionTutorial::GoToVizedurez() {
  const auto loader = BaseLoader::Add<ZoneLoader>();
  loader->targetZone = kTownZone;
  loader->landingPosition = {64.5f, 0, 42.9f};
  loader->landingRotation = Quaternion::Euler(0, 180, 0);
}

}  // namespace pelluna
