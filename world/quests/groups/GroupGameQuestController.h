#pragma once

#include "client/session/settings/quests/GroupGameSettings.h"
#include "world/quests/groups/LFGGameQuestController.h"

namespace pelluna {

/// A game that the players of a zone play together, with pets and things that they share through its instance.
class GroupGameQuestController : public LFGGameQuestController {
 public:
  using SharedObjects = PlayerQuestServices::SharedObjects;

  /// None when the quest has no settings of that class.
  Ref<GroupGameSettings> GetSettings() const { return settings.As<GroupGameSettings>(); }
  Promise<SharedObjects> GetSyncedAvatars(const SharedObjects& templates);
  Promise<> AddSyncedAvatar(Ref<PlxPlayerAvatar> pet, String attribute);
  Promise<> RemoveSyncedAvatar(Ref<PlxPlayerAvatar> pet, String attribute);

  void Start() override;

  // Only for what the other players share.
  Event<Ref<PlxSynchronizableObject>> OnAddSyncedItem;
  Event<Ref<PlxSynchronizableObject>> OnRemoveSyncedItem;

 protected:
  Promise<> LoadSettings() override;
  void AddSubscriptions() override;
  void RemoveSubscriptions() override;

 private:
  Ref<PlxSynchronizableObject> AsShared(const PlxPlayerAvatar& pet, const String& attribute) const;
  bool IsFromAnother(PlxOID instance, PlxOID player) const;
  void OnAddObject(Ref<PlxClientNotify> push);
  void OnRemoveObject(Ref<PlxClientNotify> push);
  void OnSomebodyLeft(PlxOID player);
  void ShowAwards(AwardList granted);
  void ShowLeaderboard();
};

}  // namespace pelluna
