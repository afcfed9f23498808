/*
 * Takes the player's pet through a portal into the zone on its far side. Initialize must come
 * first, since the trigger handlers read the portal and its settings. OnTriggerEnter turns the pet
 * away, asks, or grants entry by setting didTriggerEnterBuilding; OnTriggerStay uses up that
 * grant. Without an animator the zone loads at once, otherwise PhysicsStep waits for the opening
 * animation and EnterPoi follows a second later.
 */
#include "client/shell/places/PoiController.h"

#include "client/session/SessionContext.h"
#include "client/session/settings/POISettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "world/homes/objects/ILockedObject.h"

namespace pelluna {
namespace {

constexpr float kSecondsAfterOpening = 1;

bool IsPlayer(const Weak<Collider>& collider) { return collider->Object()->HasTag("Player"); }

}  // namespace

PELLUNA_COMPONENT(PoiController);

void PoiController::Initialize(const Ref<PlxPortal>& portal) {
  parent = portal;
  animator = FindInChildren<Animator>();
  if (const auto lock = GetComponent<ILockedObject>()) lock->SetLockedStatus(portal->locked);
  LoadSettings(portal->fromPoi, &PoiController::fromSettings);
  LoadSettings(portal->toPoi, &PoiController::toSettings);
}

// The pointer to a member lets one method fill either side's settings. Defaults go in first, so
// the handlers have an object to read while the asset loads, or if there is none.
void PoiController::LoadSettings(const Ref<PlxPoi>& point, Ref<POISettings> PoiController::* settings) {
  this->*settings = New<POISettings>();
  const auto asset = DownloadManager::FirstAsset(point, AssetKinds::kJson);
  if (!asset) return Log::Error("Missing settings from poi: {}", point->oid);
  DownloadManager::LoadAsset<POISettings>(asset).Done(
      this, [this, settings](const Ref<POISettings>& loaded) { this->*settings = loaded; });
}

void PoiController::OnTriggerEnter(const Weak<Collider>& other) {
  if (didTriggerEnterBuilding || !IsPlayer(other) || GetSessionContext()->isPlayingGroupGame) return;
  if (parent->locked) {
    TurnAway(other->Object());
  } else if (fromSettings->askBeforeEnter) {
    AskToEnter();
  } else {
    didTriggerEnterBuilding = true;
  }
}

void PoiController::TurnAway(const Weak<SceneObject>& pet) {
  // Sending the pet to where it already stands replaces the walk that brought it here.
  if (const auto behaviour = pet->GetComponent<IPetBehaviour>()) behaviour->Move(pet->Position());
  // The place's own message goes before the portal's lock reasons. With neither, the pet is
  // stopped without a word.
  if (!fromSettings->lockedMessage.IsEmpty()) {
    SystemMessageManager::Tell(fromSettings->lockedTitle, fromSettings->lockedMessage);
    return;
  }
  const std::string reasons = Text::Join("\n", parent->lockReasons);
  if (!reasons.empty()) SystemMessageManager::Tell("Closed!", reasons);
}

void PoiController::AskToEnter() {
  // Joins a name of several lines into one: "Toy" above "Shop" becomes "Toy Shop".
  const std::string name = Text::Join(" ", Text::Lines(fromSettings->poiName.View()));
  // The answer comes later and only sets the flag, so a yes takes effect while the pet is still
  // inside the trigger. After a no, the pet has to enter the trigger again to be asked again.
  SystemMessageManager::Ask("Enter?", fmt::format("Are you sure you want to enter {} right now?", name),
                            {this, [this](bool yes) { didTriggerEnterBuilding = yes; }}, "Yes", "Not now");
}

void PoiController::OnTriggerStay(const Weak<Collider>& other) {
  if (didTriggerEnterBuilding && IsPlayer(other)) TryToEnterWithAnimation();
}

void PoiController::TryToEnterWithAnimation() {
  // Cleared first, so one grant leads to one attempt.
  didTriggerEnterBuilding = false;
  if (!animator) return EnterPoi();
  // A grant that comes while the door opens, or during the second after it, is dropped, so the
  // zone is not loaded twice.
  if (isPlayingAnimation || IsCallPending(&PoiController::EnterPoi)) return;
  isPlayingAnimation = true;
  animationStartTime = Time::PhysicsNow();
  animator->SetTrigger("openTrigger");
}

void PoiController::PhysicsStep() {
  // The length is read anew at each step, from the state the animator is then in. A start at 10 s
  // and a length of 1.5 s end the wait at 11.5 s, and entry follows at 12.5 s.
  if (!isPlayingAnimation || Time::PhysicsNow() < animationStartTime + animator->CurrentState().length) return;
  isPlayingAnimation = false;
  CallAfter(kSecondsAfterOpening, &PoiController::EnterPoi);
}

void PoiController::EnterPoi() {
  const auto loader = ZoneLoader::LoadZone(parent->toPoi->zoneID);
  // The landing point comes from the far side's settings, or from their defaults if those have not
  // loaded.
  loader->landingPosition = CorvantaConversion::ToVexoVector3(toSettings->landingPointCoordinate);
  loader->landingRotation = Quaternion::Euler(toSettings->landingPointRotation);
}

}  // namespace pelluna
