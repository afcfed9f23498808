/*
 * Checks the pet shown inside a portrait: which behaviour it carries, where its food and thoughts
 * are sent, and how its particle effects replace one another. The fixture copies the real pet's
 * body as a template, turns that into a portrait version and instantiates it under a picture
 * object. It then ties the pet to an inactive portrait controller before a frame runs. Food and
 * thoughts are observed through notification listeners, effects through the scene objects they
 * create.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/pets/mypets/PetPortaitController.h"

namespace pelluna {
namespace {

/// The real puppy made into a portrait's pet, inside a portrait that never starts.
class PortraitPetTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    // A copy is converted, so the body that the base fixture provides is not the one instantiated
    // here.
    const Ref<Template> model = Template::CopyOf(body);
    portrait = SpawnInactive<PortraitAvatarController>("Portrait");
    const auto made = Instantiate(PetPortaitController::PortraitOf(model), SceneObject::Create("Picture"));
    portraitPet = made->GetComponent<PetPortaitController>();
    // The parent is set before the first frame, so the pet already has its portrait when frames
    // begin to run.
    portraitPet->SetParentController(portrait);
    RunFrames(1);
  }

  Weak<PortraitAvatarController> portrait;
  Weak<PetPortaitController> portraitPet;
};

TEST_F(PortraitPetTest, ThePortraitsPetHasItsOwnBehaviourInPlaceOfTheWalkingOne) {
  ASSERT_TRUE(portraitPet);
  EXPECT_FALSE(portraitPet->Object()->GetComponent<PetController>());
  EXPECT_TRUE(portraitPet->GetAnimator());
  // Whatever builds it switches navigation off and sets its pace: a portrait takes that quietly.
  portraitPet->EnableNavigation(false);
  portraitPet->SetSkilledVelocity(1);
  // No template in gives no template out, rather than a failure.
  EXPECT_EQ(PetPortaitController::PortraitOf(nullptr), nullptr);
}

TEST_F(PortraitPetTest, FoodGoesToThePetInTheWorldAndThoughtsToTheBubble) {
  Ref<PlxPlayerItem> passed;
  // The channel is chosen by payload type and name together; the listener keeps the item so that
  // it can be compared with the one fed.
  NotificationService<Ref<PlxPlayerItem>>::AddListener(
      "PortraitConsumeFood", {kNoOwner, [&](const Ref<PlxPlayerItem>& food) { passed = food; }});
  std::vector<ThoughtBubble::Thought> thoughts;
  NotificationService<ThoughtBubble::Thought, String>::AddListener(
      ThoughtBubble::kChannel,
      {kNoOwner, [&](ThoughtBubble::Thought thought, const String&) { thoughts.push_back(thought); }});

  const auto apple = New<PlxPlayerItem>();
  portraitPet->ConsumeFoodItem(apple);
  EXPECT_EQ(passed, apple);

  // Nobody is signed in, so this is no active pet, and the portrait still tells.
  portraitPet->NotifyThought(ThoughtBubble::Thought::LittleHungry);
  // Only the thought sent before this switch may reach the bubble. The list must therefore hold
  // exactly LittleHungry, and a VeryHungry after it would fail the comparison.
  portraitPet->EnableThoughtNotifications(false);
  portraitPet->NotifyThought(ThoughtBubble::Thought::VeryHungry);
  EXPECT_EQ(thoughts, std::vector{ThoughtBubble::Thought::LittleHungry});
}

TEST_F(PortraitPetTest, AKnownParticleEffectPlaysAtTheHeadAndAnUnknownOneClearsTheLast) {
  // The effect hangs from the pet itself, at a fixed offset for the head, and takes the layer of
  // the animator's object.
  const auto sleep = portraitPet->AddAnimationParticleEffect("Sleep", "head");
  ASSERT_TRUE(sleep);
  EXPECT_EQ(sleep->Parent(), portraitPet->Object());
  EXPECT_EQ(sleep->LocalPosition(), PetPortaitController::kEffectAtHead);
  EXPECT_EQ(sleep->GetLayer(), portraitPet->GetAnimator()->Object()->GetLayer());
  // An unknown name returns nothing but still removes the effect that was playing. The handle to
  // the old one is checked a frame later, when its object has gone.
  EXPECT_FALSE(portraitPet->AddAnimationParticleEffect("Fireworks", "head"));
  RunFrames(1);
  EXPECT_FALSE(sleep);
}

}  // namespace
}  // namespace pelluna
