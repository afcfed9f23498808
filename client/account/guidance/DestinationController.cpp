/*
 * Leads the player through a list of destinations, one step at a time. Execute looks for a
 * component in the scene that claims the step: if there is one, HandOver lets it act or points the
 * tutorial overlay at it, and if not, LoadDestination loads a zone or waits for a claimer. The
 * claimer's OnDestinationReached event moves the path on or ends it. Apart from any path, the file
 * keeps the shared switch for the "go" buttons.
 */
#include "client/account/guidance/DestinationController.h"

#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/ZoneController.h"
#include "client/shell/tutorial/TutorialButtonPointer.h"
#include "client/shell/tutorial/TutorialScreen.h"
#include "core/object/Resets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {
namespace {

constexpr float kPollSeconds = 0.1f;

// A guided step switches the Go buttons off and back on. A session that ends in between must not leave the next
// one's buttons dead.
bool disableButton = false;
List<Weak<Button>> buttonSubscribers;

const Reset kReset(Reset::OnLogout, [] {
  disableButton = false;
  buttonSubscribers = nullptr;
});

}  // namespace

PELLUNA_COMPONENT(DestinationController);

Weak<DestinationController> DestinationController::AddNewDestination(const Path& path, bool isTutorial) {
  // The controller lives on the session's object, not in the scene, so that it outlasts the zone
  // changes that its own steps cause.
  const auto controller = GetSession()->Object()->AddComponent<DestinationController>();
  // Callbacks can only be set on the controller returned below, so they miss whatever is raised
  // inside this call.
  controller->Initialize(path, isTutorial);
  return controller;
}

void DestinationController::Initialize(const Path& newPath, bool tutorial) {
  path = newPath;
  isTutorial = tutorial;
  currentPath = 0;
  path.IsEmpty() ? Finish() : Execute(0);
}

Weak<DestinationController> DestinationController::SetOnDestinationStep(CallbackDelegate<int> callback) {
  onDestinationStep = std::move(callback);
  return this;
}

Weak<DestinationController> DestinationController::SetOnDesinationFinish(CallbackDelegate<> callback) {
  onDestinationFinished = std::move(callback);
  return this;
}

Promise<bool> DestinationController::IsDestinationAvailable(Ref<Destination> destination) {
  if (disableButton) co_return false;
  if (destination->type == Destination::TYPE_ZONE) {
    const auto zones = co_await LocationServices::OfSessionRoot()->GetAllZones();
    // Without a current zone, any zone step is available.
    if (!GetSession()->CurrentZoneTemplateId()) co_return true;
    const auto zone = zones.Find([&](const auto& each) { return ZoneController::NameOf(*each) == destination->name; });
    // A zone counts only if it is not the one the player is in; otherwise the answer rests on a
    // claimer in the scene, as for the other types.
    if (zone && zone->oid != GetSession()->CurrentZoneInstanceId()) co_return true;
  }
  co_return static_cast<bool>(FindClaimer(destination));
}

bool DestinationController::DisableButton() { return disableButton; }

void DestinationController::SetDisableButton(bool value) {
  disableButton = value;
  // The list holds weak references, so buttons destroyed since the last switch are dropped before
  // the rest are used.
  buttonSubscribers.RemoveAll([](const Weak<Button>& button) { return !button; });
  for (const auto& button : buttonSubscribers) button->SetInteractable(!value);
}

void DestinationController::AddSubscriber(const Weak<Button>& button) {
  // Subscribing does not apply the current switch to the button; DisableButton() tells the caller
  // what it is.
  if (!buttonSubscribers.Contains(button)) buttonSubscribers.Add(button);
}

void DestinationController::RemoveSubscriber(const Weak<Button>& button) { buttonSubscribers.Remove(button); }

Weak<IDestination> DestinationController::FindClaimer(const Ref<Destination>& destination) {
  for (const auto& candidate : FindAllInScene<IDestination>()) {
    if (candidate && candidate->DestinationFound(destination)) return candidate;
  }
  return nullptr;
}

void DestinationController::Execute(int index) {
  const Ref<Destination> destination = path[index];
  const Weak<IDestination> claimer = FindClaimer(destination);
  claimer ? HandOver(destination, claimer) : LoadDestination(destination);
}

void DestinationController::HandOver(const Ref<Destination>& destination, const Weak<IDestination>& claimer) {
  // Subscribed before the claimer runs, so that one which reports at once is still heard.
  claimer->OnDestinationReached.Add(this, &DestinationController::DestinationObject_OnDestinationReached);
  if (isTutorial) {
    LoadTutorialButton(destination, claimer);
  } else {
    StartRoutine(claimer->Execute(path, destination));
  }
}

void DestinationController::LoadDestination(const Ref<Destination>& destination) {
  // Until something claims the step there is nothing to point at, and it may never come, as on a map whose places the
  // server refused: the overlay would hold every press for good. It lets the screen be used until then, so that the
  // player can close the map and open it again.
  if (tutScreen) tutScreen->Object()->SetActive(false);
  if (destination->type != Destination::TYPE_ZONE) {
    StartRoutine(AwaitClaimer(destination));
    return;
  }
  // Loading does not advance the path: the same step runs again once the scene is there, when a
  // component of the new zone can claim it.
  ZoneLoader::LoadZone(destination).Done(this, [this](const auto& loader) {
    if (loader) loader->onSceneLoaded = {this, [this] { Execute(currentPath); }};
  });
}

Routine DestinationController::AwaitClaimer(Ref<Destination> destination) {
  Weak<IDestination> claimer;
  while (!(claimer = FindClaimer(destination))) co_await Seconds(kPollSeconds);
  // Reached only with a claimer; until then the scene is searched again every 0.1 seconds, without
  // a time limit.
  HandOver(destination, claimer);
}

Weak<Image> DestinationController::TargetImageOf(const Destination& destination, const Weak<Component>& claimer) {
  // For the arcade types the picture to point at belongs to the scene object that the destination
  // names. If there is no such object, or it has no image, the claimer's own image serves.
  if (destination.type == Destination::TYPE_SELECT_ARCADE_GAME ||
      destination.type == Destination::TYPE_PLAY_ARCADE_GAME) {
    const auto named = SceneObject::Find(destination.name);
    if (const auto image = named ? named->GetComponent<Image>() : nullptr) return image;
  }
  return claimer->GetComponent<Image>();
}

void DestinationController::LoadTutorialButton(const Ref<Destination>& next, const Weak<IDestination>& claimer) {
  // One overlay serves the whole path. LoadDestination may have hidden it, so it is switched on
  // again here.
  if (tutScreen) {
    tutScreen->Object()->SetActive(true);
    tutScreen->Object()->SetAsLastSibling();
  } else {
    // A canvas of its own, over the HUD and the dialogs alike: the HUD's canvas is drawn by a camera, below every
    // dialog, so an overlay inside it could not shade a dialog's buttons.
    const auto panel = Resources::Load<Template>("UI/Controls/TutorialPanel");
    tutScreen = Instantiate(panel)->GetComponent<TutorialScreen>();
    tutScreen->MaskImg()->Object()->SetActive(true);
  }

  const Weak<Component> component = claimer.As<Component>();
  const Weak<Image> image = TargetImageOf(*next, component);
  // With an image the mask copies its sprite, aspect and slicing, to match what the player has to
  // tap. Without one the target is the claimer's place in the world, and the arrow is not set up.
  if (image) {
    tutScreen->SetTargetDestination(UiRect::Of(image->Object()));
    tutScreen->MaskImg()->SetSprite(image->GetSprite());
    tutScreen->MaskImg()->SetPreserveAspect(image->PreservesAspect());
    tutScreen->MaskImg()->SetSliced(image->IsSliced());
  } else {
    tutScreen->SetTargetDestinationAsWorldTransform(component->Object());
  }
  tutScreen->SetMaskedInputLayer(claimer, this, path, next);
  tutScreen->SetupDescriptionPanel({next->tutorialInfoOffset.x, next->tutorialInfoOffset.y}, next->tutorialInfo);
  if (image) tutScreen->ButtonPointer()->EnableArrow(next->arrowPointDirection == "Down");
}

void DestinationController::DestinationObject_OnDestinationReached(Weak<IDestination> claimer, bool continueExecution) {
  // The same component may claim the next step too; without this it would be subscribed twice, and
  // one report would advance the path by two.
  if (claimer) claimer->OnDestinationReached.RemoveAll(this);
  // In a path of three, steps 0 and 1 reach the step callback, and step 2 goes straight to Finish.
  // A claimer that declines to continue ends the path at any step.
  if (!continueExecution || currentPath >= path.Count() - 1) return Finish();
  if (onDestinationStep) onDestinationStep(currentPath);
  ++currentPath;
  if (tutScreen) {
    tutScreen->ButtonPointer()->DisableArrow();
    tutScreen->DisableDescriptionPanel();
  }
  Execute(currentPath);
}

// Completed and broken-off paths both end here, so the finished callback does not tell them apart.
// It is called last, after the overlay and this controller have been given up.
void DestinationController::Finish() {
  if (tutScreen) Destroy(tutScreen->Object());
  Destroy(this);
  if (onDestinationFinished) onDestinationFinished();
}

void DestinationController::OnDestroy() {
  // The overlay is created without a parent, so it would stay on the screen if the session's
  // object went in the middle of a path.
  if (tutScreen) Destroy(tutScreen->Object());
  tutScreen = nullptr;
  BaseController::OnDestroy();
}

}  // namespace pelluna
