/*
 * Walks the JSON of the world's files for the section readers and remembers each value it hands
 * out. Both operator[] and Items go through Child, so all entries that stem from one root share a
 * single set of read values. RequireAllRead compares that set with the keys of each map, so it
 * belongs after the reading. Entries hold plain pointers to the JSON and the catalogue, and both
 * must outlive them.
 */
#include "sandbox/catalogue/Entry.h"

#include <cmath>

#include "core/diagnostics/Error.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/catalogue/Catalogue.h"

namespace pelluna::sandbox {

Entry::Entry(Catalogue& catalogue, std::string name, const Json& value)
    : catalogue(&catalogue), name(std::move(name)), value(&value) {}

Entry Entry::operator[](std::string_view key) const { return Child(std::string(key), (*value)[key]); }

std::vector<Entry> Entry::Items() const {
  std::vector<Entry> items;
  // Items of a list have no key and keep the list's name, while members of a map take their key.
  for (const Json& item : value->Items()) items.push_back(Child(name, item));
  for (const auto& [key, member] : value->Members()) items.push_back(Child(key, member));
  // A lone value counts as a list of one, so "a.png" reads like ["a.png"]. An absent value gives
  // no items.
  if (*this && !value->IsArray() && !value->IsObject()) items.push_back(*this);
  return items;
}

List<String> Entry::Texts() const {
  auto texts = List<String>::Create();
  for (const Entry& item : Items()) texts.Add(item.Text());
  return texts;
}

DateTime Entry::Date() const { return DateTime::Parse(Text().View()) + catalogue->DateShift(); }

Ref<PlxPosition> Entry::Position() const {
  // Positions are whole hundredths: 1.25 becomes 125. Rounding matters, as 0.29 * 100 falls just
  // below 29 and a plain cast would give 28.
  const auto axis = [&](int index) { return static_cast<int>(std::lround((*value)[index].AsDouble() * 100)); };
  return New<PlxPosition>(axis(0), axis(1), axis(2));
}

void Entry::ReadAssets(PlxAssetContainer& container) const {
  if (!container.assetMap) container.assetMap = decltype(container.assetMap)::Create();
  if (!container.assetPackages) container.assetPackages = decltype(container.assetPackages)::Create();
  // A map here is one asset. Items would split it into its file, kind and group.
  for (const Entry& item : IsMap() ? std::vector{*this} : Items()) {
    const Ref<PlxAsset> asset = catalogue->DeliveredAsset((item.IsMap() ? item["file"] : item).Text().Str());
    asset->assetTypeName = item["kind"].Text(asset->assetTypeName);
    asset->groupName = item["group"].Text("");
    container.assetMap[asset->assetTypeName].Add(asset);
  }
}

void Entry::RequireAllRead() const {
  for (const auto& [key, member] : value->Members()) {
    if (!read->contains(&member)) throw FormatError("unknown key '{}'", key);
  }
  // Items returns a plain value as its own item, so without this stop the recursion would never
  // end.
  if (!value->IsArray() && !value->IsObject()) return;
  // Items marks each member as read, so it may only run after the loop above has looked for unread
  // keys.
  for (const Entry& item : Items()) item.RequireAllRead();
}

// The copy shares the set through its shared_ptr. Asking for a value is what marks it, whether or
// not it is then converted.
Entry Entry::Child(std::string childName, const Json& child) const {
  Entry entry = *this;
  entry.name = std::move(childName);
  entry.value = &child;
  read->insert(&child);
  return entry;
}

}  // namespace pelluna::sandbox
