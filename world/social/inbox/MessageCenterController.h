#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class FriendServices;
class MessageServices;
class OtherPlayerServices;
class PlxPlayerFriend;
class PlxPlayerSocialRequest;
class Template;
struct PlayerGameMessage;

/// The inbox window: one entry object for each entry of the message service, kept in step with it, and the actions of
/// the entries.
class MessageCenterController : public NodeController {
 public:
  static constexpr const char* kFriendRequest = "UI/Controls/FriendCenter/FriendRequestEntry";
  static constexpr const char* kFriendAccepted = "UI/Controls/FriendCenter/FriendAccept";
  static constexpr const char* kInboxMessage = "UI/Controls/FriendCenter/InboxMessage";
  static constexpr const char* kMailboxAward = "UI/Controls/FriendCenter/MailboxAward";
  static constexpr const char* kHelpRequest = "UI/Controls/FriendCenter/HelpRequest";
  static constexpr const char* kHelpAnswer = "UI/Controls/FriendCenter/AcceptedHelpRequest";

  static void Describe(Type<MessageCenterController>& type);

  /// The message centre of the scene, if one is open.
  static Weak<MessageCenterController> Find();

  void ProcessAddMessage(Ref<PlayerGameMessage> message);
  void ProcessRemoveMessage(Ref<PlayerGameMessage> message);
  void OnAddHandler(Ref<PlayerGameMessage> message) { ProcessAddMessage(message); }
  void OnRemoveHandler(Ref<PlayerGameMessage> message) { ProcessRemoveMessage(message); }

  void OnAcceptFriendRequest(Ref<PlxPlayerFriend> entry);
  void OnDeclineFriendRequest(Ref<PlxPlayerFriend> entry);
  Promise<> OnBlockFriendRequest(Ref<PlxPlayerFriend> entry);
  void OnBlockFriendRequestCB(Ref<PlxPlayerFriend> entry);
  void OnAcceptSocialRequest(Ref<PlxPlayerSocialRequest> request);
  void OnDeclineSocialRequest(Ref<PlxPlayerSocialRequest> request);
  void OnRemoveSocialRequest(Ref<PlxPlayerSocialRequest> request);
  void ClearMessage(PlxOID oid);
  void SetPreviewPanelVisibility(bool visible);

  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  Weak<SceneObject> Place(const char* path, PlxOID key);
  /// A help request, received or answered, as the server still has it; none once it has gone.
  Promise<> PlaceHelpRequest(PlxOID id, bool received);

  Weak<SceneObject> avatarPanel;
  /// Where the entries go: the content of the scroll list.
  Weak<SceneObject> entries;
  Ref<FriendServices> friendServices;
  Ref<MessageServices> messageServices;
  /// Borrowed from the place's players, who own it and clean it up.
  Ref<OtherPlayerServices> otherPlayerServices;
};

}  // namespace pelluna
