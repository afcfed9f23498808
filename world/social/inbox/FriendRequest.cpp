/*
 * Fills two kinds of inbox entry from a friend record and passes on the player's answer.
 * FriendRequest hands its buttons to the message center, found in SetData, while FriendAccept
 * sends its closing up the scene by name. SetData has to run first, since the answers use the
 * record that it keeps.
 */
#include "world/social/inbox/FriendRequest.h"

#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "world/social/inbox/MessageCenterController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(FriendRequest);
PELLUNA_COMPONENT(FriendAccept);

void FriendRequest::Describe(Type<FriendRequest>& type) {
  using Self = FriendRequest;
  type.Field("textField", &Self::textField).Field("profileAvatar", &Self::profileAvatar);
  type.Operation("AcceptFriendRequest", &Self::AcceptFriendRequest);
  type.Operation("DeclineFriendRequest", &Self::DeclineFriendRequest);
  type.Operation("BlockFriendRequest", &Self::BlockFriendRequest);
}

void FriendRequest::SetData(const Ref<PlxPlayerFriend>& entry) {
  messageCentercontroller = FindInParents<MessageCenterController>();
  // An entry that sits outside the message center's own branch still finds it in the scene.
  if (!messageCentercontroller) messageCentercontroller = MessageCenterController::Find();
  // Kept before the label is tested, so the buttons work in a template that has no label.
  friend_ = entry;
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(entry), String());
  if (!textField) return;
  // Read only once: after the first fill the label holds a name instead of the placeholder, and a
  // second call would find nothing to replace.
  if (pattern.IsEmpty()) pattern = textField->Text();
  textField->SetText(Text::Replace(pattern.View(), "[User Name]", entry->friendName.View()));
}

void FriendRequest::AcceptFriendRequest() {
  if (messageCentercontroller) messageCentercontroller->OnAcceptFriendRequest(friend_);
}

void FriendRequest::DeclineFriendRequest() {
  if (messageCentercontroller) messageCentercontroller->OnDeclineFriendRequest(friend_);
}

void FriendRequest::BlockFriendRequest() {
  if (messageCentercontroller) messageCentercontroller->OnBlockFriendRequest(friend_);
}

void FriendAccept::Describe(Type<FriendAccept>& type) {
  using Self = FriendAccept;
  type.Field("text", &Self::text).Field("profileAvatar", &Self::profileAvatar);
  type.Operation("Close", &Self::Close);
}

void FriendAccept::SetData(const Ref<PlxPlayerFriend>& entry) {
  playerFriend = entry;
  if (text) text->SetText(entry->friendName + String(" has accepted your friend request!"));
  if (profileAvatar) profileAvatar->SetData(Ref<IPlayer>(entry), String());
}

void FriendAccept::Close() {
  // The id is the key under which the message center placed this entry. Before SetData there is
  // nothing to clear.
  if (playerFriend) Object()->SendUp("ClearMessage", playerFriend->friendPlayerId);
}

}  // namespace pelluna
