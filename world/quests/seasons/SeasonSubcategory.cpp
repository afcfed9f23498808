/*
 * Binds a tab to one episode and, when switched on, hands that episode to the season's details
 * view found among its parents. Initialize has to come first, as a tab without an episode ignores
 * the switch.
 */
#include "world/quests/seasons/SeasonSubcategory.h"

#include "core/diagnostics/Error.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/seasons/SeasonDetailsController.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonSubcategory);

namespace {

using Self = SeasonSubcategory;

}  // namespace

void SeasonSubcategory::Describe(Type<SeasonSubcategory>& type) {
  type.Field("text", &Self::text).Field("toggle", &Self::toggle).Field("locked", &Self::locked);
  type.Operation("OnToggle", &Self::OnToggle);
}

Weak<QuestController> SeasonSubcategory::GetQuestController() const {
  throw NotImplementedError("A season's episode tab does not give its quest");
}

void SeasonSubcategory::Initialize(const Weak<QuestController>& bound, bool) {
  controller = bound.As<ParentQuestController>();
  const auto settings = bound ? bound->GetQuestSettings() : nullptr;
  if (text && settings) text->SetText(settings->description);
  if (toggle) {
    // Inactive parents are searched too, so the group is found even while the dialog is still
    // hidden.
    if (const auto group = FindInParents<ToggleGroup>(Inactive::Include)) toggle->SetGroup(group);
  }
  if (locked) locked->SetActive(controller && controller->GetQuest()->locked);
}

void SeasonSubcategory::OnToggle(bool on) {
  // Switching off is ignored, so only the newly chosen tab changes the preview.
  if (!on || !controller) return;
  if (const auto details = FindInParents<SeasonDetailsController>(Inactive::Include))
    details->UpdatePreview(controller);
}

}  // namespace pelluna
