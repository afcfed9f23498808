/*
 * Keeps the proposed pet for the derived panels and shows or hides its portrait. The avatar is
 * stored even when the panel has no portrait object, so AlternativeAvatar() follows the last call
 * in either case.
 */
#include "world/quests/requests/AvatarRequestDetails.h"

#include "core/diagnostics/Error.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PortraitPlayerController.h"

namespace pelluna {

PELLUNA_COMPONENT(AvatarRequestDetails);

void AvatarRequestDetails::Describe(Type<AvatarRequestDetails>& type) {
  using Self = AvatarRequestDetails;
  type.Field("portraitPanel", &Self::portraitPanel).Field("newPetPortrait", &Self::newPetPortrait);
}

Weak<QuestController> AvatarRequestDetails::GetQuestController() const {
  throw NotImplementedError("A request panel does not give its quest");
}

void AvatarRequestDetails::SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar) {
  alternativeAvatar = avatar;
  if (!newPetPortrait) return;
  // The portrait is usually looked up while its object is hidden, so inactive children have to be
  // searched too.
  const auto portrait = newPetPortrait->FindInChildren<PortraitPlayerController>(Inactive::Include);
  if (!avatar) {
    newPetPortrait->SetActive(false);
    if (portrait) portrait->RenderPortraitAvatar(nullptr);
    return;
  }
  // Callers may repeat the request, and a portrait already on show is not rendered again.
  if (newPetPortrait->IsActive()) return;
  newPetPortrait->SetActive(true);
  if (portrait) portrait->RenderPortraitAvatar(avatar);
}

}  // namespace pelluna
