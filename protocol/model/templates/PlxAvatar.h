/*
 * Describes a pet species as plain data on top of its template assets, with named constants for
 * state, rarity and product type. The static getters take a rarity number and need no species
 * object, so they also serve callers that have just the number.
 */
#pragma once

#include "core/math/Color.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A pet species.
class PlxAvatar : public PlxAssetContainer {
 public:
  static constexpr int16_t STATE_ADULT = 0;
  static constexpr int16_t STATE_KID = 1;
  static constexpr int16_t STATE_BABY = 2;

  // Has no look of its own: the rarity getters show it as Common. It is also the value a new
  // record's rarity starts with.
  static constexpr int16_t RARITY_DEFAULT = 0;
  static constexpr int16_t RARITY_COMMON = 1;
  static constexpr int16_t RARITY_UNCOMMON = 2;
  static constexpr int16_t RARITY_RARE = 3;
  static constexpr int16_t RARITY_RARE_PLUSH = 4;
  static constexpr int16_t RARITY_SUPER_RARE = 5;
  static constexpr int16_t RARITY_ULTRA_RARE = 6;
  static constexpr int16_t RARITY_ULTRA_RARE_PLUSH = 7;

  static constexpr int PRODUCT_TYPE_BASE = 0;
  static constexpr int PRODUCT_TYPE_ELECTRONIC = 1;
  static constexpr int PRODUCT_TYPE_RETAIL = 2;

  String dimensions;
  double weight = 0;
  double height = 0;
  int16_t maxOutfits = 0;
  String name;
  String description;
  String param;
  int16_t breed = 0;
  int16_t state = 0;
  int16_t rarity = 0;
  int16_t babyTasks = 0;
  int16_t kidTasks = 0;
  bool isBreedable = false;
  // The ten slots are separate members, so GetAccentIds and Fields each spell them out. In the
  // list from GetAccentIds slot 1 has index 0 and slot 10 index 9.
  PlxOID accent01ID;
  PlxOID accent02ID;
  PlxOID accent03ID;
  PlxOID accent04ID;
  PlxOID accent05ID;
  PlxOID accent06ID;
  PlxOID accent07ID;
  PlxOID accent08ID;
  PlxOID accent09ID;
  PlxOID accent10ID;
  int productType = 0;

  /// Always ten entries, in slot order; none for an empty slot.
  List<PlxOID> GetAccentIds() const;

  static String GetTextForRarity(int rarity);
  static Color GetTextColorForRarity(int rarity);
  /// The resource path of the rarity's lettering.
  static String GetTextGraphicForRarity(int rarity);
  static String GetRarityIconPath(int rarity);

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
