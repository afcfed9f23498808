/*
 * Holds an item template's values and answers what kind of item it is. Fields passes the values
 * through the codec, while the Is methods derive their answers from the categories' names, or for
 * beds from the item's own name. Each answer is worked out on the first call and kept in a mutable
 * optional, so the name and categories must be filled in before the first test.
 */
#pragma once

#include <optional>

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxItemCategory;

/// An item template.
class PlxItem : public PlxAssetContainer {
 public:
  String name;
  bool isConsumable = false;
  bool isTradeable = false;
  bool isContainer = false;
  int depth = 0;
  int height = 0;
  int width = 0;
  bool isPresentable = false;
  bool acceptsPresentable = false;
  bool returnToDockNotAllowed = false;
  int qualityIndex = 0;  ///< See RootConst::GetItemQualityIndexRarity.
  int64_t sellPrice = 0;
  bool isUserSellable = false;
  int growthRate = 0;
  int matureDuration = 0;
  int decayDuration = 0;
  int quantity = 0;
  // Searched by InCategory. While the list is empty, each category test answers false and keeps
  // that answer.
  List<Ref<PlxItemCategory>> itemCategories;
  List<PlxOID> slotIds;  ///< The slots that it can occupy.
  List<String> ruleAttributes;

  // Each test is made once: its answer stays, whatever becomes of the name and the categories.
  bool IsACrib() const { return InCategory(isACrib, "Crib"); }
  bool IsABed() const;
  bool IsAStroller() const { return InCategory(isAStroller, "Stroller"); }
  bool IsHarvestable() const { return InCategory(isHarvestable, "Harvestable"); }
  bool IsAGem() const { return InCategory(isAGem, "Gems"); }
  bool IsSlag() const { return InCategory(isSlag, "Slag"); }
  bool IsCompetitionFood() const { return InCategory(isCompetitionFood, "Competition Food"); }
  // Independent of the isContainer field, which comes from the wire and not from a category.
  bool IsContainer3D() const { return InCategory(isContainer3D, "Container3D"); }
  bool IsHeirloomNoDuplicates() const { return InCategory(isHeirloomNoDuplicates, "HeirloomNoDuplicates"); }
  bool IsHeirloomSmall() const { return InCategory(isHeirloomSmall, "HeirloomSmall"); }
  bool IsHeirloomRegular() const { return InCategory(isHeirloomRegular, "HeirloomRegular"); }
  bool IsHeirloomDiamondSmall() const { return InCategory(isHeirloomDiamondSmall, "HeirloomDiamondSmall"); }
  bool IsHeirloomDiamondRegular() const { return InCategory(isHeirloomDiamondRegular, "HeirloomDiamondRegular"); }
  // Keeps no answer of its own, but combines two that are kept.
  bool IsHeirloomDiamond() const { return IsHeirloomDiamondSmall() || IsHeirloomDiamondRegular(); }
  bool IsHeirloom() const {
    // The diamond tests are needed here because "HeirloomDiamondSmall" does not contain
    // "HeirloomSmall".
    return IsHeirloomSmall() || IsHeirloomRegular() || IsHeirloomNoDuplicates() || IsHeirloomDiamond();
  }

  void Fields(Wire& wire) override;

 private:
  // The answer passed in must belong to the same name part on each call, since a filled answer is
  // returned without looking at namePart.
  bool InCategory(std::optional<bool>& answer, std::string_view namePart) const;

  // Empty means not yet asked. These are left out of Fields, and const methods write them.
  mutable std::optional<bool> isACrib, isABed, isAStroller, isHarvestable, isAGem, isSlag, isCompetitionFood,
      isContainer3D;
  mutable std::optional<bool> isHeirloomNoDuplicates, isHeirloomSmall, isHeirloomRegular, isHeirloomDiamondSmall,
      isHeirloomDiamondRegular;
};

}  // namespace pelluna
