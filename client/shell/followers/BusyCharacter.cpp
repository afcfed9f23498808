/*
 * Changes the sign's picture: SetImage, which can be called by name, loads the sprite whose
 * resource path ends in the given status.
 */
#include "client/shell/followers/BusyCharacter.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna {

PELLUNA_COMPONENT(BusyCharacter);

void BusyCharacter::Describe(Type<BusyCharacter>& type) {
  type.Field("image", &BusyCharacter::image).Operation("SetImage", &BusyCharacter::SetImage);
}

void BusyCharacter::SetImage(const String& statusIcon) {
  // A status of "Chat" would load the sprite named iconPetBusyChat.
  image->sprite = Resources::Load<Sprite>(fmt::format("UI/Skins/Pet Busy/iconPetBusy{}", statusIcon));
}

}  // namespace pelluna
