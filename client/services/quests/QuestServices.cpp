/*
 * Fills a list of quests from one of three server queries, chosen by what the list's controller
 * asks for, and watches the held quests for the moment they unlock. Initialize binds the
 * controller and must come first, since Refresh and GetNewCollection read from it. Refresh turns
 * the outcome of GetNewCollection into a new collection. The quests a query finds go to the
 * template cache before the caller gets them.
 */
#include "client/services/quests/QuestServices.h"

#include "client/services/collection/TextId.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestAllFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestFromParentSvc.h"

namespace pelluna {

void QuestServices::Initialize(Weak<IQuestListController> controller) {
  list = controller;
  // A hierarchy takes precedence over a parent here, just as it does in GetNewCollection.
  collectionId = list->Hierarchy() ? IdOfText(list->Hierarchy()) : list->ParentId();
  ListenTo(Channel("UpdateObject"), Collection::UpdateListener(this, &QuestServices::OnUpdated));
  if (list->SkipInitialization()) {
    // The list starts out empty rather than null, and no request is made.
    SetCollection(Records::Create());
  } else {
    Refresh();
  }
}

Promise<> QuestServices::Refresh() {
  // The promise is kept, not awaited for its value, so that a rejection can be examined by its
  // code below.
  const auto query = GetNewCollection();
  if (co_await query.Succeeds()) {
    SetCollection(query.Value());
  } else if (query.GetReason().IsCode(PlxUserAC::QUESTS_LOCKED)) {
    SetCollection(Records::Create());
  } else {
    // Null tells a failed load apart from an empty list, and the caller still receives the reason.
    SetCollection(nullptr);
    throw Rejected(query.GetReason());
  }
}

Promise<QuestServices::Records> QuestServices::GetNewCollection() {
  const String hierarchy = list->Hierarchy();
  if (!hierarchy && !list->ParentId()) throw Rejected(0);
  if (list->SingletonBehavior()) {
    // With a hierarchy the parent id stays null. The discovery filter steps in when there is no
    // hierarchy, and then the parent id goes along with it.
    const auto quest =
        co_await GetQuestFromParent(hierarchy ? PlxOID() : list->ParentId(), hierarchy.Or(discoveryFilter), {}, {});
    // No quest found gives an empty list, not a list that holds one null.
    co_return quest ? Records{quest} : Records::Create();
  }
  if (hierarchy) co_return co_await GetCmsMissions({hierarchy}, false, {});
  co_return co_await GetQuestAllFromParent(list->ParentInstanceId(), list->ParentId(), {}, {},
                                           list->RetrieveUnlocked());
}

QuestServices::Records QuestServices::CacheAndSort(Records quests) {
  Templates()->AddToCache(quests);
  // Ordinals of 30, 10 and 20 come out as 10, 20, 30.
  quests.SortBy([](const auto& quest) { return quest->ordinal; });
  return quests;
}

Promise<QuestServices::Records> QuestServices::GetCmsMissions(List<String> hierarchies, bool returnLocked,
                                                              String questType) {
  co_return CacheAndSort((co_await Call<PlxGetCmsMissionsSvc>(questType, hierarchies, returnLocked))->missions);
}

Promise<Ref<PlxQuest>> QuestServices::GetQuestFromParent(PlxOID parentId, String hierarchy, String questType,
                                                         PlxOID playerAvatarId) {
  const auto quest = (co_await Call<PlxGetQuestFromParentSvc>(parentId, hierarchy, questType, playerAvatarId))->quest;
  if (quest) Templates()->AddToCache({quest});
  co_return quest;
}

Promise<QuestServices::Records> QuestServices::GetQuestAllFromParent(PlxOID parentInstanceId, PlxOID parentId,
                                                                     String hierarchy, String questType,
                                                                     bool returnLocked) {
  co_return CacheAndSort(
      (co_await Call<PlxGetQuestAllFromParentSvc>(parentInstanceId, parentId, hierarchy, questType, returnLocked))
          ->quests);
}

Promise<bool> QuestServices::TryRemoveDataObject(Ref<PlxQuest> quest) {
  // The removal waits a frame and is local: the server is not told. The result is false when
  // RemoveDataObject gives back nothing.
  co_await NextFrame();
  co_return RemoveDataObject(quest) != nullptr;
}

void QuestServices::OnUpdated(Ref<PlxQuest> before, Ref<PlxQuest> quest) {
  // Only the step from locked to unlocked raises the event. A quest that stays locked, or was open
  // before, passes silently.
  if (before->locked && !quest->locked) OnQuestUnlocked.Raise(quest);
}

}  // namespace pelluna
