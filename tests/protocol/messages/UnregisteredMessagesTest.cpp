// The classes that belong to the protocol although no factory builds them.

#include <gtest/gtest.h>

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/account/PlxAcceptEulaSvc.h"
#include "protocol/messages/commands/account/PlxAcknowledgeConfirmationKeySvc.h"
#include "protocol/messages/commands/account/PlxFinalizeBirthdaySvc.h"
#include "protocol/messages/commands/account/PlxForgotPasswordSvc.h"
#include "protocol/messages/commands/account/PlxRegistrationRecordSvc.h"
#include "protocol/messages/commands/account/PlxResendRegConfirmationKeySvc.h"
#include "protocol/messages/commands/account/PlxSetPasswordSvc.h"
#include "protocol/messages/commands/account/PlxUpdateAccountReferralSvc.h"
#include "protocol/messages/commands/account/PlxUpdateGenderLocationSvc.h"
#include "protocol/messages/commands/account/PlxUpdateLangLocaleSvc.h"
#include "protocol/messages/commands/account/PlxUpdatePlayerEmailSvc.h"
#include "protocol/messages/commands/awards/PlxAddPlayerStatSvc.h"
#include "protocol/messages/commands/awards/PlxCompleteDailyActivitySvc.h"
#include "protocol/messages/commands/content/PlxAddBugReportSvc.h"
#include "protocol/messages/commands/content/PlxAssetListResult.h"
#include "protocol/messages/commands/content/PlxBugReport.h"
#include "protocol/messages/commands/content/PlxClearNotificationsSvc.h"
#include "protocol/messages/commands/content/PlxDBIDToOIDSvc.h"
#include "protocol/messages/commands/content/PlxListCMSMessagesSvc.h"
#include "protocol/messages/commands/content/PlxOIDToDBIDSvc.h"
#include "protocol/messages/commands/content/PlxSetNotificationOptionsSvc.h"
#include "protocol/messages/commands/content/PlxUpdateNotificationOptionSvc.h"
#include "protocol/messages/commands/content/PlxUpdateNotificationSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftBraceletSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemByCraftableItemIdSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemByItemsSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemsByCraftableItemIdsSvc.h"
#include "protocol/messages/commands/crafting/PlxSaveComposedItemSvc.h"
#include "protocol/messages/commands/crafting/PlxSetBraceletsArmOrderSvc.h"
#include "protocol/messages/commands/crafting/PlxStartCraftingBraceletSvc.h"
#include "protocol/messages/commands/friends/PlxConfirmFindableSvc.h"
#include "protocol/messages/commands/friends/PlxDeleteFriendByPlayerFriendIdSvc.h"
#include "protocol/messages/commands/friends/PlxFindFriendByPlayerFriendIdSvc.h"
#include "protocol/messages/commands/friends/PlxReorderFriendsOrdinalSvc.h"
#include "protocol/messages/commands/friends/PlxSearchUsersSvc.h"
#include "protocol/messages/commands/friends/PlxSetFriendOrderSvc.h"
#include "protocol/messages/commands/games/PlxCMSGetGameStateSvc.h"
#include "protocol/messages/commands/games/PlxListSavedGamesSvc.h"
#include "protocol/messages/commands/games/PlxLoadGameSvc.h"
#include "protocol/messages/commands/games/PlxSaveGameStateSvc.h"
#include "protocol/messages/commands/games/PlxSendGameSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachItemsSvc.h"
#include "protocol/messages/commands/inventory/PlxHarvestPlayerItemSvc.h"
#include "protocol/messages/commands/inventory/PlxItemInteractionSvc.h"
#include "protocol/messages/commands/inventory/PlxListItemByPlayerSvc.h"
#include "protocol/messages/commands/inventory/PlxListItemsByContainerIDSvc.h"
#include "protocol/messages/commands/inventory/PlxPlantPlayerItemSvc.h"
#include "protocol/messages/commands/inventory/PlxUpdateHomeThemeSvc.h"
#include "protocol/messages/commands/mail/PlxDeclinePrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxFindPrivateChatGroupIdSvc.h"
#include "protocol/messages/commands/mail/PlxFindPrivateChatGroupMemberSvc.h"
#include "protocol/messages/commands/mail/PlxListSendingPlayerAttachmentItemsSvc.h"
#include "protocol/messages/commands/mail/PlxListSentMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailMessageSvc.h"
#include "protocol/messages/commands/mazes/PlxEnterMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxPublishMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxUnpublishMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdateHomeMazeSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeThumbnailSvc.h"
#include "protocol/messages/commands/moderation/PlxAbuseReport.h"
#include "protocol/messages/commands/moderation/PlxAddPlayerInfractionSvc.h"
#include "protocol/messages/commands/moderation/PlxBadWord.h"
#include "protocol/messages/commands/moderation/PlxChatHistorySearch.h"
#include "protocol/messages/commands/moderation/PlxFilterBadWordSvc.h"
#include "protocol/messages/commands/moderation/PlxManageDodirActionSvc.h"
#include "protocol/messages/commands/moderation/PlxUpdateChatAvailabilitySvc.h"
#include "protocol/messages/commands/moderation/PlxWhiteWord.h"
#include "protocol/messages/commands/parents/PlxChangeParentPasswordSvc.h"
#include "protocol/messages/commands/parents/PlxLinkFacebookAccountSvc.h"
#include "protocol/messages/commands/parents/PlxListFriendFacebookIDsSvc.h"
#include "protocol/messages/commands/parents/PlxListPlayerAccountsByFacebookIDsSvc.h"
#include "protocol/messages/commands/parents/PlxUnlinkFacebookAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateChatBlockedByParentSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateTokenPlayerExternalSiteMapSvc.h"
#include "protocol/messages/commands/pets/PlxSaveAvatarImageSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestGameSvc.h"
#include "protocol/messages/commands/quests/PlxJoinQuestSvc.h"
#include "protocol/messages/commands/quests/PlxListQuestSpawnIDsSvc.h"
#include "protocol/messages/commands/quests/PlxRejectQuestSvc.h"
#include "protocol/messages/commands/quests/PlxRemoveQuestInviteSvc.h"
#include "protocol/messages/commands/session/PlxKickoutSvc.h"
#include "protocol/messages/commands/session/PlxLoadPlayerSettingsSvc.h"
#include "protocol/messages/commands/session/PlxUpdateOnlineStatusSvc.h"
#include "protocol/messages/commands/stores/PlxAddUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxDecorateUserStoreSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreCategoriesSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseUnlockSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxRedeemUserStoreSalesSvc.h"
#include "protocol/messages/commands/stores/PlxRemoveUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSearchUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxStoreInfoSvc.h"
#include "protocol/messages/commands/stores/PlxUndecorateUserStoreSvc.h"
#include "protocol/messages/commands/stores/PlxUpdateUserStoreItemsSvc.h"
#include "protocol/messages/commands/villages/PlxAcceptVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxAssignVillageRoleSvc.h"
#include "protocol/messages/commands/villages/PlxCreatePrivateVillageSvc.h"
#include "protocol/messages/commands/villages/PlxFindNpcsByNameSvc.h"
#include "protocol/messages/commands/villages/PlxListVillageItemsSvc.h"
#include "protocol/messages/commands/villages/PlxListVillagePlotsSvc.h"
#include "protocol/messages/commands/villages/PlxListVillageUsersSvc.h"
#include "protocol/messages/commands/villages/PlxManageNpcFriendRequestSvc.h"
#include "protocol/messages/commands/villages/PlxMoveVillageSvc.h"
#include "protocol/messages/commands/villages/PlxPauseNpcSvc.h"
#include "protocol/messages/commands/villages/PlxPlaceVillageItemSvc.h"
#include "protocol/messages/commands/villages/PlxRejectVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxRemoveVillageItemSvc.h"
#include "protocol/messages/commands/villages/PlxResumeNpcSvc.h"
#include "protocol/messages/commands/villages/PlxSearchVillagesSvc.h"
#include "protocol/messages/commands/villages/PlxSendVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxVillageInfoSvc.h"
#include "protocol/messages/commands/votes/PlxAddBookmarkSvc.h"
#include "protocol/messages/commands/votes/PlxListBookmarkObjectTypesSvc.h"
#include "protocol/messages/commands/votes/PlxListBookmarksSvc.h"
#include "protocol/messages/commands/votes/PlxRemoveBookmarkSvc.h"
#include "protocol/messages/commands/votes/PlxTopLike.h"
#include "protocol/messages/queries/friends/PlxGetFriendAccountsByBirthdaySvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerAttachmentItemsBySenderIDSvc.h"
#include "protocol/messages/queries/friends/PlxGetPrivateChatGroupMembersSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeSetSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeSetsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeRatingSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeRatingsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeThumbnailSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeThumbnailsSvc.h"
#include "protocol/messages/queries/messages/PlxGetCMSMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetCannedMessageCategoriesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsInfractionTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetEulaSvc.h"
#include "protocol/messages/queries/messages/PlxGetInboxMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetMessagesCountSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationCategoriesSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationCategorySvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionByCategorySvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionByPlayerNotificationOptionIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionsSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationsSvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerChatReceivedHistorySvc.h"
#include "protocol/messages/queries/messages/PlxGetSystemMessagesSvc.h"
#include "protocol/messages/queries/messages/PlxGetSystemNotificationsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcGiftsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcItemsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetOtherPlayerNpcRelationshipsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetRecentNpcInteractionsSvc.h"
#include "protocol/messages/queries/players/PlxGetAdoptionObjectsByAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAuthenticationPlayerExternalSiteMapSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarImagesSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAccountByKraIdSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerContainerByPlayerSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerContainerTypeSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerHomeThemesSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerIdByKraIdSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerWorldnameByKraIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetAchievementByIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetAchievementsSvc.h"
#include "protocol/messages/queries/quests/PlxGetAllCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetAllQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDailyAwardStatusSvc.h"
#include "protocol/messages/queries/quests/PlxGetDailyAwardsSvc.h"
#include "protocol/messages/queries/quests/PlxGetDynamicSurprisesSvc.h"
#include "protocol/messages/queries/quests/PlxGetHostedQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetInvitedQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerAchievementsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerDynamicSurprisesSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerWeeklyAwardHistorySvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayersInQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestByParentIDSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestsSvc.h"
#include "protocol/messages/queries/quests/PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc.h"
#include "protocol/messages/queries/quests/PlxGetWeeklyAwardStatusSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllVillagesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementSvc.h"
#include "protocol/messages/queries/reference/PlxGetCMSVillageTemplatesLockedSvc.h"
#include "protocol/messages/queries/reference/PlxGetCMSVillageTemplatesUnlockedSvc.h"
#include "protocol/messages/queries/reference/PlxGetCmsVillageRolesSvc.h"
#include "protocol/messages/queries/reference/PlxGetHomeThemesSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoryByIdSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoryIdsSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectFromSKUSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectIdsByAdoptionNumberSvc.h"
#include "protocol/messages/queries/reference/PlxGetVillageRolesSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListForUISvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoForUISvc.h"
#include "protocol/messages/queries/stores/PlxGetAllCraftableItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllFeaturedItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllUserStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetComposedItemSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableItemByIdSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableTypesSvc.h"
#include "protocol/messages/queries/stores/PlxGetDecoratedUserStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetFeaturedItemsSvc.h"
#include "protocol/messages/world/pushes/PlxChangeServerNotify.h"
#include "protocol/messages/world/pushes/PlxMoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxOnlineStatusNotify.h"
#include "protocol/messages/world/pushes/PlxPauseNotify.h"
#include "protocol/messages/world/pushes/PlxResumeNotify.h"
#include "protocol/messages/world/pushes/PlxSendNotify.h"
#include "protocol/messages/world/pushes/PlxStartEventNotify.h"
#include "protocol/messages/world/pushes/PlxStopEventNotify.h"
#include "protocol/messages/world/sync/PlxTestSvc.h"
#include "tests/protocol/messages/RoundTrip.h"

namespace pelluna {
namespace {

template <class Call>
struct Untyped : Call {
  static constexpr int kType = 9999;
};

/// Carries a record that no message does.
template <class Record>
struct Carrier : Untyped<PlxClientService> {
  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<Record> record;

    void Fields(Wire& wire) override { wire(record); }
  };
};

template <class... Calls>
void ExpectCalls() {
  for (const CallClass& call : {CallClass::Of<Calls>()...}) ExpectRoundTrip(ServiceClass::UserServer, call, false);
}

template <class... Pushes>
void ExpectPushes() {
  for (const NotifyClass& push : {NotifyClass::Of<Pushes>()...}) ExpectRoundTrip(push, false);
}

TEST(UnregisteredMessages, RoundTripAndHaveNoRow) {
  ExpectCalls<
      PlxUpdateOnlineStatusSvc, PlxLoadPlayerSettingsSvc, PlxRegistrationRecordSvc, PlxAcceptEulaSvc,
      PlxUpdateAccountReferralSvc, PlxUpdatePlayerEmailSvc, PlxSetPasswordSvc, PlxForgotPasswordSvc,
      PlxLinkFacebookAccountSvc, PlxUnlinkFacebookAccountSvc, PlxListFriendFacebookIDsSvc,
      PlxListPlayerAccountsByFacebookIDsSvc, PlxUpdateTokenPlayerExternalSiteMapSvc, PlxSaveAvatarImageSvc,
      PlxAttachItemsSvc, PlxHarvestPlayerItemSvc, PlxPlantPlayerItemSvc, PlxItemInteractionSvc, PlxListItemByPlayerSvc,
      PlxUpdateHomeThemeSvc, PlxCraftItemByCraftableItemIdSvc, PlxCraftItemByItemsSvc,
      PlxCraftItemsByCraftableItemIdsSvc, PlxSaveComposedItemSvc, PlxStartCraftingBraceletSvc, PlxCraftBraceletSvc,
      PlxSetBraceletsArmOrderSvc, PlxListStoreCategoriesSvc, PlxPurchaseUnlockSvc, PlxSearchUserStoreItemsSvc,
      PlxPurchaseUserStoreItemsSvc, PlxDecorateUserStoreSvc, PlxUndecorateUserStoreSvc, PlxRedeemUserStoreSalesSvc,
      PlxRejectQuestSvc, PlxJoinQuestSvc, PlxCreateQuestGameSvc, PlxListQuestSpawnIDsSvc, PlxRemoveQuestInviteSvc,
      PlxCompleteDailyActivitySvc, PlxSaveGameStateSvc, PlxListSavedGamesSvc, PlxLoadGameSvc, PlxSendGameSvc,
      PlxCMSGetGameStateSvc, PlxPublishMazeSvc, PlxUnpublishMazeSvc, PlxEnterMazeSvc, PlxUpdateHomeMazeSvc,
      PlxUpdatePlayerMazeThumbnailSvc, PlxDeleteFriendByPlayerFriendIdSvc, PlxFindFriendByPlayerFriendIdSvc,
      PlxSetFriendOrderSvc, PlxReorderFriendsOrdinalSvc, PlxSearchUsersSvc, PlxConfirmFindableSvc,
      PlxSendEmailMessageSvc, PlxListSentMessagesSvc, PlxListSendingPlayerAttachmentItemsSvc,
      PlxDeclinePrivateChatGroupInviteSvc, PlxFindPrivateChatGroupIdSvc, PlxFindPrivateChatGroupMemberSvc,
      PlxUpdateNotificationSvc, PlxClearNotificationsSvc, PlxSetNotificationOptionsSvc, PlxUpdateNotificationOptionSvc,
      PlxListCMSMessagesSvc, PlxAddBugReportSvc, PlxOIDToDBIDSvc, PlxDBIDToOIDSvc, PlxSearchVillagesSvc,
      PlxMoveVillageSvc, PlxCreatePrivateVillageSvc, PlxVillageInfoSvc, PlxListVillageItemsSvc, PlxListVillagePlotsSvc,
      PlxListVillageUsersSvc, PlxPlaceVillageItemSvc, PlxRemoveVillageItemSvc, PlxAssignVillageRoleSvc,
      PlxSendVillageInviteSvc, PlxAcceptVillageInviteSvc, PlxRejectVillageInviteSvc, PlxPauseNpcSvc, PlxResumeNpcSvc,
      PlxFindNpcsByNameSvc, PlxManageNpcFriendRequestSvc, PlxAddBookmarkSvc, PlxRemoveBookmarkSvc, PlxListBookmarksSvc,
      PlxListBookmarkObjectTypesSvc, PlxFilterBadWordSvc, PlxAddPlayerInfractionSvc, PlxManageDodirActionSvc,
      PlxUpdateChatAvailabilitySvc, PlxGetAllVillagesSvc, PlxGetVillageRolesSvc, PlxGetCmsVillageRolesSvc,
      PlxGetCMSVillageTemplatesLockedSvc, PlxGetCMSVillageTemplatesUnlockedSvc, PlxGetAllGamesSvc,
      PlxGetAnnouncementSvc, PlxGetAllItemCategoriesSvc, PlxGetItemCategoryByIdSvc, PlxGetItemCategoryIdsSvc,
      PlxGetHomeThemesSvc, PlxGetObjectIdsByAdoptionNumberSvc, PlxGetObjectFromSKUSvc, PlxGetFeaturedItemsSvc,
      PlxGetAllFeaturedItemsSvc, PlxGetAllUserStoreItemsSvc, PlxGetDecoratedUserStoreItemsSvc, PlxGetCraftableTypesSvc,
      PlxGetCraftableItemsSvc, PlxGetCraftableItemByIdSvc, PlxGetAllCraftableItemsSvc, PlxGetComposedItemSvc,
      PlxGetNpcItemsSvc, PlxGetNpcGiftsSvc, PlxGetOtherPlayerNpcRelationshipsSvc, PlxGetRecentNpcInteractionsSvc,
      PlxGetFriendAccountsByBirthdaySvc, PlxGetPlayerAttachmentItemsBySenderIDSvc, PlxGetPrivateChatGroupMembersSvc,
      PlxGetInboxMessageSvc, PlxGetMessagesCountSvc, PlxGetCMSMessageSvc, PlxGetSystemMessagesSvc,
      PlxGetSystemNotificationsSvc, PlxGetNotificationsSvc, PlxGetNotificationCategoriesSvc,
      PlxGetNotificationCategorySvc, PlxGetNotificationOptionsSvc, PlxGetNotificationOptionByCategorySvc,
      PlxGetNotificationOptionByPlayerNotificationOptionIdSvc, PlxGetCannedMessageCategoriesSvc,
      PlxGetPlayerChatReceivedHistorySvc, PlxGetCmsInfractionTypesSvc, PlxGetEulaSvc, PlxGetPlayerMazeThumbnailsSvc,
      PlxGetPlayerMazeThumbnailSvc, PlxGetPlayerMazeRatingSvc, PlxGetPlayerMazeRatingsSvc, PlxGetMazeSetsSvc,
      PlxGetMazeSetSvc, PlxGetAvatarImagesSvc, PlxGetAdoptionObjectsByAvatarSvc, PlxGetPlayerContainerByPlayerSvc,
      PlxGetPlayerContainerTypeSvc, PlxGetPlayerHomeThemesSvc, PlxGetPlayerAccountByKraIdSvc, PlxGetPlayerIdByKraIdSvc,
      PlxGetPlayerWorldnameByKraIdSvc, PlxGetAuthenticationPlayerExternalSiteMapSvc, PlxGetQuestsSvc,
      PlxGetAllQuestsSvc, PlxGetQuestByParentIDSvc, PlxGetPlayersInQuestSvc, PlxGetInvitedQuestsSvc,
      PlxGetHostedQuestsSvc, PlxGetAllCmsMissionsSvc, PlxGetAchievementByIdSvc, PlxGetAchievementsSvc,
      PlxGetPlayerAchievementsSvc, PlxGetDynamicSurprisesSvc, PlxGetPlayerDynamicSurprisesSvc, PlxGetDailyAwardsSvc,
      PlxGetDailyAwardStatusSvc, PlxGetWeeklyAwardStatusSvc, PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc,
      PlxGetPlayerWeeklyAwardHistorySvc, PlxGetRuleInstanceInfoForUISvc, PlxGetRuleInfoListForUISvc>();
  ExpectCalls<Untyped<PlxKickoutSvc>, Untyped<PlxFinalizeBirthdaySvc>, Untyped<PlxResendRegConfirmationKeySvc>,
              Untyped<PlxAcknowledgeConfirmationKeySvc>, Untyped<PlxUpdateLangLocaleSvc>,
              Untyped<PlxUpdateGenderLocationSvc>, Untyped<PlxChangeParentPasswordSvc>,
              Untyped<PlxUpdateChatBlockedByParentSvc>, Untyped<PlxListItemsByContainerIDSvc>, Untyped<PlxStoreInfoSvc>,
              Untyped<PlxAddUserStoreItemsSvc>, Untyped<PlxUpdateUserStoreItemsSvc>,
              Untyped<PlxRemoveUserStoreItemsSvc>, Untyped<PlxAddPlayerStatSvc>, Untyped<PlxTestSvc>,
              Carrier<PlxAssetListResult>, Carrier<PlxBugReport>, Carrier<PlxTopLike>, Carrier<PlxBadWord>,
              Carrier<PlxWhiteWord>, Carrier<PlxAbuseReport>, Carrier<PlxChatHistorySearch>>();
  ExpectPushes<PlxStartEventNotify, PlxStopEventNotify, PlxPauseNotify, PlxResumeNotify, PlxChangeServerNotify,
               PlxSendNotify, PlxOnlineStatusNotify, PlxMoveObjectNotify>();
}

}  // namespace
}  // namespace pelluna
