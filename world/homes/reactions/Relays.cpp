/*
 * Small components that pass a call, a click or a change of state on to something else: a pet,
 * animators, objects further up, a render target, a scroll view or the text utilities. They share
 * no state with one another. Most are driven from outside through the operations and fields that
 * Describe registers, while StringHolder does its work once, on creation.
 */
#include "world/homes/reactions/Relays.h"

#include "client/session/AuthenticationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/configuration/Server.h"
#include "client/shell/pets/PetAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/util/PlxTextUtils.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/pets/PetController.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayAccentAnimation);
PELLUNA_COMPONENT(RedirectAnimationMessages);
PELLUNA_COMPONENT(GameObjectButtonPress);
PELLUNA_COMPONENT(RenderCameraOutput);
PELLUNA_COMPONENT(SetScrollVelocity);
PELLUNA_COMPONENT(StringHolder);

void PlayAccentAnimation::Describe(Type<PlayAccentAnimation>& type) {
  using Self = PlayAccentAnimation;
  type.Operation("Play", &Self::Play);
}

void PlayAccentAnimation::Play(String accent) {
  const auto pet = FindInChildren<PetController>();
  // Only a name counts, as it is written: the parser also takes numbers and spaces.
  const auto parsed = ParseEnum<AnimationAccent>(accent);
  // The name of the parsed value must match the text again, so a number that parses to a valid
  // accent is still turned down. Without a pet below, the call does nothing.
  if (pet && parsed && EnumName(*parsed) == accent.View()) pet->PlayAnimationAccent(*parsed);
}

void RedirectAnimationMessages::Describe(Type<RedirectAnimationMessages>& type) {
  using Self = RedirectAnimationMessages;
  type.Field("animatorsToControl", &Self::animatorsToControl).Operation("TriggerAnimation", &Self::TriggerAnimation);
  type.Operation("ResetTriggerAnimation", &Self::ResetTriggerAnimation);
}

void RedirectAnimationMessages::TriggerAnimation(String trigger) {
  for (const auto& animator : animatorsToControl) animator->SetTrigger(trigger);
}

void RedirectAnimationMessages::ResetTriggerAnimation(String trigger) {
  for (const auto& animator : animatorsToControl) animator->ResetTrigger(trigger);
}

void GameObjectButtonPress::Describe(Type<GameObjectButtonPress>& type) {
  using Self = GameObjectButtonPress;
  type.Field("sendUpOnClick", &Self::sendUpOnClick).Field("onClick", &Self::onClick);
}

void GameObjectButtonPress::OnPointerClick(const Ref<PointerEvent>&) {
  // The message goes up before the bound event is raised. An empty name means that no message is
  // wanted; onClick is raised either way.
  if (!sendUpOnClick.IsEmpty()) Object()->SendUp(sendUpOnClick);
  onClick.Raise();
}

void RenderCameraOutput::Describe(Type<RenderCameraOutput>& type) {
  using Self = RenderCameraOutput;
  type.Field("renderingTarget", &Self::renderingTarget);
}

// The target is shown first, since Update would otherwise find it hidden and switch this object
// off again.
void RenderCameraOutput::OnEnable() { HomePieces::SetActive(renderingTarget, true); }

void RenderCameraOutput::Update() {
  // Looks at the target's own active flag, not at whether its parents are shown.
  if (renderingTarget && !renderingTarget->IsActiveSelf()) Object()->SetActive(false);
}

void SetScrollVelocity::Describe(Type<SetScrollVelocity>& type) {
  using Self = SetScrollVelocity;
  type.Field("scrollRect", &Self::scrollRect).Field("velocity", &Self::velocity);
  type.Operation("MoveLeft", &Self::MoveLeft).Operation("MoveRight", &Self::MoveRight);
  type.Operation("MoveUp", &Self::MoveUp).Operation("MoveDown", &Self::MoveDown);
}

void SetScrollVelocity::OnCreate() {
  // Read once here and not in Fling: a second fling can begin while the first still has the ends
  // clamped, and would then restore Clamped for good.
  if (scrollRect) movementType = scrollRect->Ends();
}

// Each step gets a frame of its own: the old movement stops, the ends are clamped, the push is
// given, and the usual ends return. The clamp is thus in force a frame before the push and until
// the frame after it. With a velocity of 500, MoveLeft pushes by (-500, 0) and MoveUp by (0, 500).
Routine SetScrollVelocity::Fling(Vector2 push) {
  scrollRect->StopMovement();
  co_await FrameEnd();
  scrollRect->SetEnds(ScrollEnds::Clamped);
  co_await FrameEnd();
  scrollRect->SetVelocity(push);
  co_await FrameEnd();
  scrollRect->SetEnds(movementType);
}

void StringHolder::Describe(Type<StringHolder>&) {}

void StringHolder::OnCreate() {
  const auto session = FindInScene<SessionContext>();
  const Ref<Server> server = session ? session->ConnectionInfo() : nullptr;
  // Without a session, a server or a modulus nothing is installed, and whatever key was set before
  // stays.
  if (server && !server->keyModulus.IsEmpty()) {
    string1 = server->keyModulus;
    string2 = server->keyExponent;
    PlxTextUtils::Set(string1, string2, AuthenticationServices::LanguageID());
  }
  // This removes the whole object and not just the component, whether or not a key was installed,
  // so nothing else should live on it.
  Destroy(Object());
}

}  // namespace pelluna
