/*
 * Fills a task's entry in two steps: picture and description at once, progress and points when
 * their requests are answered. Both requests go through the quest controller kept by Initialize,
 * so they start only after it is known to exist.
 */
#include "world/quests/seasons/SeasonTask.h"
#include "protocol/model/templates/AssetKinds.h"

#include <cstdlib>

#include "client/session/rules/RuledObject.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Error.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/seasons/SeasonQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonTask);

namespace {

using Self = SeasonTask;

constexpr const char* kExcluded = "@ExcludeDisplay";

}  // namespace

void SeasonTask::Describe(Type<SeasonTask>& type) {
  type.Field("image", &Self::image).Field("text", &Self::text).Field("textAwards", &Self::textAwards);
  type.Field("progress", &Self::progress).Field("completionIcon", &Self::completionIcon);
}

Weak<QuestController> SeasonTask::GetQuestController() const {
  throw NotImplementedError("A season's task entry does not give its quest");
}

// Sums amounts over the counted objectives instead of averaging their shares: 3 of 5 and -2 of -5
// give 5 / 10 = 0.5. Absolute values keep objectives that take something away from cancelling the
// others.
float SeasonTask::ProgressOf(const List<Ref<RuledObject>>& objectives, bool* complete) {
  int64_t current = 0;
  int64_t total = 0;
  for (const auto& objective : objectives) {
    // The empty check must come first, as the next one reads the first id.
    if (objective->oids.IsEmpty() || objective->oids.First().ObjectType() == 0) continue;
    if (objective->expression.Contains(kExcluded)) continue;
    current += std::llabs(objective->currentAmount);
    total += std::llabs(objective->totalAmount);
  }
  // A total of at least 1 avoids dividing by zero, so a list with nothing to count gives 0.
  total = std::max<int64_t>(total, 1);
  if (complete) *complete = total == 1 && current > 0;
  return static_cast<float>(current) / static_cast<float>(total);
}

void SeasonTask::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller;
  if (!questController) return;
  const auto quest = questController->GetQuest();
  const auto pictures = quest->assetMap.Get(AssetKinds::kPng);
  if (pictures && !pictures.IsEmpty()) DownloadManager::LoadRawImage(pictures.First(), image, false);
  const auto settings = questController->GetQuestSettings();
  if (text && settings) text->SetText(settings->description);
  // A task closed successfully gets its icon without asking for progress, and a locked one gets
  // neither. The points are shown in all three cases.
  if (questController->IsClosedSuccessfully()) {
    if (completionIcon) completionIcon->SetActive(true);
  } else if (!quest->locked) {
    FillProgress();
  }
  FillPoints();
}

Promise<> SeasonTask::FillProgress() {
  const auto info = co_await questController->GetPlayerQuestInfo({}, RuleType::CompletionRule);
  bool complete = false;
  const float done = ProgressOf(RulePropertyParser::GetRuledObjects(info, {}, false), &complete);
  if (complete && completionIcon) completionIcon->SetActive(true);
  if (progress) progress->SetFill(done);
}

Promise<> SeasonTask::FillPoints() {
  const auto awards = co_await questController->GetAwards();
  // The season's points are one award among others, recognised by item name. If there is none, the
  // label keeps its text.
  const auto points = awards.Find(
      [](const auto& award) { return award->item && award->item->name == SeasonQuestController::kLevelItem; });
  if (points && textAwards) textAwards->SetText(points->amount);
}

}  // namespace pelluna
