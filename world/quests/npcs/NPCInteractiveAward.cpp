/*
 * Lets the player collect an award by visiting the character that holds it. Initialize ties the
 * view to an interactive object on its grandparent or parent, whose events drive the visit: a
 * click starts it, the end of the zoom opens the speech bubble, and the bubble's buttons end it. A
 * harvest check decides whether the view's object is active. Several views can share one
 * interactive object, so a view that goes disables it only when no other still follows it.
 */
#include "world/quests/npcs/NPCInteractiveAward.h"

#include <algorithm>

#include "client/session/rules/RulePropertyParser.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Failure.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/items/awards/AwardsDispenser.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/inworld/QuestTemplatePath.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCInteractiveAward);

void NPCInteractiveAward::Describe(Type<NPCInteractiveAward>& type) {
  using Self = NPCInteractiveAward;
  type.Field("image", &Self::image).Field("overideLayerMask", &Self::overideLayerMask).Field("hideUI", &Self::hideUI);
  type.Field("speechBubble", &Self::speechBubble);
  // These lambdas call virtual methods, so a subclass's override answers the operation.
  type.Operation("OnClick", +[](Self& self) { self.OnClick(); });
  type.Operation("OnTargetReached", +[](Self& self, bool reached) { self.OnTargetReached(reached); });
  type.Operation("OnZoomInReached", +[](Self& self, bool reached) { self.OnZoomInReached(reached); });
}

void NPCInteractiveAward::Initialize(const Weak<QuestController>& quest, bool isNew) {
  controller = quest;
  FindInteractiveObject();
  // A new quest skips the check, and the view keeps the active state it has.
  if (!isNew) CheckStatus();
}

Weak<QuestController> NPCInteractiveAward::GetQuestController() const {
  throw NotImplementedError("A character's view does not tell its quest");
}

void NPCInteractiveAward::FindInteractiveObject() {
  const Weak<SceneObject> parent = Object()->Parent();
  if (!parent) return;
  const Weak<SceneObject> grandparent = parent->Parent();
  // The grandparent's object comes first, so that views under different parents of one character
  // share it. Only when it has none is one taken from, or added to, the direct parent.
  interactiveObject = grandparent ? grandparent->GetComponent<CameraSwingInteractiveObject>() : nullptr;
  if (!interactiveObject) interactiveObject = parent->GetOrAddComponent<CameraSwingInteractiveObject>();
  interactiveObject->SetOverrideLayerMask(overideLayerMask);
  interactiveObject->SetHideUI(hideUI);
  // A character takes taps while it has something to offer; see OnDestroy.
  interactiveObject->SetEnabled(true);
  interactiveObject->OnZoomInReached.Add(this, &NPCInteractiveAward::OnZoomInReached);
  interactiveObject->OnTargetReached.Add(this, &NPCInteractiveAward::OnTargetReached);
}

Promise<> NPCInteractiveAward::CheckStatus() {
  // Without a quest and its services there is nothing to ask, and the view stays as it is.
  if (!controller || !controller->GetServices()) co_return;
  const bool harvestable = co_await AwardsDispenser::CheckStatus(
      *controller->GetServices(), controller->GetInstanceId(), controller->GetQuest()->oid);
  if (Object()) Object()->SetActive(harvestable);
}

void NPCInteractiveAward::ShowIcon(bool shown) {
  // Switches the image's object, whereas CheckStatus switches the view's own.
  if (image) image->Object()->SetActive(shown);
}

Weak<OkCancelUIScript> NPCInteractiveAward::ButtonsOf(const Weak<SceneObject>& bubble) {
  // Inactive children count too, so the buttons are found in a bubble that is not shown yet.
  return bubble ? bubble->FindInChildren<OkCancelUIScript>(Inactive::Include) : nullptr;
}

void NPCInteractiveAward::OnZoomInReached(bool reached) {
  if (!reached || !controller) return;
  const auto settings = controller->GetQuestSettings();
  // The quest's npcUI names the bubble; when the settings are missing or the name is empty, the
  // default path is used.
  const String path = settings && !settings->npcUI.IsEmpty() ? settings->npcUI : String(kDefaultBubble);
  speechBubble = LoadControl::InstantiateTemplate(QuestTemplatePath::Load(path.View()), false);
  if (speechBubble) {
    if (const auto view = speechBubble->FindInChildren<IQuestView>(Inactive::Include))
      view->Initialize(controller, false);
    if (const auto buttons = ButtonsOf(speechBubble)) {
      buttons->OnOKCallback({this, [this] {
                               // OK may have used up the award, so the status is asked for again;
                               // cancel leaves the award alone and skips this.
                               CheckStatus();
                               ShowIcon(true);
                               EndInteraction();
                             }});
      buttons->OnCancelCallback({this, [this] {
                                   ShowIcon(true);
                                   EndInteraction();
                                 }});
    }
  }
  // The icon gives way to the bubble until one of its buttons brings it back.
  ShowIcon(false);
}

void NPCInteractiveAward::StartInteraction() {
  if (interactiveObject) interactiveObject->Click();
}

void NPCInteractiveAward::EndInteraction() {
  if (interactiveObject) interactiveObject->OnExit();
}

void NPCInteractiveAward::PlayClickSound() const { MusicController::PlayEffect(kClickSound); }

void NPCInteractiveAward::OnClick() {
  StartInteraction();
  PlayClickSound();
}

bool NPCInteractiveAward::DestinationFound(const Ref<Destination>& destination) {
  // Matches on the quest's hierarchy, not the character's name: a destination of this type named
  // "A/B" finds a view whose quest has the hierarchy "A/B".
  return destination && destination->type == "NPCInteractiveAward" && controller &&
         destination->name == RulePropertyParser::GetHierarchy(controller->GetQuest());
}

Routine NPCInteractiveAward::Execute(List<Ref<Destination>>, Ref<Destination>) {
  // Following the destination counts as a click; the routine ends at once and does not wait for
  // the walk.
  OnClick();
  co_return;
}

Routine NPCInteractiveAward::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError("A character's award takes no tutorial step");
}

void NPCInteractiveAward::OnDestroy() {
  if (!interactiveObject) return;
  interactiveObject->OnZoomInReached.Remove(this, &NPCInteractiveAward::OnZoomInReached);
  interactiveObject->OnTargetReached.Remove(this, &NPCInteractiveAward::OnTargetReached);
  // If the interactive object is going as well, there is nothing left to disable.
  if (interactiveObject->Object()->IsBeingDestroyed()) return;
  const auto views = interactiveObject->Object()->FindAllInChildren<NPCInteractiveAward>(Inactive::Include);
  // With two views on one character, the first to go finds the other and leaves the object
  // enabled; the second finds none and goes on to disable it. Views that are being destroyed, or
  // that follow another object, do not count.
  const bool followedStill = std::ranges::any_of(views, [this](const Weak<NPCInteractiveAward>& view) {
    return view.Get() != this && !view->Object()->IsBeingDestroyed() && view->interactiveObject == interactiveObject;
  });
  if (followedStill) return;
  // With nothing left to offer, as once its last quest is handed in, a visit to the character would hide the HUD and
  // swing the camera to it with no bubble to end the visit, and the pet could not be walked away: so it takes no taps.
  interactiveObject->CancelInteraction();
  // Only the current target is exited, so a visit to another character goes on undisturbed.
  if (SetTarget::Current().Get() == interactiveObject.Get()) interactiveObject->OnExit();
  interactiveObject->SetEnabled(false);
}

}  // namespace pelluna
