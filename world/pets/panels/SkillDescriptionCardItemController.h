#pragma once

#include "client/session/settings/SettingsBase.h"
#include "protocol/model/PlxOID.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {

class PlxItem;
class PlxItemCategory;

/// The description card of the skills window: a skill's picture, what its current level does and what the next one
/// will. The texts come from the skill's description file, one line a level.
class SkillDescriptionCardItemController : public ItemController {
 public:
  using Self = SkillDescriptionCardItemController;
  /// Categories under this one are the dock's and say nothing of a skill.
  static constexpr PlxOID kExcludedParentCategory{4, 5, 0, 9391228};
  static constexpr const char* kMaximumLevelText = "Pet is at the current maximum level.";
  static constexpr const char* kFailedText = "Failed to load skill description json";

  /// The skill description file.
  struct SkillLevelnfo : SettingsBase {
    /// Entry i describes level i + 1.
    List<String> levelInfos;
    void Fields(JsonFields& json) override { json("levelInfos", levelInfos); }
  };

  static void Describe(Type<SkillDescriptionCardItemController>& type);
  /// The first category not under the excluded one that has assets of the kind, else the first; none without any.
  static Ref<PlxItemCategory> DescribingCategory(const Ref<PlxItem>& item, const char* assetKind);
  /// What the card says of a level and of the next one.
  static std::pair<String, String> LevelTexts(const List<String>& levelInfos, int currentLevel);

  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level) { currentLevel = level; }

  void Reset() override;
  /// Resolves once the picture is there; at once with none for a template without categories.
  Promise<Ref<PlxAsset>> LoadImageFromCategory(Ref<PlxItem> categoryItem);
  Promise<> LoadTextFromCategory(Ref<PlxItem> categoryItem);

 protected:
  float transparencyAlpha() const override { return 1; }
  Promise<Ref<PlxAsset>> LoadImage() override;
  void LoadText(const Item& item) override;

 private:
  void ShowTextHolders(bool shown) const;

  Weak<Label> nextLevelItemDescriptor;
  int currentLevel = 0;
};

}  // namespace pelluna
