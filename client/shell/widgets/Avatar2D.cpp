/*
 * LoadAvatar fills the tile and remembers the pet, and ReportClick sends that pet up, so
 * LoadAvatar has to come first for a click to carry one.
 */
#include "client/shell/widgets/Avatar2D.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {
namespace {

constexpr int kPictureSide = 128;

}  // namespace

PELLUNA_COMPONENT(Avatar2D);

void Avatar2D::Describe(Type<Avatar2D>& type) {
  type.Field("text", &Avatar2D::text).Operation("ReportClick", &Avatar2D::ReportClick);
}

void Avatar2D::LoadAvatar(const Ref<PlxPlayerAvatar>& pet) {
  playerAvatar = pet;
  // Made anew on each call, so that no two tiles share a texture to draw into.
  avatarSprite = New<Sprite>(New<Texture>(kPictureSide, kPictureSide, TextureOptions{.mipmaps = false}));
  GetComponent<Image>()->SetSprite(avatarSprite);
  text->GetComponent<Label>()->SetText(pet->name);
}

void Avatar2D::ReportClick() { Object()->SendUp("ActivePetChosen", playerAvatar); }

}  // namespace pelluna
