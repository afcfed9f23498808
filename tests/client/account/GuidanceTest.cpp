#include "client/account/guidance/DestinationController.h"
#include "client/account/guidance/GenericDestination.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/Destination.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

class GuidanceTest : public Playing {
 protected:
  GuidanceTest() {
    SceneObject::Create("Root")->AddComponent<SessionContext>();
    canvas->SetName("Canvas");
  }

  static Ref<Destination> Step(const String& name) {
    const auto destination = New<Destination>();
    destination->type = Destination::TYPE_GENERIC;
    destination->name = name;
    destination->tutorialInfo = fmt::format("Tap {}", name);
    return destination;
  }

  /// A button that writes its name into the log when it takes its step: plainly if executed, starred if tapped.
  Weak<GenericDestination> AddButton(const String& name, float x, float delay = 0) {
    const auto button = Instantiate(Resources::Load<Template>("Kit/Button"), canvas);
    button->SetName(name);
    button->SetLocalPosition({x, 0, 0});
    const auto step = button->AddComponent<GenericDestination>();
    step->destinationName = name;
    step->executionDelay = delay;
    step->OnExecute.Add(step, [this, name] { log += name.Str(); });
    step->OnTutorial.Add(step, [this, name] { log += name.Str() + "*"; });
    return step;
  }

  void Follow(const DestinationController::Path& path, bool isTutorial) {
    DestinationController::AddNewDestination(path, isTutorial)
        ->SetOnDestinationStep({canvas, [this](int index) { log += std::to_string(index); }})
        ->SetOnDesinationFinish({canvas, [this] { log += "."; }});
  }

  Weak<SceneObject> canvas = Instantiate(Resources::Load<Template>("Kit/Screen"));
  std::string log;
};

TEST_F(GuidanceTest, WalksAPathAndWaitsForStepsThatAreNotThereYet) {
  AddButton("A", -300, 0.5f);
  Follow({Step("A"), Step("B")}, false);
  driver.Advance(0.4f);
  EXPECT_EQ(log, "");
  driver.Advance(2);
  EXPECT_EQ(log, "A0");
  AddButton("B", 300);
  driver.Advance(0.2f);
  EXPECT_EQ(log, "A0B.");
  EXPECT_FALSE(FindInScene<DestinationController>());
}

TEST_F(GuidanceTest, ATutorialLetsOnlyTheNextStepBeTappedAndCanBeCutShort) {
  AddButton("A", -300);
  const auto second = AddButton("B", 300);
  Follow({Step("A"), Step("B"), Step("A")}, true);
  Play(R"(see "Tap A"; cannot tap B; screenshot tutorial; tap 340,360; see "Tap B")");
  EXPECT_EQ(log, "A*0");
  second->OnDestinationReached.Raise(second, false);
  Play("see no TutorialPanel");
  EXPECT_EQ(log, "A*0.");
}

TEST_F(GuidanceTest, GoButtonsAreOfNoUseDuringAScriptedSequence) {
  const auto isAvailable = [&](const char* name) {
    const Promise<bool> answer = DestinationController::IsDestinationAvailable(Step(name));
    driver.Step();
    return answer.Value();
  };
  const auto button = AddButton("A", 0)->GetComponent<Button>();
  DestinationController::AddSubscriber(button);
  for (const bool scripted : {true, false}) {
    DestinationController::SetDisableButton(scripted);
    EXPECT_EQ(button->IsInteractable(), !scripted);
    EXPECT_EQ(isAvailable("A"), !scripted);
    EXPECT_FALSE(isAvailable("B"));
  }
}

}  // namespace
}  // namespace pelluna
