/*
 * Follows paths of named steps across buttons, both when the controller executes the steps itself
 * and when a tutorial waits for the player's taps. Each button and each path callback appends to
 * one log string, so a single comparison checks what happened and in which order. The fixture
 * supplies a session context and a canvas, and its scripts tap by screen position where the
 * tutorial's overlay is in the way.
 */
#include "client/account/guidance/DestinationController.h"
#include "client/account/guidance/GenericDestination.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/Destination.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

class GuidanceTest : public Playing {
 protected:
  GuidanceTest() {
    // The path's controller lives on the session's object, so a session context has to exist
    // before a path is followed.
    SceneObject::Create("Root")->AddComponent<SessionContext>();
    canvas->SetName("Canvas");
  }

  static Ref<Destination> Step(const String& name) {
    const auto destination = New<Destination>();
    destination->type = Destination::TYPE_GENERIC;
    destination->name = name;
    // The scripts look for this text to tell which step the tutorial is showing.
    destination->tutorialInfo = fmt::format("Tap {}", name);
    return destination;
  }

  /// A button that writes its name into the log when it takes its step: plainly if executed, starred if tapped.
  Weak<GenericDestination> AddButton(const String& name, float x, float delay = 0) {
    return AddButton(name, x, canvas, delay);
  }

  Weak<GenericDestination> AddButton(const String& name, float x, const Weak<SceneObject>& on, float delay = 0) {
    const auto button = Instantiate(Resources::Load<Template>("Kit/Button"), on);
    button->SetName(name);
    // The x counts from the middle of the screen, which the scripts place at 640,360: a button at
    // -300 is tapped at 340,360 and one at 300 at 940,360.
    button->SetLocalPosition({x, 0, 0});
    const auto step = button->AddComponent<GenericDestination>();
    step->destinationName = name;
    step->executionDelay = delay;
    // The name is captured by copy, since the parameter is gone by the time the step is taken.
    step->OnExecute.Add(step, [this, name] { log += name.Str(); });
    step->OnTutorial.Add(step, [this, name] { log += name.Str() + "*"; });
    return step;
  }

  // Adds the index of a finished step and a full stop at the end of the path. The last step gives
  // only the full stop, so executing A and B logs "A0B." without a 1.
  void Follow(const DestinationController::Path& path, bool isTutorial) {
    DestinationController::AddNewDestination(path, isTutorial)
        ->SetOnDestinationStep({canvas, [this](int index) { log += std::to_string(index); }})
        ->SetOnDesinationFinish({canvas, [this] { log += "."; }});
  }

  // Initialised before the constructor's body runs, which is why the constructor can already
  // rename it.
  Weak<SceneObject> canvas = Instantiate(Resources::Load<Template>("Kit/Screen"));
  std::string log;
};

TEST_F(GuidanceTest, WalksAPathAndWaitsForStepsThatAreNotThereYet) {
  AddButton("A", -300, 0.5f);
  Follow({Step("A"), Step("B")}, false);
  // A's delay is 0.5, so nothing may have run after 0.4.
  driver.Advance(0.4f);
  EXPECT_EQ(log, "");
  driver.Advance(2);
  // B has no button yet; the path waits for it instead of failing or finishing.
  EXPECT_EQ(log, "A0");
  AddButton("B", 300);
  driver.Advance(0.2f);
  EXPECT_EQ(log, "A0B.");
  // A finished path takes its controller with it.
  EXPECT_FALSE(FindInScene<DestinationController>());
}

TEST_F(GuidanceTest, ATutorialLetsOnlyTheNextStepBeTappedAndCanBeCutShort) {
  AddButton("A", -300);
  const auto second = AddButton("B", 300);
  Follow({Step("A"), Step("B"), Step("A")}, true);
  Play(R"(see "Tap A"; cannot tap B; screenshot tutorial; tap 340,360; see "Tap B")");
  EXPECT_EQ(log, "A*0");
  // Ends the tutorial early: the path finishes although B was not tapped and the third step was
  // never shown.
  second->OnDestinationReached.Raise(second, false);
  Play("see no TutorialPanel");
  EXPECT_EQ(log, "A*0.");
}

// A logout destroys the session's object, and with it the path; its shade must not stay over the controls of what
// comes next, whether or not the scene changes.
TEST_F(GuidanceTest, ATutorialEndsWithTheSessionThatItWasShownIn) {
  AddButton("A", -300);
  AddButton("B", 300);
  Follow({Step("A"), Step("B")}, true);
  Play(R"(see "Tap A"; cannot tap B)");
  Destroy(FindInScene<DestinationController>()->Object());
  Play("see no TutorialPanel");
}

// The HUD's canvas is drawn by a camera, below every dialog; the overlay shades both, and its hole lies over a button
// on either.
TEST_F(GuidanceTest, ATutorialShadesTheHudAndADialogAndHoldsItsHoleOverTheNextStepOnEither) {
  const auto camera = Instantiate(Resources::Load<Template>("Kit/UiCamera"))->GetComponent<Camera>();
  canvas->GetComponent<Canvas>()->SetCamera(camera);
  canvas->GetComponent<Canvas>()->SetMode(CanvasMode::OnCamera);
  const auto dialog = Instantiate(Resources::Load<Template>("Kit/Screen"));
  dialog->GetComponent<Canvas>()->SetOrder(100);
  const auto onHud = AddButton("A", -300);
  const auto onDialog = AddButton("B", 300, dialog);
  // Not part of the path, so it must stay out of reach during both steps, although it lies on the
  // dialog like B.
  AddButton("C", 0, dialog);
  Follow({Step("A"), Step("B")}, true);
  // Compares areas on the screen, because the two canvases are drawn in different ways. Time
  // advances first so that the overlay can settle on its target; a difference of one pixel is
  // allowed.
  const auto holeOver = [&](const Weak<GenericDestination>& target) {
    Play("advance 0.1");
    const Rect hole = UiRect::Of(SceneObject::Find("TutorialPanel(Clone)/InputLayer"))->ScreenArea();
    const Rect area = UiRect::Of(target->Object())->ScreenArea();
    EXPECT_NEAR(hole.Center().x, area.Center().x, 1);
    EXPECT_NEAR(hole.Center().y, area.Center().y, 1);
    EXPECT_NEAR(hole.width, area.width, 1);
  };
  holeOver(onHud);
  Play(R"(see "Tap A"; cannot tap C; tap 340,360; see "Tap B"; cannot tap C)");
  holeOver(onDialog);
  Play("tap 940,360; see no TutorialPanel");
  EXPECT_EQ(log, "A*0B*.");
}

TEST_F(GuidanceTest, GoButtonsAreOfNoUseDuringAScriptedSequence) {
  const auto isAvailable = [&](const char* name) {
    const Promise<bool> answer = DestinationController::IsDestinationAvailable(Step(name));
    // The answer is a promise, and one step of the driver is enough to settle it.
    driver.Step();
    return answer.Value();
  };
  const auto button = AddButton("A", 0)->GetComponent<Button>();
  DestinationController::AddSubscriber(button);
  // The loop ends with false, so the buttons are not left disabled when the test is over.
  for (const bool scripted : {true, false}) {
    DestinationController::SetDisableButton(scripted);
    EXPECT_EQ(button->IsInteractable(), !scripted);
    EXPECT_EQ(isAvailable("A"), !scripted);
    // No button B exists, so it is unavailable with or without a sequence.
    EXPECT_FALSE(isAvailable("B"));
  }
}

}  // namespace
}  // namespace pelluna
