/*
 * Fills a card from an accent and reveals it with an effect and a sound chosen by rarity. SetData
 * comes first, since it picks the soundFile that ShowCard plays; Clear empties and hides the card
 * for its next use.
 */
#include "world/pets/panels/AccentCard.h"

#include "client/shell/sound/MusicController.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"

namespace pelluna {

PELLUNA_COMPONENT(AccentCard);

void AccentCard::Describe(Type<AccentCard>& type) {
  using Self = AccentCard;
  type.Field("accentName", &Self::accentName).Field("previewIcon", &Self::previewIcon);
  type.Field("rankIcon", &Self::rankIcon).Field("rarity1Effect", &Self::rarity1Effect);
  type.Field("rarity2Effect", &Self::rarity2Effect).Field("rarity3Effect", &Self::rarity3Effect);
  type.Field("rarity4Effect", &Self::rarity4Effect).Field("rarity5Effect", &Self::rarity5Effect);
  type.Field("border", &Self::border).Field("soundFile", &Self::soundFile);
}

// Plush rarities share the reveal of their plain counterparts: RARITY_RARE_PLUSH gives effect 3
// and prize_c, as RARITY_RARE does. Values not listed, among them the 0 that SetData uses for a
// missing rarity, fall to the lowest reveal.
std::pair<int, const char*> AccentCard::RevealFor(int rarity) {
  switch (rarity) {
    case PlxAvatar::RARITY_UNCOMMON: return {2, "UI/Sounds/prize_b"};
    case PlxAvatar::RARITY_RARE:
    case PlxAvatar::RARITY_RARE_PLUSH: return {3, "UI/Sounds/prize_c"};
    case PlxAvatar::RARITY_SUPER_RARE: return {4, "UI/Sounds/prize_d"};
    case PlxAvatar::RARITY_ULTRA_RARE:
    case PlxAvatar::RARITY_ULTRA_RARE_PLUSH: return {5, "UI/Sounds/prize_e"};
    default: return {1, "UI/Sounds/prize_a"};
  }
}

// Null for a level outside 1 to 5 and for an effect that was not assigned, so callers test the
// result.
Weak<SceneObject> AccentCard::Effect(int level) const {
  switch (level) {
    case 1: return rarity1Effect;
    case 2: return rarity2Effect;
    case 3: return rarity3Effect;
    case 4: return rarity4Effect;
    case 5: return rarity5Effect;
    default: return nullptr;
  }
}

void AccentCard::SetData(Ref<AvatarAccent> accent, bool effects) {
  data = accent;
  playEffects = effects;
  // Cards are reused, so the effect of the previous accent has to be switched off before a new one
  // is chosen.
  for (int level = 1; level <= 5; ++level) {
    if (const auto effect = Effect(level)) effect->SetActive(false);
  }
  const int rarity = accent ? accent->rarity.value_or(0) : 0;
  if (accentName) accentName->SetText(accent && accent->avatarAccent ? accent->avatarAccent->description : String());
  if (border) border->SetColor(GetTextColorForRarity(rarity));
  if (rankIcon) rankIcon->SetTexture(Resources::Load<Texture>(GetRarityIconPath(rarity)));
  // Without effects the method ends here, with name, border and icon set but no effect switched
  // on.
  if (!playEffects) return;
  const auto [level, sound] = RevealFor(rarity);
  if (const auto effect = Effect(level)) effect->SetActive(true);
  soundFile = sound;
}

void AccentCard::ShowCard() {
  MusicController::PlayEffect(soundFile);
  Object()->SetActive(true);
}

// Leaves the rarity effects as they are; the next SetData switches them off.
void AccentCard::Clear() {
  if (accentName) accentName->SetText("");
  if (previewIcon) previewIcon->SetTexture(nullptr);
  if (rankIcon) rankIcon->SetTexture(nullptr);
  data = nullptr;
  Object()->SetActive(false);
}

}  // namespace pelluna
