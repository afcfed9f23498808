#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

struct PlxRefreshQuestParentNotifyRequest;
struct PlxStopNpcNotifyRequest;
struct PlxStore;
struct PlxSyncNPC;
struct PlxUpdateNpcsNotifyRequest;

/// The characters of one place that the player has unlocked. Its collection id is the zone's template.
class NPCServices : public ServiceCollectionManager<PlxNPC> {
 public:
  /// Fills the collection, and yields the locked characters too.
  Promise<Records> GetNpcsByZoneId(PlxOID zoneId, AddContext context = {});
  Promise<List<Ref<PlxStore>>> ListNpcStores(PlxOID zoneId, PlxOID npcId);
  Promise<bool> GetObjectLockStatus(PlxOID objectId);
  /// Yields the awards without waiting for them to be applied.
  Promise<AwardList> SendClickEvent(Ref<PlxNPC> npc);

 private:
  Promise<> Initialize() override;
  /// None when the character is not held.
  Ref<PlxNPC> UpdateNPC(const PlxSyncNPC& update);

  void OnRefreshQuestParentNotify(Ref<PlxRefreshQuestParentNotifyRequest> push);
  void OnUpdateNpcsNotify(Ref<PlxUpdateNpcsNotifyRequest> push);
  Promise<> OnStopNpcsNotify(Ref<PlxStopNpcNotifyRequest> push);
};

}  // namespace pelluna
