/*
 * Supplies a species' field list and accent ids, and turns a rarity number into what the interface
 * shows for it. The four rarity getters share one table through LookOf, so a new rarity needs a
 * single new row.
 */
#include "protocol/model/templates/PlxAvatar.h"

#include "protocol/codec/Wire.h"

namespace pelluna {
namespace {

struct RarityLook {
  int rarity;
  const char* text;
  Color color;
  const char* lettering;
  const char* icon;
};

constexpr Color kGreen{0, 1, 0.47f};
constexpr Color kBlue{0.23f, 0.78f, 1};
constexpr Color kPink{1, 0.31f, 1};
constexpr Color kOrange{1, 0.47f, 0.23f};

// The plush rows repeat the text, color and lettering of their plain rarity and differ in the icon
// alone. The Common row has to stay first, because LookOf falls back to it.
constexpr RarityLook kLooks[] = {
    {PlxAvatar::RARITY_COMMON, "Common", Color::White(), "txtCommon", "rarityCommon"},
    {PlxAvatar::RARITY_UNCOMMON, "Uncommon", kGreen, "txtUncommon", "rarityUncommon"},
    {PlxAvatar::RARITY_RARE, "Rare", kBlue, "txtRare", "rarityRare"},
    {PlxAvatar::RARITY_RARE_PLUSH, "Rare", kBlue, "txtRare", "rarityRarePlush"},
    {PlxAvatar::RARITY_SUPER_RARE, "Super Rare", kPink, "txtSuperRare", "raritySuperRare"},
    {PlxAvatar::RARITY_ULTRA_RARE, "Ultra Rare", kOrange, "txtUltraRare", "rarityUltraRare"},
    {PlxAvatar::RARITY_ULTRA_RARE_PLUSH, "Ultra Rare", kOrange, "txtUltraRare", "rarityLEPlush"},
};

// Matches on the rarity field, not the row position. Rarity 4 finds the fourth row, giving "Rare"
// and "rarityRarePlush"; 0 (RARITY_DEFAULT) and 8 match no row and give Common. The reference
// points into the constant table, so it stays valid.
const RarityLook& LookOf(int rarity) {
  for (const RarityLook& look : kLooks) {
    if (look.rarity == rarity) return look;
  }
  return kLooks[0];
}

// For example, "txtRare" becomes "UI/Skins/Rarity/txtRare".
String SkinPath(const char* picture) { return fmt::format("UI/Skins/Rarity/{}", picture); }

}  // namespace

void PlxAvatar::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(dimensions, weight, height, maxOutfits, name, description, param, breed, state, rarity, babyTasks, kidTasks,
       isBreedable, accent01ID, accent02ID, accent03ID, accent04ID, accent05ID, accent06ID, accent07ID, accent08ID,
       accent09ID, accent10ID, productType);
}

List<PlxOID> PlxAvatar::GetAccentIds() const {
  return {accent01ID, accent02ID, accent03ID, accent04ID, accent05ID,
          accent06ID, accent07ID, accent08ID, accent09ID, accent10ID};
}

String PlxAvatar::GetTextForRarity(int rarity) { return LookOf(rarity).text; }

Color PlxAvatar::GetTextColorForRarity(int rarity) { return LookOf(rarity).color; }

String PlxAvatar::GetTextGraphicForRarity(int rarity) { return SkinPath(LookOf(rarity).lettering); }

String PlxAvatar::GetRarityIconPath(int rarity) { return SkinPath(LookOf(rarity).icon); }

}  // namespace pelluna
