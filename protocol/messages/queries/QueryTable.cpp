/*
 * Builds the constant table of query calls and hands it out as a read-only view. Each row is made
 * by CallClass::Of from one service struct, so the row type is the same for all of them although
 * the structs differ. The includes bring in the definitions of the structs that the rows name. A
 * new query takes two edits here, its include and its row; the length of the table follows by
 * itself. The table holds no state that changes, so calls to Queries() can come in any order and
 * from any thread.
 */
#include <array>

#include "protocol/messages/MessageTables.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetBlockedPlayersSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendAvatarsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendByFriendPlayerIdSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendsPlayerVotedsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendshipRequestCountsSvc.h"
#include "protocol/messages/queries/friends/PlxGetHomeInvitationsSvc.h"
#include "protocol/messages/queries/friends/PlxGetOnlineStatusesSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerGiftsSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerOnlineStatusSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerReceivedGiftsSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedListSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazeThumbnailsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetCommunityMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetHomeMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByOIDsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByPlayerMazeIdSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazePlaySvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetQuestMazesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetSystemMazePlaySvc.h"
#include "protocol/messages/queries/mazes/PlxGetSystemMazeRatingSvc.h"
#include "protocol/messages/queries/mazes/PlxGetZoneMazesSvc.h"
#include "protocol/messages/queries/messages/PlxGetChatChannelTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsForNonLoggedInSessionSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationByPlayerIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationByPlayerNotificationIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerChatHistorySvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerDodirDataSvc.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentSvc.h"
#include "protocol/messages/queries/npcs/PlxGetAllNpcsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcRelationshipLevelsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcRelationshipsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcWithMostRelationshipSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsByChildHierarchiesSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsWithQuestOfferSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsListSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitsSvc.h"
#include "protocol/messages/queries/players/PlxGetParentChildAccountsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsByBirthdaySvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerExternalSiteMapSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerInventoryByItemCategorySvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/players/PlxGetPublicAvatarAccentsByOIDsSvc.h"
#include "protocol/messages/queries/players/PlxGetRandomNamesSvc.h"
#include "protocol/messages/queries/players/PlxGetRandomWorldNameSvc.h"
#include "protocol/messages/queries/players/PlxGetRequiredExperienceSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/queries/players/PlxGetTiersSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsCollectionItemsSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetCollectionObjectsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDebugQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetInvitedPlayerQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetPendingEventsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionDetailSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestInviteSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByQuestIdsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerReceivedQuestInviteSvc.h"
#include "protocol/messages/queries/quests/PlxGetPublicQuestsByOIDsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestAllFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestByIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestTypesSvc.h"
#include "protocol/messages/queries/quests/PlxGetStatefulInstanceSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllBuildingsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllZonesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetBuildObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetClientVersionInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetCurrentAssetsSvc.h"
#include "protocol/messages/queries/reference/PlxGetGameTokenSvc.h"
#include "protocol/messages/queries/reference/PlxGetGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemByIdSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetLangLocaleSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetPortalsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicHomeThemesByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/messages/queries/reference/PlxGetViewsSvc.h"
#include "protocol/messages/queries/reference/PlxGetYardItemsSvc.h"
#include "protocol/messages/queries/reference/PlxGetZoneGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetZonesSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleScheduleInfoSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllStoreThemesSvc.h"
#include "protocol/messages/queries/stores/PlxGetBuyBackStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetCurrenciesSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreThemesSvc.h"

namespace pelluna {

// Returns a view of the whole table, not a copy, so a call costs the same however many rows there
// are. The element type is const, so callers can walk and read the rows but cannot replace one.
// The span carries its own length, which means that callers need no separate count and no end
// marker. Repeated calls give the same address and the same length, so a pointer to a row may be
// kept for the life of the program.
std::span<const CallClass> MessageTables::Queries() {
  // The static keyword gives the rows a lifetime beyond the call, which the returned span depends
  // on. Because of constexpr, the array is built at compile time: each Of call has to be a
  // constant expression, and there is no first-call initialization to guard between threads.
  // std::to_array takes the element type and the count from the braces, so adding one row to a
  // table of N gives N + 1 with no number to update. It does not compare rows, so a service that
  // is listed twice still compiles and appears twice. The rows follow neither the alphabet nor the
  // folder grouping of the includes.
  static constexpr std::array kRows = std::to_array({
      CallClass::Of<PlxGetPlayerAvatarsSvc>(),
      CallClass::Of<PlxGetPlayerMazesSvc>(),
      CallClass::Of<PlxGetPlayerMazeSvc>(),
      CallClass::Of<PlxGetCommunityMazeSvc>(),
      CallClass::Of<PlxGetZoneMazesSvc>(),
      CallClass::Of<PlxGetCommunityMazesSvc>(),
      CallClass::Of<PlxGetQuestMazesSvc>(),
      CallClass::Of<PlxGetPlayerNpcsSvc>(),
      CallClass::Of<PlxGetInventoryObjectsSvc>(),
      CallClass::Of<PlxGetBuildObjectsSvc>(),
      CallClass::Of<PlxGetCollectionObjectsSvc>(),
      CallClass::Of<PlxGetLangLocaleSvc>(),
      CallClass::Of<PlxGetFriendListSvc>(),
      CallClass::Of<PlxGetBlockedPlayersSvc>(),
      CallClass::Of<PlxGetRandomWorldNameSvc>(),
      CallClass::Of<PlxGetCommunityMazeThumbnailsSvc>(),
      CallClass::Of<PlxGetNotificationByPlayerNotificationIdSvc>(),
      CallClass::Of<PlxGetNotificationByPlayerIdSvc>(),
      CallClass::Of<PlxGetSystemMazeRatingSvc>(),
      CallClass::Of<PlxGetHomeMazeSvc>(),
      CallClass::Of<PlxGetCmsCollectionItemsSvc>(),
      CallClass::Of<PlxGetActiveFriendListSvc>(),
      CallClass::Of<PlxGetFriendRequestsSvc>(),
      CallClass::Of<PlxGetFriendByFriendPlayerIdSvc>(),
      CallClass::Of<PlxGetQuestTypesSvc>(),
      CallClass::Of<PlxGetPlayerMazePlaySvc>(),
      CallClass::Of<PlxGetMazeItemsSvc>(),
      CallClass::Of<PlxGetYardItemsSvc>(),
      CallClass::Of<PlxGetSystemMazePlaySvc>(),
      CallClass::Of<PlxGetAvatarItemsSvc>(),
      CallClass::Of<PlxGetOutfitItemsSvc>(),
      CallClass::Of<PlxGetChatChannelTypesSvc>(),
      CallClass::Of<PlxGetOutfitsSvc>(),
      CallClass::Of<PlxGetPlayerChatHistorySvc>(),
      CallClass::Of<PlxGetQuestItemsSvc>(),
      CallClass::Of<PlxGetQuestByIdSvc>(),
      CallClass::Of<PlxGetSlotsSvc>(),
      CallClass::Of<PlxGetGamesSvc>(),
      CallClass::Of<PlxGetSiteFrameSvc>(),
      CallClass::Of<PlxGetItemCategoriesSvc>(),
      CallClass::Of<PlxGetPlayerGiftsSvc>(),
      CallClass::Of<PlxGetPlayerReceivedGiftsSvc>(),
      CallClass::Of<PlxGetAnnouncementsSvc>(),
      CallClass::Of<PlxGetZonesSvc>(),
      CallClass::Of<PlxGetPlayerQuestsSvc>(),
      CallClass::Of<PlxGetNpcRelationshipsSvc>(),
      CallClass::Of<PlxGetNpcsSvc>(),
      CallClass::Of<PlxGetMazePiecesByPlayerMazeIdSvc>(),
      CallClass::Of<PlxGetStoreThemesSvc>(),
      CallClass::Of<PlxGetAssetsByOIDsSvc>(),
      CallClass::Of<PlxGetCurrenciesSvc>(),
      CallClass::Of<PlxGetFriendAvatarsSvc>(),
      CallClass::Of<PlxGetPlayerQuestsByQuestIdsSvc>(),
      CallClass::Of<PlxGetZoneGamesSvc>(),
      CallClass::Of<PlxGetHomeInvitationsSvc>(),
      CallClass::Of<PlxGetPlayerAvatarsByBirthdaySvc>(),
      CallClass::Of<PlxGetPlayerReceivedQuestInviteSvc>(),
      CallClass::Of<PlxGetPlayerQuestInviteSvc>(),
      CallClass::Of<PlxGetPlayerStatsSvc>(),
      CallClass::Of<PlxGetOtherPlayerDetailsSvc>(),
      CallClass::Of<PlxGetStatsTypeSvc>(),
      CallClass::Of<PlxGetRequiredExperienceSvc>(),
      CallClass::Of<PlxGetCmsNotificationsSvc>(),
      CallClass::Of<PlxGetOnlineStatusesSvc>(),
      CallClass::Of<PlxGetNpcWithMostRelationshipSvc>(),
      CallClass::Of<PlxGetStoreItemsSvc>(),
      CallClass::Of<PlxGetDodirActionsSvc>(),
      CallClass::Of<PlxGetCmsMissionsSvc>(),
      CallClass::Of<PlxGetRuleInfoSvc>(),
      CallClass::Of<PlxGetBuyBackStoreItemsSvc>(),
      CallClass::Of<PlxGetPendingEventsSvc>(),
      CallClass::Of<PlxGetTiersSvc>(),
      CallClass::Of<PlxGetDebugQuestsSvc>(),
      CallClass::Of<PlxGetNpcsWithQuestOfferSvc>(),
      CallClass::Of<PlxGetPlayerMissionDetailSvc>(),
      CallClass::Of<PlxGetPlayerMissionsSvc>(),
      CallClass::Of<PlxGetAllZonesSvc>(),
      CallClass::Of<PlxGetAllNpcsSvc>(),
      CallClass::Of<PlxGetAllStoreItemsSvc>(),
      CallClass::Of<PlxGetPlayerDodirDataSvc>(),
      CallClass::Of<PlxGetDodirActionsForNonLoggedInSessionSvc>(),
      CallClass::Of<PlxGetWebContentSvc>(),
      CallClass::Of<PlxGetWebContentByKeywordsSvc>(),
      CallClass::Of<PlxGetRuleInstanceInfoSvc>(),
      CallClass::Of<PlxGetAllStoreThemesSvc>(),
      CallClass::Of<PlxGetAllBuildingsSvc>(),
      CallClass::Of<PlxGetNpcRelationshipLevelsSvc>(),
      CallClass::Of<PlxGetRuleCountSvc>(),
      CallClass::Of<PlxGetRuleInfoListSvc>(),
      CallClass::Of<PlxGetRuleInstanceInfoListSvc>(),
      CallClass::Of<PlxGetOtherPlayerDetailsListSvc>(),
      CallClass::Of<PlxGetFriendshipRequestCountsSvc>(),
      CallClass::Of<PlxGetObjectsLockInfoSvc>(),
      CallClass::Of<PlxGetQuestFromParentSvc>(),
      CallClass::Of<PlxGetRuleInstanceDataSvc>(),
      CallClass::Of<PlxGetViewsSvc>(),
      CallClass::Of<PlxGetRuleCountListSvc>(),
      CallClass::Of<PlxGetStatefulInstanceSvc>(),
      CallClass::Of<PlxGetPlayerExternalSiteMapSvc>(),
      CallClass::Of<PlxGetRandomNamesSvc>(),
      CallClass::Of<PlxGetQuestAllFromParentSvc>(),
      CallClass::Of<PlxGetPlayerVotedListSvc>(),
      CallClass::Of<PlxGetPlayerVotedSvc>(),
      CallClass::Of<PlxGetFriendsPlayerVotedsSvc>(),
      CallClass::Of<PlxGetInvitedPlayerQuestSvc>(),
      CallClass::Of<PlxGetClientVersionInfoSvc>(),
      CallClass::Of<PlxGetPlayerOnlineStatusSvc>(),
      CallClass::Of<PlxGetItemByIdSvc>(),
      CallClass::Of<PlxGetPublicAssetsByOIDsSvc>(),
      CallClass::Of<PlxGetPublicItemsByOIDsSvc>(),
      CallClass::Of<PlxGetPublicItemCategoriesSvc>(),
      CallClass::Of<PlxGetNpcsByChildHierarchiesSvc>(),
      CallClass::Of<PlxGetPublicQuestsByOIDsSvc>(),
      CallClass::Of<PlxGetPortalsSvc>(),
      CallClass::Of<PlxGetAvatarsSvc>(),
      CallClass::Of<PlxGetRuleScheduleInfoSvc>(),
      CallClass::Of<PlxGetPlayerQuestsByParentSvc>(),
      CallClass::Of<PlxGetSocialRequestsSvc>(),
      CallClass::Of<PlxGetGameTokenSvc>(),
      CallClass::Of<PlxGetParentChildAccountsSvc>(),
      CallClass::Of<PlxGetPublicAvatarAccentsByOIDsSvc>(),
      CallClass::Of<PlxGetShowcaseAvatarsSvc>(),
      CallClass::Of<PlxGetShowcaseAvatarSvc>(),
      CallClass::Of<PlxGetMazePiecesByOIDsSvc>(),
      CallClass::Of<PlxGetPublicHomeThemesByOIDsSvc>(),
      CallClass::Of<PlxGetPlayerInventoryByItemCategorySvc>(),
      CallClass::Of<PlxGetSpeechToTextSvc>(),
      CallClass::Of<PlxGetTextToSpeechSvc>(),
      CallClass::Of<PlxGetCurrentAssetsSvc>(),
  });
  // The std::array converts to a span here, which stores a pointer and a length and owns nothing.
  // That is valid only because kRows is static; with an ordinary local array the caller would be
  // left with a pointer to rows that ended with this call.
  return kRows;
}

}  // namespace pelluna
