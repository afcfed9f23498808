/*
 * Lists an item template's wire fields and holds the two cached tests behind the header's Is
 * methods.
 */
#include "protocol/model/templates/PlxItem.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

void PlxItem::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(name, isConsumable, isTradeable, isContainer, depth, height, width, isPresentable, acceptsPresentable,
       returnToDockNotAllowed, qualityIndex, sellPrice, isUserSellable, growthRate, matureDuration, decayDuration,
       quantity, itemCategories, slotIds, ruleAttributes);
}

bool PlxItem::IsABed() const {
  // The space matters: "Red Bed" matches, while "Bedroll" has no " Bed" in it.
  if (!isABed) isABed = name.Contains(" Bed");
  return *isABed;
}

bool PlxItem::InCategory(std::optional<bool>& answer, std::string_view namePart) const {
  // False is kept as well as true. A null category counts as no match.
  if (!answer)
    answer = itemCategories.Any([&](const auto& category) { return category && category->name.Contains(namePart); });
  return *answer;
}

}  // namespace pelluna
