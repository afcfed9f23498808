/*
 * Shows a rarity by activating its badge object and loading its icon from a common folder.
 * SetRarity first hides every badge and the icon, then turns on what fits, so it can be called
 * again with another rarity without clearing anything beforehand. Each scene reference is optional
 * and is tested before use.
 */
#include "world/pets/panels/RarityBadge.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {
namespace {

constexpr const char* kFolder = "UI/Skins/Rarity/";

// These names are joined to the folder to form the resource path, so they must match the picture
// names there: RARITY_RARE leads to "UI/Skins/Rarity/rarityRare".
const char* IconOf(int rarity) {
  switch (rarity) {
    case PlxAvatar::RARITY_COMMON: return "rarityCommon";
    case PlxAvatar::RARITY_UNCOMMON: return "rarityUncommon";
    case PlxAvatar::RARITY_RARE: return "rarityRare";
    case PlxAvatar::RARITY_SUPER_RARE: return "raritySuperRare";
    case PlxAvatar::RARITY_ULTRA_RARE: return "rarityUltraRare";
    default: return "";
  }
}

}  // namespace

PELLUNA_COMPONENT(RarityBadge);

void RarityBadge::Describe(Type<RarityBadge>& type) {
  using Self = RarityBadge;
  type.Field("rarityIcon", &Self::rarityIcon).Field("common", &Self::common).Field("uncommon", &Self::uncommon);
  type.Field("rare", &Self::rare).Field("superrare", &Self::superrare).Field("ultrarare", &Self::ultrarare);
}

String RarityBadge::IconPath(int rarity) { return String(kFolder) + IconOf(rarity); }

void RarityBadge::SetRarity(int rarity) {
  const Weak<SceneObject> badges[] = {common, uncommon, rare, superrare, ultrarare};
  // The previous rarity is not remembered, so all badges are switched off; otherwise going from
  // common to rare would leave both showing.
  for (const auto& badge : badges) {
    if (badge) badge->SetActive(false);
  }
  if (rarityIcon) rarityIcon->Object()->SetActive(false);
  // A value outside the five known rarities selects null, and no badge object is turned on.
  const Weak<SceneObject> shown = rarity == PlxAvatar::RARITY_COMMON       ? common
                                  : rarity == PlxAvatar::RARITY_UNCOMMON   ? uncommon
                                  : rarity == PlxAvatar::RARITY_RARE       ? rare
                                  : rarity == PlxAvatar::RARITY_SUPER_RARE ? superrare
                                  : rarity == PlxAvatar::RARITY_ULTRA_RARE ? ultrarare
                                                                           : nullptr;
  if (shown) shown->SetActive(true);
  // The badge object is already showing by now, so a badge set up without an icon still works.
  if (!rarityIcon) return;
  // A rarity without a badge asks for the bare folder, which names no picture: the icon stays empty.
  rarityIcon->SetTexture(Resources::Load<Texture>(IconPath(rarity)));
  // The icon, hidden above, comes back only once its texture has been replaced.
  rarityIcon->Object()->SetActive(true);
}

}  // namespace pelluna
