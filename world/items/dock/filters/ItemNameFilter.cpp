/*
 * Narrows the dock by typed text on top of a base filter. The text is split into keywords once,
 * when it changes, and a refresh follows; each item test then takes a copy of them and runs after
 * the inherited test. While displayAllItems is set, the category asked for is ignored, so matches
 * from all dock categories show together.
 */
#include "world/items/dock/filters/ItemNameFilter.h"

#include "core/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/items/dock/ItemCategoriesController.h"

namespace pelluna {
namespace {

constexpr float kShade = 0.63f;

// A single character counts only as the first keyword, and then ends the list: "a hat" gives just
// "a", while "red a hat red" gives "red" and "hat".
List<String> KeywordsOf(const String& text) {
  List<String> keywords;
  for (const String& part : Text::Split(text, ' ', Text::EmptyParts::Drop)) {
    if (part.Length() == 1 && keywords.IsEmpty()) return {part};
    if (part.Length() > 1 && !keywords.Contains(part)) keywords.Add(part);
  }
  return keywords;
}

bool MatchesKeywords(const Ref<PlxItem>& item, const List<String>& keywords) {
  if (keywords.IsEmpty()) return true;
  if (!item || item->name.IsEmpty()) return false;
  // A lone character is tested against the start of the whole name, so "b" finds "Blue Hat" but
  // not "Old Boot".
  if (keywords.First().Length() == 1) return Text::StartsWithIgnoreCase(item->name, keywords.First());
  const List<String> words = Text::Split(item->name, ' ');
  // One matching keyword is enough. Attributes must match whole with their spaces removed, so "Top
  // Hat" needs "tophat".
  return keywords.Any([&](const String& keyword) {
    const auto beginsWithIt = [&](const String& word) { return Text::StartsWithIgnoreCase(word, keyword); };
    const auto isIt = [&](const String& attribute) {
      return Text::EqualsIgnoreCase(Text::Replace(attribute, " ", ""), keyword);
    };
    return words.Any(beginsWithIt) || item->ruleAttributes.Any(isIt);
  });
}

}  // namespace

ItemNameFilter::ItemNameFilter(const String& text, const Ref<ItemCategoriesFilter>& base, bool displayAllItems)
    : OverriderFilter(base), displayAllItems(displayAllItems) {
  SetFilterText(text);
}

void ItemNameFilter::SetFilterText(const String& text) {
  if (text == filterText) return;
  filterText = text;
  keywords = KeywordsOf(text);
  Refresh();
}

void ItemNameFilter::SetDisplayAllItems(bool value) {
  if (std::exchange(displayAllItems, value) != value) Refresh();
}

ItemNameFilter::ItemTest ItemNameFilter::GetAdditionalPredicate(PlxOID categoryId) const {
  if (!displayAllItems) return OverriderFilter::GetAdditionalPredicate(categoryId);
  return [](const auto& owned) {
    return owned->item && owned->item->itemCategories.Any([](const auto& each) { return each->showInDock; });
  };
}

Color ItemNameFilter::GetDockColor() const {
  return OverriderFilter::GetDockColor() * Color(kShade, kShade, kShade, 1);
}

void ItemNameFilter::OnAdded() {
  if (const auto panel = FindInScene<ItemCategoriesController>()) panel->Object()->SendDown("DisableParentCategory");
}

ItemNameFilter::ItemTest ItemNameFilter::BuildItemTest() const {
  return [passesBase = OverriderFilter::BuildItemTest(), keywords = keywords](const Ref<PlxPlayerItem>& owned) {
    return passesBase(owned) && MatchesKeywords(owned->item, keywords);
  };
}

}  // namespace pelluna
