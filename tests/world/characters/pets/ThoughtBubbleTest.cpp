/*
 * Tests how posted thoughts show in a bubble that is put together by hand from a label and a
 * cloud, and checks the built-in phrases and the draw that picks them. Notify reaches the bubble
 * without a direct reference to it, so a test posts a thought and then looks at the label, the
 * cloud and IsThinking. One thought shows at a time, and time has to run before the next is taken.
 */
#include <gtest/gtest.h>

#include "core/math/Random.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/characters/pets/ThoughtBubble.h"

namespace pelluna {
namespace {

using Thought = ThoughtBubble::Thought;

template <class T>
void SetField(Component& component, std::string_view name, T value) {
  // The field is reached through an untyped pointer and cast without a check, so T must be exactly
  // the type the component declares.
  component.GetType().FindField(name)->Edit(&component, [&](void* field) { *static_cast<T*>(field) = value; });
}

class ThoughtBubbleTest : public testing::Test {
 protected:
  void SetUp() override {
    bubble = Spawn<ThoughtBubble>("Bubble");
    text = Spawn<Label>("Text", bubble->Object());
    cloud = SceneObject::Create("Cloud", bubble->Object());
    // Both fields are filled before the first frame runs, so the bubble has them when it starts.
    // After that frame the cloud is hidden.
    SetField(*bubble, "textFieldObject", text->Object());
    SetField(*bubble, "bubble", cloud);
    RunFrames(1);
  }

  static void Post(Thought thought, const String& words = {}) { ThoughtBubble::Notify(thought, words); }

  Weak<ThoughtBubble> bubble;
  Weak<Label> text;
  Weak<SceneObject> cloud;
};

TEST_F(ThoughtBubbleTest, TheBuiltInPhrasesAreAllThere) {
  int count = 0;
  // Counts up to and including GrowthMoment, so a kind placed after it would be left out of the
  // total.
  for (int kind = 0; kind <= static_cast<int>(Thought::GrowthMoment); ++kind)
    count += ThoughtBubble::Phrases(static_cast<Thought>(kind)).Count();
  EXPECT_EQ(count, 119);
  EXPECT_EQ(ThoughtBubble::Phrases(Thought::WelcomeBack).Count(), 11);
  EXPECT_EQ(ThoughtBubble::Phrases(Thought::ArcadeHighScore)[1], "You did it! You beat your best score!");
  EXPECT_EQ(ThoughtBubble::Phrases(Thought::GrowthMoment).First(), "Growth Moment! Let’s help the baby.");
}

TEST_F(ThoughtBubbleTest, CustomThoughtsNeedTwoCharacters) {
  EXPECT_FALSE(cloud->IsActiveSelf());
  // One character is too short and shows nothing; two are enough.
  Post(Thought::CustomThought, "!");
  EXPECT_FALSE(bubble->IsThinking());
  Post(Thought::CustomThought, "Hi");
  EXPECT_TRUE(bubble->IsThinking());
  EXPECT_TRUE(cloud->IsActiveSelf());
  EXPECT_EQ(text->Text(), "Hi");
}

TEST_F(ThoughtBubbleTest, AThoughtWhileOneShowsIsDroppedAndOneAfterItShows) {
  Post(Thought::CustomThought, "First");
  RunSeconds(1);
  Post(Thought::CustomThought, "Second");
  EXPECT_EQ(text->Text(), "First");
  // Together with the second above this makes 5.2 seconds since the first thought, by when it has
  // gone. The empty text also shows that the second thought was dropped and not kept for later.
  RunSeconds(4.2f);
  EXPECT_FALSE(bubble->IsThinking());
  EXPECT_FALSE(cloud->IsActiveSelf());
  EXPECT_EQ(text->Text(), "");
  Post(Thought::CustomThought, "Third");
  EXPECT_EQ(text->Text(), "Third");
}

TEST_F(ThoughtBubbleTest, KindsOutsideTheTableShowNothing) {
  Post(Thought::None);
  // 40 stands for no thought in the table, so like None it must be passed over without showing the
  // bubble.
  Post(static_cast<Thought>(40));
  EXPECT_FALSE(bubble->IsThinking());
}

TEST(ThoughtChanceTest, APhraseShowsWhenADrawFromZeroToAHundredFallsBelowTheChance) {
  Random::Shared().Seed(7);
  const List<String> phrases{"a", "b"};
  int eaten = 0;
  int welcomed = 0;
  // A draw gives one of 101 whole numbers, 0 to 100, so in 10100 draws each comes up about 100
  // times. Below 30 lie 30 of them, about 3000 draws, and below 100 lie 100, about 10000. Even a
  // chance of 100 therefore stays silent now and then, when the draw is 100 itself, and a chance
  // of 0 has no draw below it.
  for (int i = 0; i < 10100; ++i) {
    eaten += !ThoughtBubble::GetThought(phrases, 30).IsEmpty();
    welcomed += !ThoughtBubble::GetThought(phrases, 100).IsEmpty();
  }
  EXPECT_NEAR(eaten, 3000, 250);
  EXPECT_NEAR(welcomed, 10000, 40);
  EXPECT_LT(welcomed, 10100);
  EXPECT_TRUE(ThoughtBubble::GetThought(phrases, 0).IsEmpty());
}

}  // namespace
}  // namespace pelluna
