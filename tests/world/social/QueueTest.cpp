#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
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

}  // namespace
}  // namespace pelluna
