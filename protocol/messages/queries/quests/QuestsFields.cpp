// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/awards/PlxCollectionItem.h"
#include "protocol/messages/queries/quests/PlxGetAchievementByIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetAchievementsSvc.h"
#include "protocol/messages/queries/quests/PlxGetAllCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetAllQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsCollectionItemsSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetCollectionObjectsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDailyAwardStatusSvc.h"
#include "protocol/messages/queries/quests/PlxGetDailyAwardsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDebugQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDynamicSurprisesSvc.h"
#include "protocol/messages/queries/quests/PlxGetHostedQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetInvitedPlayerQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetInvitedQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPendingEventsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerAchievementsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerDynamicSurprisesSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionDetailSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestInviteSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByQuestIdsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerReceivedQuestInviteSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerWeeklyAwardHistorySvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayersInQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetPublicQuestsByOIDsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestAllFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestByIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestByParentIDSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestTypesSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetStatefulInstanceSvc.h"
#include "protocol/messages/queries/quests/PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetWeeklyAwardStatusSvc.h"
#include "protocol/model/awards/PlxAchievement.h"
#include "protocol/model/awards/PlxDynamicSurprise.h"
#include "protocol/model/awards/PlxPlayerAchievement.h"
#include "protocol/model/awards/PlxPlayerDynamicSurprise.h"
#include "protocol/model/awards/PlxPlayerWeeklyAward.h"
#include "protocol/model/items/PlxPlayerCollectionObject.h"
#include "protocol/model/pets/PlxPlayerAvatarAwardItem.h"
#include "protocol/model/quests/PlxPlayerEvent.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestInvite.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/quests/PlxQuestType.h"
#include "protocol/model/world/PlxSynchronizableObject.h"

namespace pelluna {

void PlxGetAchievementByIdSvc::PlxRequest::Fields(Wire& wire) { wire(achievementId); }

void PlxGetAchievementByIdSvc::PlxResponse::Fields(Wire& wire) { wire(achievement); }

void PlxGetAchievementsSvc::PlxResponse::Fields(Wire& wire) { wire(achievements); }

void PlxGetAllCmsMissionsSvc::PlxRequest::Fields(Wire& wire) { wire(questType); }

void PlxGetAllCmsMissionsSvc::PlxResponse::Fields(Wire& wire) { wire(missions); }

void PlxGetAllQuestsSvc::PlxRequest::Fields(Wire& wire) { wire(questType); }

void PlxGetAllQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetCmsCollectionItemsSvc::PlxRequest::Fields(Wire& wire) { wire(collectionID); }

void PlxGetCmsCollectionItemsSvc::PlxResponse::Fields(Wire& wire) { wire(collectionItems); }

void PlxGetCmsMissionsSvc::PlxRequest::Fields(Wire& wire) { wire(questType, hierarchies, returnLocked); }

void PlxGetCmsMissionsSvc::PlxResponse::Fields(Wire& wire) { wire(missions); }

void PlxGetCollectionObjectsSvc::PlxRequest::Fields(Wire& wire) { wire(collectionID); }

void PlxGetCollectionObjectsSvc::PlxResponse::Fields(Wire& wire) { wire(playerCollectionObjects); }

void PlxGetDailyAwardStatusSvc::PlxResponse::Fields(Wire& wire) { wire(completeTodayDailyActivity); }

void PlxGetDailyAwardsSvc::PlxRequest::Fields(Wire& wire) { wire(days, includeUnseenOnly); }

void PlxGetDailyAwardsSvc::PlxResponse::Fields(Wire& wire) { wire(items); }

void PlxGetDebugQuestsSvc::PlxRequest::Fields(Wire& wire) { wire(questType); }

void PlxGetDebugQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetDynamicSurprisesSvc::PlxRequest::Fields(Wire& wire) { wire(zoneId); }

void PlxGetDynamicSurprisesSvc::PlxResponse::Fields(Wire& wire) { wire(dynamicSurprises); }

void PlxGetHostedQuestsSvc::PlxRequest::Fields(Wire& wire) { wire(questStateID); }

void PlxGetHostedQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestIDs); }

void PlxGetInvitedPlayerQuestSvc::PlxRequest::Fields(Wire& wire) { wire(inviteePlayerID, playerQuestID, locationID); }

void PlxGetInvitedPlayerQuestSvc::PlxResponse::Fields(Wire& wire) {
  wire(playerQuest, isLocation, synchronizableObjects);
}

void PlxGetInvitedQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestIDs); }

void PlxGetPendingEventsSvc::PlxRequest::Fields(Wire& wire) { wire(receiverPlayerID); }

void PlxGetPendingEventsSvc::PlxResponse::Fields(Wire& wire) { wire(pendingEvents); }

void PlxGetPlayerAchievementsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

void PlxGetPlayerAchievementsSvc::PlxResponse::Fields(Wire& wire) { wire(playerAchievements); }

void PlxGetPlayerDynamicSurprisesSvc::PlxRequest::Fields(Wire& wire) { wire(limit, offset); }

void PlxGetPlayerDynamicSurprisesSvc::PlxResponse::Fields(Wire& wire) { wire(playerDynamicSurprises); }

void PlxGetPlayerMissionDetailSvc::PlxRequest::Fields(Wire& wire) { wire(playerMissionID); }

void PlxGetPlayerMissionDetailSvc::PlxResponse::Fields(Wire& wire) { wire(playerMission, playerMissionSteps); }

void PlxGetPlayerMissionsSvc::PlxRequest::Fields(Wire& wire) { wire(limit, offset, action, hierarchies); }

void PlxGetPlayerMissionsSvc::PlxResponse::Fields(Wire& wire) { wire(playerMissions); }

void PlxGetPlayerQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(inviteePlayerID, action); }

void PlxGetPlayerQuestInviteSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestInvites); }

void PlxGetPlayerQuestsByParentSvc::PlxRequest::Fields(Wire& wire) {
  wire(parentInstanceID, parentID, childHierarchy, childQuestType, action);
}

void PlxGetPlayerQuestsByParentSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuests); }

void PlxGetPlayerQuestsByQuestIdsSvc::PlxRequest::Fields(Wire& wire) { wire(questIds); }

void PlxGetPlayerQuestsByQuestIdsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuests); }

void PlxGetPlayerQuestsSvc::PlxRequest::Fields(Wire& wire) { wire(limit, offset, action, npcID); }

void PlxGetPlayerQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuests); }

void PlxGetPlayerReceivedQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(hostPlayerID, action); }

void PlxGetPlayerReceivedQuestInviteSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestInvites); }

void PlxGetPlayerWeeklyAwardHistorySvc::PlxResponse::Fields(Wire& wire) { wire(playerWeeklyAwards); }

void PlxGetPlayersInQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID); }

void PlxGetPlayersInQuestSvc::PlxResponse::Fields(Wire& wire) { wire(inviteePlayerIDs); }

void PlxGetPublicQuestsByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetQuestAllFromParentSvc::PlxRequest::Fields(Wire& wire) {
  wire(parentInstanceId, parentId, childHierarchy, childQuestType, returnLocked);
}

void PlxGetQuestAllFromParentSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetQuestByIdSvc::PlxRequest::Fields(Wire& wire) { wire(questID); }

void PlxGetQuestByIdSvc::PlxResponse::Fields(Wire& wire) { wire(quest); }

void PlxGetQuestByParentIDSvc::PlxRequest::Fields(Wire& wire) { wire(parentID, questType); }

void PlxGetQuestByParentIDSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetQuestFromParentSvc::PlxRequest::Fields(Wire& wire) {
  wire(parentId, childHierarchy, questType, playerAvatarID);
}

void PlxGetQuestFromParentSvc::PlxResponse::Fields(Wire& wire) { wire(quest); }

void PlxGetQuestItemsSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestId, playerIDs, ordinalStart, ordinalEnd, closedQuest);
}

void PlxGetQuestItemsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestObjects); }

void PlxGetQuestTypesSvc::PlxResponse::Fields(Wire& wire) { wire(questTypes); }

void PlxGetQuestsSvc::PlxRequest::Fields(Wire& wire) { wire(npcID, questType); }

void PlxGetQuestsSvc::PlxResponse::Fields(Wire& wire) { wire(quests); }

void PlxGetStatefulInstanceSvc::PlxRequest::Fields(Wire& wire) { wire(templateHierarchy); }

void PlxGetStatefulInstanceSvc::PlxResponse::Fields(Wire& wire) { wire(statefulInstanceID, statefulTemplateID); }

void PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerWeeklyAwardId); }

void PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerWeeklyAward); }

void PlxGetWeeklyAwardStatusSvc::PlxResponse::Fields(Wire& wire) { wire(playerWeeklyAward); }

}  // namespace pelluna
