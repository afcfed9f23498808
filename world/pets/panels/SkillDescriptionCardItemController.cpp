/*
 * Fills a skill card with a picture and two texts taken from the assets of a skill's categories.
 * Picture and text each pick a category through DescribingCategory with their own asset kind, so
 * they may come from different ones. LevelTexts then chooses the lines for the current and next
 * level. The level is read only after the description file has loaded, so it must be set by then;
 * setting it later does not rewrite the labels. Reset hides the text holders, and a finished
 * picture load shows them again.
 */
#include "world/pets/panels/SkillDescriptionCardItemController.h"

#include <algorithm>

#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {
namespace {

constexpr const char* kForbidden = "Placeholders/forbidden";
constexpr const char* kConfiguration = "Configuration";

// A null category and a missing kind both give an empty list, so callers need just one test.
List<Ref<PlxAsset>> AssetsOf(const Ref<PlxItemCategory>& category, const char* kind) {
  const auto* found = category ? category->assetMap.Find(kind) : nullptr;
  return found ? *found : List<Ref<PlxAsset>>();
}

}  // namespace

PELLUNA_COMPONENT(SkillDescriptionCardItemController);

void SkillDescriptionCardItemController::Describe(Type<SkillDescriptionCardItemController>& type) {
  type.Field("nextLevelItemDescriptor", &Self::nextLevelItemDescriptor);
}

Ref<PlxItemCategory> SkillDescriptionCardItemController::DescribingCategory(const Ref<PlxItem>& item,
                                                                            const char* assetKind) {
  if (!item || item->itemCategories.IsEmpty()) return nullptr;
  const auto describing = item->itemCategories.Find([&](const Ref<PlxItemCategory>& category) {
    return category && category->parentId != kExcludedParentCategory && !AssetsOf(category, assetKind).IsEmpty();
  });
  // This fallback may have no assets of the kind or may sit under the excluded parent, so callers
  // must still be ready for an empty list.
  return describing ? describing : item->itemCategories.First();
}

std::pair<String, String> SkillDescriptionCardItemController::LevelTexts(const List<String>& levelInfos,
                                                                         int currentLevel) {
  const int index = std::max(currentLevel - 1, 0);
  const auto line = [&](int at) { return levelInfos && levelInfos.HasIndex(at) ? levelInfos[at] : String(""); };
  // A file with fewer lines than the level leaves the current text blank rather than telling of another level.
  return {line(index), levelInfos && levelInfos.HasIndex(index + 1) ? line(index + 1) : String(kMaximumLevelText)};
}

void SkillDescriptionCardItemController::Reset() {
  ItemController::Reset();
  ShowTextHolders(false);
}

void SkillDescriptionCardItemController::ShowTextHolders(bool shown) const {
  for (const Weak<Label>& text : {itemDescriptor, nextLevelItemDescriptor}) {
    // The parent is switched instead of the label, so whatever else sits in the holder appears and
    // disappears with the text.
    if (text && text->Object()->Parent()) text->Object()->Parent()->SetActive(shown);
  }
}

Promise<Ref<PlxAsset>> SkillDescriptionCardItemController::LoadImage() {
  // The stack must hold at least one item; the first one stands for the whole stack.
  return LoadImageFromCategory(stack.items.First()->item);
}

// The promise is not awaited, so this returns before the labels have their text.
void SkillDescriptionCardItemController::LoadText(const Item& item) { LoadTextFromCategory(item->item); }

Promise<Ref<PlxAsset>> SkillDescriptionCardItemController::LoadImageFromCategory(Ref<PlxItem> categoryItem) {
  const Ref<PlxItemCategory> category = DescribingCategory(categoryItem, AssetKinds::kBundledPicture);
  if (!category) {
    if (itemImage) itemImage->SetTexture(Resources::Load<Texture>(kForbidden));
    co_return nullptr;
  }
  const Ref<PlxAsset> shown = co_await DownloadManager::LoadDefaultRawImage(category, itemImage, resizeItem);
  // The card may have been destroyed while the picture loaded, so its object is checked before the
  // labels are touched.
  if (Object()) ShowTextHolders(true);
  co_return shown;
}

Promise<> SkillDescriptionCardItemController::LoadTextFromCategory(Ref<PlxItem> categoryItem) {
  const List<Ref<PlxAsset>> files = AssetsOf(DescribingCategory(categoryItem, AssetKinds::kJson), AssetKinds::kJson);
  if (files.IsEmpty()) {
    Log::Warning(kFailedText);
    co_return;
  }
  // A file in the configuration group is preferred; without one, the first file of the category is
  // used.
  const auto configuration = files.Find([](const auto& file) { return file->groupName == kConfiguration; });
  const auto load = DownloadManager::LoadAsset<SkillLevelnfo>(configuration ? configuration : files.First());
  // Waiting for the outcome first lets a failed load end in a warning instead of failing this
  // promise. The await further down takes the value of the finished load.
  if (!co_await load.Succeeds()) {
    Log::Warning(kFailedText);
    co_return;
  }
  const Ref<SkillLevelnfo> info = co_await load;
  if (!Object() || !info) co_return;
  const auto [now, next] = LevelTexts(info->levelInfos, currentLevel);
  if (itemDescriptor) itemDescriptor->SetText(now);
  if (nextLevelItemDescriptor) nextLevelItemDescriptor->SetText(next);
}

}  // namespace pelluna
