/*
 * Fills the season's dialog from its quest controller. Initialize subscribes to item changes,
 * shows the instructions on a first visit and builds the episode tabs, while the time left and the
 * ladder of levels follow as their awaited answers arrive. Later item events update the pass and
 * the points without building the rows again. UpdatePreview replaces the task list with that of
 * another episode, or with a start date if the episode is locked.
 */
#include "world/quests/seasons/SeasonDetailsController.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/AssetKinds.h"

#include "client/session/PibbTime.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/scrolling/SetScrollPosition.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/quests/exchange/PrizeExchange.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/inworld/QuestTemplatePath.h"
#include "world/quests/seasons/SeasonProgressBar.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonDetailsController);

namespace {

using Self = SeasonDetailsController;
using State = PlxQuestState::PlxValue;

// Indexed by Month() - 1, so month 3 gives "Mar".
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A null object or one without an item gives an empty name, so callers can compare names without
// testing first.
String NameOf(const Ref<PlxPlayerQuestObject>& questItem) {
  return questItem && questItem->item ? questItem->item->name : String();
}

// Empty for a child without a controller, which the loops over children skip.
Weak<QuestController> ControllerOf(const Weak<SceneObject>& element) {
  return element ? element->GetComponent<QuestController>() : nullptr;
}

}  // namespace

void SeasonDetailsController::Describe(Type<SeasonDetailsController>& type) {
  type.Field("toggleGroup", &Self::toggleGroup).Field("previewContent", &Self::previewContent);
  type.Field("progressContent", &Self::progressContent).Field("description", &Self::description);
  type.Field("reminder", &Self::reminder).Field("currentPoints", &Self::currentPoints);
  type.Field("nextLevelPoints", &Self::nextLevelPoints).Field("lockText", &Self::lockText);
  type.Field("progress", &Self::progress).Field("tasks", &Self::tasks).Field("lockObject", &Self::lockObject);
  type.Field("ad", &Self::ad).Field("passOff", &Self::passOff).Field("passOn", &Self::passOn);
  type.Operation("OnDisplayInstructions", &Self::OnDisplayInstructions);
  type.Operation("OnProgress", &Self::OnProgress).Operation("OnTask", &Self::OnTask);
}

String SeasonDetailsController::TemplateFromServer(const String& text) {
  // The load serves only as a test: its result is dropped, and the text is handed back unchanged
  // for LoadControl to use.
  return QuestTemplatePath::Load(text.View()) ? text : String();
}

void SeasonDetailsController::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller.As<SeasonQuestController>();
  if (!questController) return;
  const auto settings = questController->GetQuestSettings();
  if (description && settings) description->SetText(settings->description);
  questController->OnQuestItemAdded.Add(this, &Self::OnQuestItem);
  questController->OnQuestItemUpdated.Add(this, &Self::OnQuestItem);
  const auto quest = questController->GetQuest();
  const auto pictures = quest->assetMap.Get(AssetKinds::kPng);
  if (pictures && !pictures.IsEmpty()) DownloadManager::LoadAssetGroupIconAsRawImage(pictures, ad, "Ad", false);

  const auto& path = quest->ruleProperty ? quest->ruleProperty->components : List<String>();
  // The last component of the quest's path is the settings key that records whether the
  // instructions were shown. It is 0 before the first visit and 1 after, so each season keeps its
  // own mark.
  if (path && !path.IsEmpty() && StoredSettings::GetInt(path.Last().View()) == 0) {
    OnDisplayInstructions();
    StoredSettings::SetInt(path.Last().View(), 1);
  }
  FillTabs();
  FillTimeFrame();
  FillProgress();
  OnProgress(true);
}

void SeasonDetailsController::OnDisplayInstructions() {
  const auto settings = questController ? questController->GetQuestSettings() : nullptr;
  if (!settings || !settings->instructionsUI) return;
  const String path = TemplateFromServer(settings->instructionsUI);
  // An empty path means that no template was found for the server's text, so a warning is logged
  // and nothing opens.
  if (!path) return Log::Warning("No instructions at {}", settings->instructionsUI);
  LoadControl::Instantiate(path, false);
}

void SeasonDetailsController::FillTabs() {
  const auto tab = Resources::Load<Template>(kTab);
  bool first = true;
  for (const auto& child : questController->GetChildren()) {
    const auto episode = ControllerOf(child);
    if (!episode || !toggleGroup) continue;
    const auto made = Instantiate(tab, toggleGroup->Object());
    const auto view = made->GetComponent<IQuestView>();
    if (view) view->Initialize(episode, false);
    const auto toggle = made->FindInChildren<Toggle>(Inactive::Include);
    if (!toggle) continue;
    toggle->SetGroup(toggleGroup);
    // Turns on the first tab that has a toggle, even if earlier children were skipped. The view
    // already has its episode by now, so whatever the toggle sets off can find it.
    if (std::exchange(first, false)) toggle->SetOn(true);
  }
}

Promise<> SeasonDetailsController::FillTimeFrame() {
  const auto rules = co_await questController->GetUnlockRules({});
  const String left = TimeLeftText(RulePropertyParser::GetDateInterval(rules), PibbTime::Time());
  // An empty text leaves the reminder as it was.
  if (left && reminder) reminder->SetText(left);
}

String SeasonDetailsController::TimeLeftText(const List<DateTime>& window, DateTime now) {
  // The window is a start and an end, and the end is its second entry. Any other number of dates
  // gives no text.
  if (window.Count() != 2) return {};
  return PrizeExchange::TimeLeftText(window[1], now);
}

// Waits for the player's items, then sets points, pass and rows from them. Without a level item
// the point labels stay as they are.
Promise<> SeasonDetailsController::FillProgress() {
  const auto items = co_await questController->GetQuestItems();
  if (const auto level = items.Find([](const auto& item) { return NameOf(item) == SeasonQuestController::kLevelItem; }))
    SetPoints(level->quantity);
  SetPass(items.Any([](const auto& item) { return NameOf(item) == SeasonQuestController::kPremiumToken; }));
  BuildRows();
}

// Keeps the open dialog current for both added and updated items. Items with other names are
// ignored.
void SeasonDetailsController::OnQuestItem(Ref<PlxPlayerQuestObject> questItem, int) {
  const String name = NameOf(questItem);
  if (name == SeasonQuestController::kPremiumToken) {
    SetPass(true);
  } else if (name == SeasonQuestController::kLevelItem) {
    SetPoints(questItem->quantity);
  }
}

void SeasonDetailsController::SetPass(bool hasPass) {
  purchased = hasPass;
  Show(lockObject, !hasPass);
  Show(passOff, !hasPass);
  Show(passOn, hasPass);
}

// The distance to the next level comes from the band that holds the points, lower limit included
// and upper one excluded. With limits of 100 and 250, 180 points leave 70 to go, and exactly 250
// already belongs to the next band. Beyond the last limit no band matches and the label keeps its
// text.
void SeasonDetailsController::SetPoints(int points) {
  if (currentPoints) currentPoints->SetText(points);
  const int held = questController->Points();
  for (const auto& level : questController->AwardsStatus()) {
    if (held >= level->previousLevelLimit && held < level->levelLimit && nextLevelPoints)
      nextLevelPoints->SetText(level->levelLimit - held);
  }
}

// Adds one row for each level without removing earlier rows, so it must run once per dialog, as it
// does through Initialize and FillProgress.
void SeasonDetailsController::BuildRows() {
  if (!progressContent) return;
  const auto row = Resources::Load<Template>(kRow);
  const auto& levels = questController->AwardsStatus();
  int achieved = 0;
  for (const auto& level : levels) {
    const auto made = Instantiate(row, progressContent);
    if (const auto bar = made->GetComponent<SeasonProgressBar>()) {
      bar->Initialize(questController, false);
      bar->SetAwards(level);
    }
    if (level->IsLevelAchieved()) ++achieved;
  }
  const auto scroll = progress ? progress->FindInChildren<SetScrollPosition>(Inactive::Include) : nullptr;
  // With 5 levels achieved the index is 3; with 2 it stays 0, the top of the ladder.
  if (scroll) scroll->UpdatePosition(levels.Count(), ScrollIndex(achieved));
}

// Mirrors OnTask, so that when one toggle goes off as the other goes on, both calls ask for the
// same state and their order does not matter.
void SeasonDetailsController::OnProgress(bool on) {
  Show(progress, on);
  Show(tasks, !on);
}

void SeasonDetailsController::OnTask(bool on) {
  Show(tasks, on);
  Show(progress, !on);
}

void SeasonDetailsController::UpdatePreview(const Weak<ParentQuestController>& episode) {
  // Choosing the episode already shown changes nothing, which spares its task list from being
  // rebuilt.
  if (!episode || Weak<QuestController>(episode) == previewController) return;
  ClearObjectCollection();
  const bool isLocked = episode->GetQuest()->locked;
  Show(lockText ? lockText->Object() : nullptr, isLocked);
  previewController = episode;
  ShowTasks(episode);
}

// The episode is taken by value, so the coroutine keeps its own copy across the wait; a reference
// could outlive what it refers to.
Promise<> SeasonDetailsController::ShowTasks(Weak<ParentQuestController> episode) {
  if (episode->GetQuest()->locked) {
    const auto rules = co_await episode->GetUnlockRules({});
    // The first date of the interval is the episode's start.
    const DateTime start = RulePropertyParser::GetDateInterval(rules).First();
    if (lockText)
      lockText->SetText(fmt::format("This episode will start on: {} {}", kMonths[start.Month() - 1], start.Day()));
    co_return;
  }
  const auto entry = Resources::Load<Template>(kTask);
  for (const auto& child : episode->GetChildren()) {
    const auto task = ControllerOf(child);
    if (!task || !previewContent) continue;
    if (task->GetQuest()->locked) {
      // A locked task that has ended is closed before the next test, which then reads the state
      // that the closing left. Locked tasks are listed only while started, and unlocked ones
      // without this condition.
      if (task->GetPlayerQuest() && !task->IsStarted() && (task->IsCompleted() || task->IsFailed())) task->CloseQuest();
      if (!task->IsStarted()) continue;
    }
    const auto made = Instantiate(entry, previewContent);
    if (const auto view = made->GetComponent<IQuestView>()) view->Initialize(task, false);
    // Registered under the quest's oid in the collection that UpdatePreview clears before it shows
    // another episode.
    AddObject(task->GetQuest()->oid, made);
  }
}

void SeasonDetailsController::OnDestroy() {
  // The base class cleans up first, even if no season was ever bound.
  NodeController::OnDestroy();
  if (!questController) return;
  questController->OnQuestItemAdded.Remove(this, &Self::OnQuestItem);
  questController->OnQuestItemUpdated.Remove(this, &Self::OnQuestItem);
}

}  // namespace pelluna
