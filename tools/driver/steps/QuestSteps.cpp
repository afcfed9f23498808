#include <map>
#include <string>

#include "client/shell/nodes/IQuestView.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "protocol/model/quests/PlxQuest.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

namespace pelluna {
namespace {

/// Waits until the client runs an instance of the quest with that hierarchy. One whose view the HUD has folded away,
/// as a challenge in the board's row, still runs.
Weak<QuestController> RunningQuest(Driver& driver, const std::string& name) {
  Weak<QuestController> found;
  const auto isRunning = [&] {
    for (const auto& quest : FindAllInScene<QuestController>(Inactive::Include)) {
      if (quest->questName == name && quest->playerQuest && quest->IsEnabled()) found = quest;
    }
    return static_cast<bool>(found);
  };
  driver.WaitUntil(isRunning, "the quest " + name);
  return found;
}

template <class T>
T Await(Driver& driver, const Promise<T>& promise) {
  driver.WaitUntil([&] { return !promise.IsPending(); }, "the sandbox's answer");
  return promise.Value();
}

const JourneyStep kAddsWorld("sandbox adds world", "FOLDER", [](Driver& driver, StepWords& words) {
  driver.Extension<SandboxRun::ExtraWorlds>().folders.push_back(words.Text());
});

const JourneyStep kReports("quest reports", "QUEST EVENT", [](Driver& driver, StepWords& words) {
  const auto quest = RunningQuest(driver, words.Text());
  Await(driver, quest->SendQuestEvent(words.Text(), quest->quest->oid));
});

/// Waits until the sandbox counts that many, asking again a while after each other answer: what a tap leads to, such as
/// a walk up to a flower before it is watered, takes as long as it takes.
const JourneyStep kCounts("quest counts", "QUEST NAME COUNT", [](Driver& driver, StepWords& words) {
  constexpr float kAskEvery = 0.25f;
  const auto quest = RunningQuest(driver, words.Text());
  const String name = words.Text();
  const int64_t wanted = words.Int();
  Promise<int64_t> answer = quest->GetPlayerQuestRuleCount(name, false);
  std::string last = "still waiting for the sandbox's answer";
  double askAgainAt = 0;
  driver.WaitOut([&]() -> std::string {
    if (answer && answer.IsPending()) return last;
    if (answer) {
      if (answer.Value() == wanted) return "";
      last = fmt::format("the count is {}", answer.Value());
      answer = nullptr;
      askAgainAt = Time::Unscaled() + kAskEvery;
    }
    if (Time::Unscaled() >= askAgainAt && quest) answer = quest->GetPlayerQuestRuleCount(name, false);
    return last;
  });
});

/// The state in which the client last ran each quest, by its hierarchy, read before every frame. A quest that closes
/// may be gone, or taken again, before the next step begins, as what its answer leads to comes at once.
struct QuestStates {
  explicit QuestStates(Driver& driver) {
    driver.OnFrame([this] {
      for (const auto& quest : FindAllInScene<QuestController>(Inactive::Include)) {
        if (quest->playerQuest && quest->IsEnabled()) last[quest->questName.Str()] = EnumName(quest->GetQuestStatus());
      }
    });
  }

  std::map<std::string, std::string> last;
};

const JourneyStep kIs("quest is", "QUEST STATE", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const std::string state = words.Text();
  QuestStates& states = driver.Extension<QuestStates>();
  driver.WaitUntil([&] { return states.last[name] == state; }, fmt::format("the quest {} is {}", name, state));
});

const JourneyStep kShows("quest shows", "QUEST TEMPLATE", [](Driver& driver, StepWords& words) {
  const auto quest = RunningQuest(driver, words.Text());
  const auto view = Instantiate(Resources::Load<Template>(words.Text()), SceneObject::FindWithTag("MainCanvas"));
  view->GetComponent<IQuestView>()->Initialize(quest, false);
});

/// A quest whose things come now and then shows them after that many seconds, once, as if it had drawn that wait.
const JourneyStep kSpawns("quest spawns", "QUEST in SECONDS", [](Driver& driver, StepWords& words) {
  const auto quest = RunningQuest(driver, words.Text()).As<TimeSpawnableItemsQuestController>();
  if (!quest) throw JourneyError("the quest does not show its things in cycles");
  words.Expect("in");
  quest->CutWait(words.Number());
});

}  // namespace
}  // namespace pelluna
