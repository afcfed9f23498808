/*
 * Runs one cell of the skills window: it shows a pet's skill and teaches the pet a card dropped on
 * it. SetSkill stores the skill and fetches its template, while SetLevel draws the level at once.
 * A drop is checked by ContainerValidItem, confirmed by the player in OnDrop and carried out by
 * OnSuccess, which redraws the cell from the returned changes and informs the parent window. The
 * template in skillType arrives later than skill, so the two can differ for a while.
 */
#include "world/pets/panels/SkillSlot.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/pets/panels/SkillsUI.h"

namespace pelluna {
namespace {

// A missing number counts as -1 and so as no value, whereas 0 is a value.
bool HasValue(const Ref<PlxOIDIntPair>& skill) { return skill && skill->b.value_or(-1) >= 0; }

}  // namespace

PELLUNA_COMPONENT(SkillSlot);

void SkillSlot::Describe(Type<SkillSlot>& type) {
  type.Field("levelText", &Self::levelText)
      .Field("level", &Self::level)
      .Field("rawImage", &Self::rawImage)
      .Field("levelGroup", &Self::levelGroup);
}

void SkillSlot::SetParent(const Weak<SkillsUI>& owner, const Skill& shown) {
  parent = owner;
  // The fetch is not awaited here, so the level appears right away and the icon follows.
  SetSkill(shown);
  SetLevel(shown);
}

Promise<> SkillSlot::SetSkill(const Skill& shown) {
  // The skill is stored before the fetch starts, because FetchSkillType compares against it to
  // recognise an outdated answer.
  skill = shown;
  if (!shown) {
    skillType = nullptr;
    return Promise<>::Resolved();
  }
  return FetchSkillType(shown);
}

Promise<> SkillSlot::FetchSkillType(Skill shown) {
  const auto templates =
      co_await GetSessionContext()->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs({shown->a});
  // A later choice of pet has the last word.
  if (!Object() || skill != shown || templates.IsEmpty()) co_return;
  // This must precede the assignment below: SetNameAndIcon compares the new template with the old
  // skillType, and would find them equal and load no icon.
  SetNameAndIcon(templates.First());
  skillType = templates.First();
}

void SkillSlot::SetNameAndIcon(const Ref<PlxItem>& newSkill) {
  if (newSkill && newSkill != skillType) DownloadManager::LoadDefaultRawImage(newSkill, rawImage, false);
}

int SkillSlot::Level() const { return PlxPlayerAvatar::GetSkillLevel(skill); }

void SkillSlot::SetLevel(const Skill& shown) {
  if (level) level->SetFill(PlxPlayerAvatar::GetSkillLevelProgress(shown));
  if (levelText) levelText->SetText(std::to_string(PlxPlayerAvatar::GetSkillLevel(shown)));
  // An empty cell hides its level group.
  if (levelGroup) levelGroup->SetActive(shown != nullptr);
}

void SkillSlot::Reset() {
  // Zero alpha hides the old picture while the image object stays active.
  if (rawImage) rawImage->SetColor(Color::White().WithAlpha(0));
  skillType = nullptr;
  skill = nullptr;
  if (level) level->SetFill(0);
}

bool SkillSlot::BelongsToOtherCell(const Item& playerItem) const {
  if (!parent) return false;
  // Only cells that hold a skill can claim a card, and this cell never counts as another.
  return parent->GetSlots().Any([&](const Weak<SkillSlot>& other) {
    return other && other.Get() != this && other->skill && SkillsUI::MatchCategory(other->skillType, playerItem);
  });
}

bool SkillSlot::ContainerValidItem(const Item& playerItem) {
  if (!DropTarget::ContainerValidItem(playerItem)) return false;
  // If this cell holds skill A and its neighbour is empty, a card of A is accepted here but
  // refused next door. A card that matches no cell is accepted by either, here as a replacement.
  if (skill && SkillsUI::MatchCategory(skillType, playerItem)) return true;
  return !BelongsToOtherCell(playerItem);
}

Promise<bool> SkillSlot::OnDrop(List<Item> skillCards, int index, Vector3 point, Quaternion rotation) {
  if (!co_await DropTarget::OnDrop(skillCards, index, point, rotation)) co_return false;
  // Only the first card of the drop is used, even if more were dropped.
  const Item card = skillCards.First();
  const Ref<PlxPlayerAvatar> pet = parent ? parent->GetCurrentAvatar() : nullptr;
  // Without a chosen pet there is nobody to teach.
  if (!pet) co_return false;

  // An empty cell, or a card matching the skill already here, counts as assigning and passes an
  // empty id on. Any other card replaces the skill, which changes the question and passes the old
  // skill's id.
  const bool assigns = !skill || SkillsUI::MatchCategory(skillType, card);
  const String cardName = card->item->name;
  const String text =
      assigns ? "Are you sure you want to assign " + cardName + " to " + pet->name + " ? This cannot be undone."
              : "Are you sure you want to replace " + (skillType ? skillType->name : String()) + " with " + cardName +
                    " ? This cannot be undone.";
  // Only the message holds the deferred: a message that goes unanswered rejects the drop.
  const Promise<bool> agreed = [&] {
    Deferred<bool> answer;
    SystemMessageManager::DoSystemMessage("Please Confirm!", text, "Yes", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
                                          {this, [answer](bool yes) mutable { answer.Resolve(yes); }},
                                          SystemMessageManager::kDefaultSkin, SystemMessageManager::kQuestionTemplate,
                                          "No");
    return answer.GetPromise();
  }();
  if (!co_await agreed) co_return false;
  co_return co_await OnSuccess(card, assigns ? PlxOID() : skill->a);
}

Promise<bool> SkillSlot::OnSuccess(Item skillCard, PlxOID oldSkill) {
  const Ref<PlxPlayerAvatar> pet = parent ? parent->GetCurrentAvatar() : nullptr;
  if (!pet) co_return false;
  const auto use = GetSession()->Player()->ConsumeSkillCard(pet->oid, skillCard, oldSkill);
  if (!co_await use.Succeeds()) co_return false;
  const List<Skill> changes = co_await use;
  // The card has been used by now, so the drop still counts as successful although the cell is
  // gone.
  if (!Object()) co_return true;

  Skill next;
  if (!skill) {
    next = changes.IsEmpty() ? nullptr : changes.First();
  } else {
    const PlxOID own = skill->a;
    // A change to the cell's own skill comes first. If that is absent or has no value left, a
    // change with another id is taken: from (A, -1) and (B, 0) a cell holding A moves on to B.
    next = changes.Find([&](const Skill& change) { return change && change->a == own; });
    if (!HasValue(next)) next = changes.Find([&](const Skill& change) { return change && change->a != own; });
  }
  // The level is redrawn while the template is still loading, but the parent is told only after
  // the wait, when a template that arrived is already in skillType.
  const Promise<> typed = SetSkill(next);
  SetLevel(next);
  co_await typed;
  if (parent && Object()) {
    parent->SkillsUI_OnSlotHoverOverItem(this);
    parent->ConfirmUpgrade();
  }
  co_return true;
}

void SkillSlot::OnPointerEnter(const Ref<PointerEvent>&) {
  // Empty cells stay silent, so passing over one does not change what the parent shows.
  if (parent && skill) parent->SkillsUI_OnSlotHoverOverItem(this);
}

void SkillSlot::OnPointerClick(const Ref<PointerEvent>&) {
  if (parent && skill) parent->SkillsUI_OnSlotHoverOverItem(this);
}

}  // namespace pelluna
