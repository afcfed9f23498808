/*
 * Lists the user server commands that can be decoded, as one constant table of type numbers and
 * body makers. MessageTables::FindCall searches it before the queries, and the message factories
 * then use the row they get: a server makes the request body from it, a client the response body.
 * The includes are needed in full, since each row creates objects of the call's two nested
 * classes. To make another command decodable, include its header and add a row; the lookup itself
 * needs no change.
 */
#include <array>

#include "protocol/messages/MessageTables.h"
#include "protocol/messages/commands/account/PlxChangePasswordSvc.h"
#include "protocol/messages/commands/account/PlxCheckCaptchaSvc.h"
#include "protocol/messages/commands/account/PlxCheckUsernameSvc.h"
#include "protocol/messages/commands/account/PlxCompleteTutorialSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeWorldNameSvc.h"
#include "protocol/messages/commands/account/PlxNextCaptchaSvc.h"
#include "protocol/messages/commands/account/PlxPreFilterNameCheckAvailabilitySvc.h"
#include "protocol/messages/commands/account/PlxRecoverUserSvc.h"
#include "protocol/messages/commands/account/PlxRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxSelectedPlayerNameSvc.h"
#include "protocol/messages/commands/account/PlxSuggestNamesSvc.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"
#include "protocol/messages/commands/account/PlxValidateNameSvc.h"
#include "protocol/messages/commands/awards/PlxAddCollectionItemSvc.h"
#include "protocol/messages/commands/awards/PlxClaimDynamicSurpriseSvc.h"
#include "protocol/messages/commands/awards/PlxClaimGiftSvc.h"
#include "protocol/messages/commands/awards/PlxDropCollectionItemSvc.h"
#include "protocol/messages/commands/awards/PlxResetCollectionSvc.h"
#include "protocol/messages/commands/content/PlxAcknowledgeNotificationSvc.h"
#include "protocol/messages/commands/content/PlxClearNotificationsByPlayerIdSvc.h"
#include "protocol/messages/commands/content/PlxListLimitsSvc.h"
#include "protocol/messages/commands/content/PlxMarkAnnouncementReadSvc.h"
#include "protocol/messages/commands/crafting/PlxCreateRecipeSvc.h"
#include "protocol/messages/commands/crafting/PlxEnhanceRecipeSvc.h"
#include "protocol/messages/commands/crafting/PlxRecycleRecipeSvc.h"
#include "protocol/messages/commands/friends/PlxAddFriendSvc.h"
#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "protocol/messages/commands/friends/PlxFindGiftByPlayerGiftIdSvc.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/commands/friends/PlxListFindablePlayersSvc.h"
#include "protocol/messages/commands/friends/PlxManageBlockPlayerSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageGiftRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/commands/friends/PlxRemoveFriendSvc.h"
#include "protocol/messages/commands/friends/PlxSetPlayerFindableSvc.h"
#include "protocol/messages/commands/friends/PlxSuggestFriendsSvc.h"
#include "protocol/messages/commands/friends/PlxUpdateFriendCommentSvc.h"
#include "protocol/messages/commands/games/PlxEndGameSvc.h"
#include "protocol/messages/commands/games/PlxStartGameSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachSingleItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/inventory/PlxConsumeInventoryItemSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeCompetitionItemSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeItemSvc.h"
#include "protocol/messages/commands/inventory/PlxDetachItemsSvc.h"
#include "protocol/messages/commands/inventory/PlxLockHomeSvc.h"
#include "protocol/messages/commands/inventory/PlxManageHomeInvitationsSvc.h"
#include "protocol/messages/commands/inventory/PlxManageSynchronizedObjectsSvc.h"
#include "protocol/messages/commands/inventory/PlxMoveInventoryItemSvc.h"
#include "protocol/messages/commands/inventory/PlxPlaceYardItemSvc.h"
#include "protocol/messages/commands/inventory/PlxRemoveYardItemSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerAcceptVisitorsSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerTradingAllowedSvc.h"
#include "protocol/messages/commands/inventory/PlxSwapInventoryItemsSvc.h"
#include "protocol/messages/commands/mail/PlxAcceptPrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxLeavePrivateGroupSvc.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxRejoinPrivateChatGroupSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendPrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxStartPrivateChatGroupSvc.h"
#include "protocol/messages/commands/mazes/PlxApproveMazePublishingSvc.h"
#include "protocol/messages/commands/mazes/PlxDeleteMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxEndMazeEditSvc.h"
#include "protocol/messages/commands/mazes/PlxEndMazePlaySvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRatePlayerMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveAndDetachMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxStartMazeEditSvc.h"
#include "protocol/messages/commands/mazes/PlxStartMazePlaySvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeStylesSvc.h"
#include "protocol/messages/commands/moderation/PlxProcessDodirMessageSvc.h"
#include "protocol/messages/commands/moderation/PlxReportAbuseSvc.h"
#include "protocol/messages/commands/parents/PlxAddParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxLoginParentSvc.h"
#include "protocol/messages/commands/parents/PlxRecoverParentCredentialsSvc.h"
#include "protocol/messages/commands/parents/PlxRegisterParentSvc.h"
#include "protocol/messages/commands/parents/PlxRemoveParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/messages/commands/parents/PlxSetPlayerExternalSiteMapSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentChildAccountSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxAdoptPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxDressAvatarItemsSvc.h"
#include "protocol/messages/commands/pets/PlxDressAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/messages/commands/pets/PlxManageBabyStateSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxReplaceOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUndressAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarIconSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptEventSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreatePlayerMissionSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxDebugCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxDeclineQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxFinalizeQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxManageStatefulSubscriptionSvc.h"
#include "protocol/messages/commands/quests/PlxQuestEventInProgressSvc.h"
#include "protocol/messages/commands/quests/PlxRejectEventSvc.h"
#include "protocol/messages/commands/quests/PlxRequestEventSvc.h"
#include "protocol/messages/commands/quests/PlxSendQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/quests/PlxUpdateQuestItemSvc.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxEnterStoreSvc.h"
#include "protocol/messages/commands/session/PlxExitStoreSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxKickOutFromLocationSvc.h"
#include "protocol/messages/commands/session/PlxLogSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/commands/session/PlxSavePlayerSettingsSvc.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/commands/stores/PlxFindStoreByStoreItemIDSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreInventoryItemsSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreInventorySvc.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseQuestSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemInfoSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/commands/villages/PlxNpcInteractionSvc.h"
#include "protocol/messages/commands/votes/PlxAddCommentSvc.h"
#include "protocol/messages/commands/votes/PlxCompletePlayerVotedSvc.h"
#include "protocol/messages/commands/votes/PlxCreatePlayerVotedSvc.h"
#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/messages/commands/votes/PlxVoteOnPlayerVotedSvc.h"

namespace pelluna {

// Hands out a view of the table, not a copy, so calling it for each incoming message costs next to
// nothing. The view is read-only and stays valid for the whole run, which lets FindCall return a
// pointer to a row and callers use it without thinking about ownership.
std::span<const CallClass> MessageTables::Commands() {
  // The array must be static, because the returned span only points at it and would dangle if the
  // array were a local of each call. Being constexpr, it is built by the compiler, so there is no
  // start-up order to respect and no locking on first use. This also requires each kType to be a
  // compile-time constant. A row such as that of PlxLoginSvc holds its kType and two functions,
  // one making a PlxLoginSvc::PlxRequest and one a PlxLoginSvc::PlxResponse; nothing is allocated
  // until one is called. The array takes its length from the list, so there is no count to update.
  static constexpr std::array kRows = std::to_array({
      CallClass::Of<PlxClaimGiftSvc>(),
      CallClass::Of<PlxRegisterPlayerSvc>(),
      CallClass::Of<PlxStartMazeEditSvc>(),
      CallClass::Of<PlxEndMazeEditSvc>(),
      CallClass::Of<PlxDeleteMazeSvc>(),
      CallClass::Of<PlxLoginSvc>(),
      CallClass::Of<PlxCheckUsernameSvc>(),
      CallClass::Of<PlxLogoutSvc>(),
      CallClass::Of<PlxUpdateAvatarNameSvc>(),
      CallClass::Of<PlxReLoginSvc>(),
      CallClass::Of<PlxInitLocationSvc>(),
      CallClass::Of<PlxEnterBuildingSvc>(),
      CallClass::Of<PlxRemoveFriendSvc>(),
      CallClass::Of<PlxManageFriendRequestSvc>(),
      CallClass::Of<PlxManageBlockPlayerSvc>(),
      CallClass::Of<PlxAddFriendSvc>(),
      CallClass::Of<PlxUpdateQuestItemSvc>(),
      CallClass::Of<PlxPlaceMazeItemSvc>(),
      CallClass::Of<PlxRemoveMazeItemSvc>(),
      CallClass::Of<PlxAcceptQuestSvc>(),
      CallClass::Of<PlxCloseQuestSvc>(),
      CallClass::Of<PlxAddQuestItemSvc>(),
      CallClass::Of<PlxEndGameSvc>(),
      CallClass::Of<PlxClaimDynamicSurpriseSvc>(),
      CallClass::Of<PlxRatePlayerMazeSvc>(),
      CallClass::Of<PlxAcknowledgeNotificationSvc>(),
      CallClass::Of<PlxClearNotificationsByPlayerIdSvc>(),
      CallClass::Of<PlxAddCollectionItemSvc>(),
      CallClass::Of<PlxDropCollectionItemSvc>(),
      CallClass::Of<PlxResetCollectionSvc>(),
      CallClass::Of<PlxApproveMazePublishingSvc>(),
      CallClass::Of<PlxUpdateFriendCommentSvc>(),
      CallClass::Of<PlxSendPrivateChatGroupInviteSvc>(),
      CallClass::Of<PlxSendMessageSvc>(),
      CallClass::Of<PlxConsumeInventoryItemSvc>(),
      CallClass::Of<PlxMoveInventoryItemSvc>(),
      CallClass::Of<PlxSwapInventoryItemsSvc>(),
      CallClass::Of<PlxPlaceYardItemSvc>(),
      CallClass::Of<PlxRemoveYardItemSvc>(),
      CallClass::Of<PlxStartPrivateChatGroupSvc>(),
      CallClass::Of<PlxAcceptPrivateChatGroupInviteSvc>(),
      CallClass::Of<PlxLeavePrivateGroupSvc>(),
      CallClass::Of<PlxStartMazePlaySvc>(),
      CallClass::Of<PlxEndMazePlaySvc>(),
      CallClass::Of<PlxDressAvatarSvc>(),
      CallClass::Of<PlxStartQuestSvc>(),
      CallClass::Of<PlxHeartbeatSvc>(),
      CallClass::Of<PlxRejoinPrivateChatGroupSvc>(),
      CallClass::Of<PlxStartGameSvc>(),
      CallClass::Of<PlxUpdatePlayerAvatarSvc>(),
      CallClass::Of<PlxNextCaptchaSvc>(),
      CallClass::Of<PlxCheckCaptchaSvc>(),
      CallClass::Of<PlxManageGiftRequestSvc>(),
      CallClass::Of<PlxFindGiftByPlayerGiftIdSvc>(),
      CallClass::Of<PlxListStoreInventorySvc>(),
      CallClass::Of<PlxListStoresSvc>(),
      CallClass::Of<PlxPurchaseItemsSvc>(),
      CallClass::Of<PlxCompleteTutorialSvc>(),
      CallClass::Of<PlxUpdateNameSvc>(),
      CallClass::Of<PlxNpcInteractionSvc>(),
      CallClass::Of<PlxDressAvatarItemsSvc>(),
      CallClass::Of<PlxLockHomeSvc>(),
      CallClass::Of<PlxUndressAvatarSvc>(),
      CallClass::Of<PlxAddOutfitItemsSvc>(),
      CallClass::Of<PlxAddOutfitSvc>(),
      CallClass::Of<PlxRemoveOutfitItemsSvc>(),
      CallClass::Of<PlxRemoveOutfitSvc>(),
      CallClass::Of<PlxReplaceOutfitItemsSvc>(),
      CallClass::Of<PlxSetCurrentOutfitSvc>(),
      CallClass::Of<PlxManageHomeInvitationsSvc>(),
      CallClass::Of<PlxFindPlayerByNicknameSvc>(),
      CallClass::Of<PlxSendQuestInviteSvc>(),
      CallClass::Of<PlxAcceptQuestInviteSvc>(),
      CallClass::Of<PlxDeclineQuestInviteSvc>(),
      CallClass::Of<PlxListStoreInventoryItemsSvc>(),
      CallClass::Of<PlxAbandonQuestSvc>(),
      CallClass::Of<PlxSellItemInfoSvc>(),
      CallClass::Of<PlxPurchaseQuestSvc>(),
      CallClass::Of<PlxAddEventSvc>(),
      CallClass::Of<PlxRequestEventSvc>(),
      CallClass::Of<PlxAcceptEventSvc>(),
      CallClass::Of<PlxRejectEventSvc>(),
      CallClass::Of<PlxSavePlayerSettingsSvc>(),
      CallClass::Of<PlxSuggestFriendsSvc>(),
      CallClass::Of<PlxCreatePlayerMissionSvc>(),
      CallClass::Of<PlxDebugCreateQuestSvc>(),
      CallClass::Of<PlxEnterStoreSvc>(),
      CallClass::Of<PlxExitStoreSvc>(),
      CallClass::Of<PlxReportAbuseSvc>(),
      CallClass::Of<PlxListLimitsSvc>(),
      CallClass::Of<PlxSetPlayerFindableSvc>(),
      CallClass::Of<PlxSellItemSvc>(),
      CallClass::Of<PlxListInboxMessagesSvc>(),
      CallClass::Of<PlxMarkInboxMessageSvc>(),
      CallClass::Of<PlxDetachItemsSvc>(),
      CallClass::Of<PlxListFindablePlayersSvc>(),
      CallClass::Of<PlxChangePasswordSvc>(),
      CallClass::Of<PlxPreFilterNameCheckAvailabilitySvc>(),
      CallClass::Of<PlxRemoveAndDetachMazeItemSvc>(),
      CallClass::Of<PlxAttachAndPlaceItemSvc>(),
      CallClass::Of<PlxCreateQuestSvc>(),
      CallClass::Of<PlxProcessDodirMessageSvc>(),
      CallClass::Of<PlxAttachSingleItemSvc>(),
      CallClass::Of<PlxMarkAnnouncementReadSvc>(),
      CallClass::Of<PlxSetPlayerExternalSiteMapSvc>(),
      CallClass::Of<PlxSendEmailAttachmentSvc>(),
      CallClass::Of<PlxSelectedPlayerNameSvc>(),
      CallClass::Of<PlxValidateNameSvc>(),
      CallClass::Of<PlxQuestEventInProgressSvc>(),
      CallClass::Of<PlxCreatePlayerVotedSvc>(),
      CallClass::Of<PlxVoteOnPlayerVotedSvc>(),
      CallClass::Of<PlxCompletePlayerVotedSvc>(),
      CallClass::Of<PlxManageSynchronizedObjectsSvc>(),
      CallClass::Of<PlxAcceptQuestTransactionSvc>(),
      CallClass::Of<PlxFinalizeQuestTransactionSvc>(),
      CallClass::Of<PlxCreateRecipeSvc>(),
      CallClass::Of<PlxRecycleRecipeSvc>(),
      CallClass::Of<PlxEnhanceRecipeSvc>(),
      CallClass::Of<PlxFinalizeRegisterPlayerSvc>(),
      CallClass::Of<PlxChangePlayerItemStateSvc>(),
      CallClass::Of<PlxSummonPlayerToLocationSvc>(),
      CallClass::Of<PlxSuggestNamesSvc>(),
      CallClass::Of<PlxManageSocialRequestSvc>(),
      CallClass::Of<PlxClaimSocialRequestsSvc>(),
      CallClass::Of<PlxChangePlayerItemParentSvc>(),
      CallClass::Of<PlxSetCurrentPlayerAvatarSvc>(),
      CallClass::Of<PlxRegisterParentSvc>(),
      CallClass::Of<PlxLoginParentSvc>(),
      CallClass::Of<PlxAddParentChildAccountSvc>(),
      CallClass::Of<PlxRemoveParentChildAccountSvc>(),
      CallClass::Of<PlxUpdateParentAccountSvc>(),
      CallClass::Of<PlxRecoverParentCredentialsSvc>(),
      CallClass::Of<PlxUpdateParentChildAccountSvc>(),
      CallClass::Of<PlxDeleteParentChildAccountSvc>(),
      CallClass::Of<PlxBreedAvatarSvc>(),
      CallClass::Of<PlxGrowAvatarSvc>(),
      CallClass::Of<PlxManageBabyStateSvc>(),
      CallClass::Of<PlxAddCommentSvc>(),
      CallClass::Of<PlxAdoptPlayerAvatarSvc>(),
      CallClass::Of<PlxFindStoreByStoreItemIDSvc>(),
      CallClass::Of<PlxLogSvc>(),
      CallClass::Of<PlxUpdatePlayerMazeNameSvc>(),
      CallClass::Of<PlxUpdatePlayerMazeStylesSvc>(),
      CallClass::Of<PlxContributeItemSvc>(),
      CallClass::Of<PlxSendAvatarToDaycareSvc>(),
      CallClass::Of<PlxSendItemToHeirloomSvc>(),
      CallClass::Of<PlxContributeCompetitionItemSvc>(),
      CallClass::Of<PlxUpdateAvatarIconSvc>(),
      CallClass::Of<PlxSetPlayerAcceptVisitorsSvc>(),
      CallClass::Of<PlxKickOutFromLocationSvc>(),
      CallClass::Of<PlxUploadPictureSvc>(),
      CallClass::Of<PlxManageAvatarSkillSvc>(),
      CallClass::Of<PlxManageStatefulSubscriptionSvc>(),
      CallClass::Of<PlxSetPlayerTradingAllowedSvc>(),
      CallClass::Of<PlxRecoverUserSvc>(),
      CallClass::Of<PlxFinalizeWorldNameSvc>(),
  });
  // The array converts to a span that carries its length, so the search covers exactly the rows
  // above. Their order affects only how soon a type is found, as long as no two rows share a type
  // number. With a duplicate the earlier row would win and the later one would never be used, and
  // the compiler would not report it.
  return kRows;
}

}  // namespace pelluna
