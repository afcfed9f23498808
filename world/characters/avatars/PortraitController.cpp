/*
 * Hangs a pet's model below its own object and writes the pet's name in a label. Initialize must
 * come before the RenderPortraitAvatar that takes no pet, since that one asks the stored player.
 * Each rendering replaces the whole avatarRoot, whose PortraitAvatarController then loads the
 * model.
 */
#include "world/characters/avatars/PortraitController.h"

#include <algorithm>

#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PortraitAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(PortraitController);

void PortraitController::Describe(Type<PortraitController>& type) {
  using Self = PortraitController;
  type.Field("textField", &Self::textField).Field("displaysOnlyCurrentAvatar", &Self::displaysOnlyCurrentAvatar);
  type.Field("scaleX", &Self::scaleX).Field("scaleY", &Self::scaleY);
  type.Field("avatarLocalPosition", &Self::avatarLocalPosition).Field("avatarLocalRotaton", &Self::avatarLocalRotaton);
  type.Field("ChatBubbleTransform", &Self::ChatBubbleTransform);
}

void PortraitController::Initialize(const Ref<IPlayer>& record) {
  player = record;
  SetId(player->PlayerId());
}

void PortraitController::RenderPortraitAvatar() { RenderPortraitAvatar(player->GetCurrentPlayerAvatar()); }

void PortraitController::RenderPortraitAvatar(const Ref<PlxPlayerAvatar>& pet) {
  // The old model goes before the null test, so rendering no pet clears the portrait.
  if (avatarRoot) Destroy(std::exchange(avatarRoot, nullptr));
  if (!pet) return;

  avatarRoot = SceneObject::Create("Potrait-" + pet->oid.ToString(), Object());
  const auto view = avatarRoot->AddComponent<PortraitAvatarController>();
  view->PlayerAvatar = pet;
  view->SetId(pet->oid);
  view->SetParentController(this);
  // The view's Start reads this flag and the pet, so both are set here. A portrait of some other
  // pet must not copy the current one.
  view->doNotSubscribe = !displaysOnlyCurrentAvatar;
  // One factor for all axes keeps the pet's proportions: 300 by 200 gives 200.
  avatarRoot->SetLocalPose(avatarLocalPosition, Quaternion::Euler(avatarLocalRotaton),
                           Vector3::One() * std::min(scaleX, scaleY));

  if (textField) textField->SetColor(PlxAvatar::GetTextColorForRarity(pet->rarity));
  UpdateName(pet->name);
}

void PortraitController::UpdateName(const String& name) {
  if (textField) textField->SetText(name);
}

}  // namespace pelluna
