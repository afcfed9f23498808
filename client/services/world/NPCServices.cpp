/*
 * Holds the unlocked characters of one zone and keeps them current from server pushes. Initialize
 * registers the listeners and then loads the zone named by the collection id. Later pushes either
 * change a held character in place, load the whole zone again, or take a character away after a
 * pause.
 */
#include "client/services/world/NPCServices.h"

#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/messages/world/pushes/PlxSyncNPC.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxScript.h"

namespace pelluna {
namespace {

constexpr PlxOID kRefreshEvent(4, 81, 0, 9221167);
constexpr float kSecondsToLeave = 5;

}  // namespace

Promise<> NPCServices::Initialize() {
  // The listeners come before the first load, so that a push arriving while it is under way is not
  // missed.
  Listen<PlxRefreshQuestParentNotify>(&NPCServices::OnRefreshQuestParentNotify);
  Listen<PlxUpdateNpcsNotify>(&NPCServices::OnUpdateNpcsNotify);
  Listen<PlxStopNpcNotify>(&NPCServices::OnStopNpcsNotify);
  co_await GetNpcsByZoneId(collectionId);
}

Promise<NPCServices::Records> NPCServices::GetNpcsByZoneId(PlxOID zoneId, AddContext context) {
  const Records npcs = (co_await Call<PlxGetPlayerNpcsSvc>(SignedInPlayer()->oid, zoneId))->npcs;
  // Without a list in the answer the collection stays as it was, and the caller gets null.
  // Otherwise only the collection is filtered: of five characters with two locked, three are held
  // and five are yielded.
  if (npcs) SetCollection(npcs.Where([](const auto& npc) { return !npc->locked; }), context);
  co_return npcs;
}

Promise<List<Ref<PlxStore>>> NPCServices::ListNpcStores(PlxOID zoneId, PlxOID npcId) {
  co_return (co_await Call<PlxListStoresSvc>(zoneId, npcId))->stores;
}

Promise<bool> NPCServices::GetObjectLockStatus(PlxOID objectId) {
  co_return (co_await Call<PlxGetObjectsLockInfoSvc>(objectId))->locked;
}

Promise<AwardList> NPCServices::SendClickEvent(Ref<PlxNPC> npc) {
  const AwardList awards = co_await ReportEvent(
      {.name = "Do.Click", .objectId = npc->oid, .targetId = npc->oid, .targetTemplateId = npc->oid});
  // Not awaited, so the caller can show the awards while they are still being applied.
  ProcessAwards(awards);
  co_return awards;
}

Ref<PlxNPC> NPCServices::UpdateNPC(const PlxSyncNPC& update) {
  const auto npc = GetDataObject(update.oid);
  // An update without a script, or with an empty one, leaves the current script running. The
  // character is returned all the same, since callers read null as "not held".
  if (npc && update.script && !update.script->actions.IsEmpty()) npc->SetCurrentScript(update.script);
  return npc;
}

void NPCServices::OnRefreshQuestParentNotify(Ref<PlxRefreshQuestParentNotify::PlxRequest> push) {
  if (push->templateID == kRefreshEvent) GetNpcsByZoneId(collectionId);
}

void NPCServices::OnUpdateNpcsNotify(Ref<PlxUpdateNpcsNotify::PlxRequest> push) {
  for (const auto& update : push->npcs) {
    // An unknown character means that the zone is loaded again, and the update is then applied a
    // second time. If the character is still not held, for instance because it is locked, that
    // second try does nothing. Each unknown character in a push starts its own load.
    if (!UpdateNPC(*update))
      GetNpcsByZoneId(collectionId, update->script).Done(this, [this, update] { UpdateNPC(*update); });
  }
}

Promise<> NPCServices::OnStopNpcsNotify(Ref<PlxStopNpcNotify::PlxRequest> push) {
  const auto npc = GetDataObject(push->npcID);
  if (!npc) co_return;
  npc->Stop();
  // The character stands still at once but stays in the collection for five more seconds.
  co_await Delay(kSecondsToLeave);
  RemoveDataObject(npc);
}

}  // namespace pelluna
