/*
 * Puts a friend's name into pop-in messages and, for an invitation, sends the player's answer up
 * from the pop-in's object.
 */
#include "world/social/popins/PopInMessages.h"

#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayMsgInvite);
PELLUNA_COMPONENT(SetFriendName);

void PlayMsgInvite::Describe(Type<PlayMsgInvite>& type) {
  using Self = PlayMsgInvite;
  type.Field("textField", &Self::textField);
  type.Operation("AcceptSummonRequest", &Self::AcceptSummonRequest);
  type.Operation("DeclineSummonRequest", &Self::DeclineSummonRequest);
  type.Operation("BlockSummonRequest", &Self::BlockSummonRequest);
}

void PlayMsgInvite::SetData(const Ref<PlxPlayerFriend>& entry) {
  // Kept for Answer, which passes it on, so SetData has to run first.
  friend_ = entry;
  if (textField) textField->SetText(entry->friendName);
}

void PlayMsgInvite::Answer(std::string_view operation) {
  Object()->SendUp(operation, New<PopInObject>(friend_, Object()));
}

void SetFriendName::Describe(Type<SetFriendName>& type) { type.Field("textField", &SetFriendName::textField); }

void SetFriendName::SetData(const Ref<PlxPlayerFriend>& entry) {
  // Fills the placeholder in the label's own text: "Hi [User Name]" with "Ana" becomes "Hi Ana". A
  // second call finds no placeholder and changes nothing.
  if (textField) textField->SetText(Text::Replace(textField->Text().View(), "[User Name]", entry->friendName.View()));
}

}  // namespace pelluna
