/*
 * Fills one inbox entry from a social request and its quest, then passes the entry's button
 * actions to the message centre above it in the scene. SetData keeps the request and its
 * direction, which the two operations read later, so it has to run before either can act on a
 * request. The text arrives separately, once the quest's settings have loaded.
 */
#include "world/social/inbox/RecievedSocialRequest.h"

#include "client/session/settings/quests/CollectionSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/social/inbox/MessageCenterController.h"

namespace pelluna {

PELLUNA_COMPONENT(RecievedSocialRequest);

void RecievedSocialRequest::Describe(Type<RecievedSocialRequest>& type) {
  using Self = RecievedSocialRequest;
  type.Field("textField", &Self::textField).Field("icon", &Self::icon);
  type.Operation("OnSendIt", &Self::OnSendIt).Operation("OnClearMessage", &Self::OnClearMessage);
}

void RecievedSocialRequest::SetData(const Ref<PlxPlayerSocialRequest>& request, const Ref<PlxQuest>& quest,
                                    const Ref<PlxOtherPlayerDetails>& otherPlayerDetails, bool received) {
  socialRequest = request;
  isRecieved = received;
  // The request is stored before this check, so an entry without a quest has no picture or text
  // but can still be accepted or cleared.
  if (!quest) return;
  if (const auto picture = DownloadManager::FirstAsset(quest, AssetKinds::kPng); picture && icon)
    DownloadManager::LoadRawImage(picture, icon);
  const auto settings = DownloadManager::FirstAsset(quest, AssetKinds::kJson);
  if (!settings) return;
  const String name = otherPlayerDetails ? otherPlayerDetails->worldName : String();
  // The load can finish after the entry is destroyed, so the callback tests a weak reference
  // before touching the text field.
  const Weak<RecievedSocialRequest> self = this;
  DownloadManager::LoadAsset<CollectionSettings>(settings).Done(this, [self, name, received](const auto& loaded) {
    if (!self || !self->textField || !loaded) return;
    const String& line = received ? loaded->help : loaded->helpAccepted;
    // Without player details the name is empty, and the placeholder is simply removed from the
    // line.
    self->textField->SetText(Text::Replace(line.View(), "[User Name]", name.View()));
  });
}

void RecievedSocialRequest::OnSendIt() {
  if (const auto centre = FindInParents<MessageCenterController>()) centre->OnAcceptSocialRequest(socialRequest);
}

void RecievedSocialRequest::OnClearMessage() {
  const auto centre = FindInParents<MessageCenterController>();
  if (!centre) return;
  // The same button declines a request from someone else but only removes an answer to the
  // player's own.
  if (isRecieved) {
    centre->OnDeclineSocialRequest(socialRequest);
  } else {
    centre->OnRemoveSocialRequest(socialRequest);
  }
}

}  // namespace pelluna
