#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/WirePairs.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

class Image;
class Label;
class PlxItem;
class RawPicture;
class SkillsUI;

/// A slot of the skills window: one of the chosen pet's skills with its level, and the place where a skill card is
/// dropped to teach, raise or replace that skill.
class SkillSlot : public DropTarget, public PointerEnterHandler, public PointerClickHandler {
 public:
  using Self = SkillSlot;
  using Skill = Ref<PlxOIDIntPair>;
  static constexpr const char* kSkillCategory = "Skill";

  static void Describe(Type<SkillSlot>& type);

  void SetParent(const Weak<SkillsUI>& parent, const Skill& skill);
  /// Resolves once the skill's template is known.
  Promise<> SetSkill(const Skill& skill);
  void SetLevel(const Skill& skill);
  void SetNameAndIcon(const Ref<PlxItem>& newSkill);
  void Reset();

  List<String> RequiredItemCategories() override { return {kSkillCategory}; }
  bool ContainerValidItem(const Item& playerItem) override;
  /// Whether another slot of the window holds the skill that the card teaches.
  bool BelongsToOtherCell(const Item& playerItem) const;
  Promise<bool> OnDrop(List<Item> skillCards, int index, Vector3 point, Quaternion rotation) override;
  Promise<bool> OnSuccess(Item skillCard, PlxOID oldSkill);

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerClick(const Ref<PointerEvent>& event) override;

  const Skill& GetSkill() const { return skill; }
  const Ref<PlxItem>& SkillType() const { return skillType; }
  int Level() const;

 private:
  Promise<> FetchSkillType(Skill shown);

  Weak<Label> levelText;
  Weak<Image> level;
  Weak<RawPicture> rawImage;
  Weak<SceneObject> levelGroup;
  Weak<SkillsUI> parent;
  Skill skill;
  Ref<PlxItem> skillType;
};

}  // namespace pelluna
