/*
 * Checks how party quest instances are put in order, how a player's place among them is found, and
 * when the current instance gives way to the next. The first two tests pass lists built by hand to
 * the static queue functions. The last goes through Listed, which binds a controller to a quest
 * list, and then raises the list's and the instances' events itself. What the controller announces
 * gathers in changes and removed, so a test can check both the current instance and the steps that
 * led to it.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "world/social/groups/GroupGameQuestList.h"
#include "world/social/parties/QueueDetailsController.h"

namespace pelluna {
namespace {

using State = PlxQuestState::PlxValue;

constexpr PlxOID kAda{4, 42, 1, 1}, kBen{4, 42, 1, 2};

struct QueueTest : testing::Test {
  /// An instance whose player quest has that number, owner and state, on an object that never starts.
  Weak<PartyQuestController> Instance(uint64_t number, PlxOID owner = {}, State state = State::AVAILABLE) {
    const Weak<SceneObject> object = SceneObject::Create("Instance" + std::to_string(number));
    object->SetActive(false);
    const auto instance = object->AddComponent<PartyQuestController>();
    instance->playerQuest = New<PlxPlayerQuest>();
    instance->playerQuest->oid = PlxOID(4, 17, 1, number);
    instance->playerQuest->ownerId = owner;
    instance->playerQuest->questState = static_cast<int>(state);
    objects.push_back(object);
    return instance;
  }

  /// A list of those instances, which asks the server for nothing, and a queue bound to it.
  void Listed(std::initializer_list<Weak<PartyQuestController>> instances) {
    const Weak<SceneObject> holder = SceneObject::Create("Party");
    holder->SetActive(false);
    objects.push_back(holder);
    list = holder->AddComponent<GroupGameQuestList>();
    for (const auto& instance : instances) list->AddObject(kParty, instance->Object());
    queue = holder->AddComponent<QueueDetailsController>();
    // Both listeners are added before Initialize so that the first choice is recorded too: with
    // 30, 10, 20 and 40 listed, changes begins with 10. A change to no instance is noted as 0, so
    // no test instance should carry that number.
    queue->OnCurrentControllerChanged.Add(kNoOwner, [this](auto, const Weak<PartyQuestController>& now) {
      changes.push_back(now ? static_cast<int>(now->playerQuest->oid.ObjectNumber()) : 0);
    });
    queue->OnRemoveInstance.Add(kNoOwner, [this](PlxOID gone) { removed.push_back(gone); });
    queue->Initialize(list);
  }

  void Remove(const Weak<PartyQuestController>& instance) {
    // The event is raised by hand once the object is out of the list, so a listener that looks
    // through the list again no longer finds the instance.
    const PlxOID id = instance->playerQuest->oid;
    list->RemoveObject(kParty, instance->Object());
    list->OnRemoveObject.Raise(id);
  }

  static constexpr PlxOID kParty{4, 21, 0, 5};
  Weak<GroupGameQuestList> list;
  Weak<QueueDetailsController> queue;
  std::vector<int> changes;
  std::vector<PlxOID> removed;

  // This body runs before the members are destroyed, so changes and removed still exist if an
  // object raises an event while it goes.
  ~QueueTest() override {
    for (const auto& object : objects) DestroyNow(object);
  }

  std::vector<Weak<SceneObject>> objects;
};

TEST_F(QueueTest, InstancesQueueByTheNumberOfTheirPlayerQuestAndAPlayerIsAtTheirFirst) {
  const auto thirty = Instance(30, kBen), ten = Instance(10), twenty = Instance(20, kBen);
  const QueueDetailsController::Controllers queue = QueueDetailsController::InQueueOrder({thirty, ten, twenty});
  EXPECT_EQ(queue, (QueueDetailsController::Controllers{ten, twenty, thirty}));
  EXPECT_EQ(QueueDetailsController::FirstAvailableOf(queue), ten);
  // Places count from 0. Ben owns 20 and 30, at places 1 and 2, and the earlier one is given; an
  // owner with no instance gets -1.
  EXPECT_EQ(QueueDetailsController::PlaceOf(queue, kBen), 1);
  EXPECT_EQ(QueueDetailsController::PlaceOf(queue, kAda), -1);
  EXPECT_EQ(QueueDetailsController::PlaceOf({}, kAda), -1);
}

TEST_F(QueueTest, AFinishedInstanceIsNotChosenAgain) {
  const QueueDetailsController::Controllers queue = {Instance(1, kAda, State::COMPLETED),
                                                     Instance(2, kBen, State::CLOSED), Instance(3, kAda)};
  EXPECT_EQ(QueueDetailsController::FirstAvailableOf(queue), queue[2]);
  EXPECT_FALSE(QueueDetailsController::FirstAvailableOf({queue[0], queue[1]}));
  // Once the breeding before is over, the next in line breeds now, and owns no finished place.
  EXPECT_EQ(QueueDetailsController::PlaceOf(queue, kAda), 0);
  EXPECT_EQ(QueueDetailsController::PlaceOf(queue, kBen), -1);
}

TEST_F(QueueTest, TheCurrentInstanceMovesOnOnlyWhenItLeavesTheListOrCompletes) {
  const auto thirty = Instance(30), ten = Instance(10), twenty = Instance(20), forty = Instance(40);
  Listed({thirty, ten, twenty, forty});
  EXPECT_EQ(queue->CurrentController(), ten);

  Remove(twenty);
  EXPECT_EQ(removed, std::vector{twenty->playerQuest->oid});
  EXPECT_EQ(changes, std::vector{10}) << "Another instance leaving changes nothing";

  Remove(ten);
  EXPECT_EQ(queue->CurrentController(), thirty);
  EXPECT_EQ(changes, (std::vector{10, 30}));

  forty->playerQuest->questState = static_cast<int>(State::COMPLETED);
  forty->OnQuestCompleted.Raise(forty->playerQuest);
  EXPECT_EQ(queue->CurrentController(), thirty) << "Only the current instance's completion moves the queue";
  // 40 is made available again so that it can follow 30; by now 20 and 10 have left the list.
  forty->playerQuest->questState = static_cast<int>(State::AVAILABLE);
  thirty->playerQuest->questState = static_cast<int>(State::COMPLETED);
  thirty->OnQuestCompleted.Raise(thirty->playerQuest);
  EXPECT_EQ(queue->CurrentController(), forty);
  EXPECT_EQ(changes, (std::vector{10, 30, 40}));
}

}  // namespace
}  // namespace pelluna
