/*
 * Drives a pet's animator from a lasting animation state, a passing accent played over it, and a
 * mood taken from the statistics service. InitializeRuntimeAnimationController ties these
 * together: it needs the parent controller to find the service, then subscribes to it and starts
 * the idle loop. Accents come from that loop, from feeding and from callers; when one ends,
 * OnAccentAnimationEnds fires the trigger of currentState again. Feeding goes through the dock
 * service, and the coat is left to a PetAppearance made on first use.
 */
#include "world/characters/pets/PetBaseController.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/AvatarParamStructure.h"
#include "core/diagnostics/Error.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/pets/PetAppearance.h"
#include "world/items/awards/AwardController.h"

namespace pelluna {
namespace {

using Mood = PlxPlayerAvatar::Mood;
using Thought = ThoughtBubble::Thought;

constexpr float kSecondsBetweenIdleActions = 60;
/// Hunger counts fullness: a pet above this eats no more.
constexpr int kFull = 99;

// SetPetEmotionalState tests these bit by bit, so a mood whose value holds two of the bits
// switches two parameters on.
constexpr std::pair<Mood, const char*> kMoodFlags[] = {{Mood::Tired, "isTired"},
                                                       {Mood::Grumpy, "isGrumpy"},
                                                       {Mood::Happy, "isHappy"},
                                                       {Mood::Neutral, "isNeutral"},
                                                       {Mood::Sad, "isSad"}};

// Names exactly one parameter for a mood. Combined moods have names of their own here, unlike in
// the bitwise use of the table.
const char* ParameterOf(Mood mood) {
  for (const auto& [flag, name] : kMoodFlags) {
    if (flag == mood) return name;
  }
  switch (mood) {
    case Mood::GrumpyTired: return "isGrumpyTired";
    case Mood::HappyTired: return "isHappyTired";
    case Mood::HappyNeutral: return "isHappyNeutral";
    default: return "isNone";
  }
}

// The animator's triggers must follow the enumerator names: Eat needs "EatTrigger".
template <class Animation>
std::string TriggerOf(Animation animation) {
  return EnumName(animation) + "Trigger";
}

Ref<PlxPlayer> SignedInPlayer() {
  const Weak<SessionManager> session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(PetBaseController);

PetBaseController::PetBaseController() = default;
PetBaseController::~PetBaseController() = default;

void PetBaseController::Describe(Type<PetBaseController>& type) {
  using Self = PetBaseController;
  type.Field("disableAI", &Self::disableAI);
  type.Operation("OnAccentAnimationEnds", &Self::OnAccentAnimationEnds)
      .Operation("PlayAnimationAccent", &Self::PlayAnimationAccent)
      .Operation("SetAnimationState", &Self::SetAnimationState)
      .Operation("RestoreIdleAnimation", &Self::RestoreIdleAnimation);
}

void PetBaseController::OnCreate() { animator = FindInChildren<Animator>(); }

bool PetBaseController::HasParticleEffect(std::string_view name) {
  return std::find(std::begin(kParticleEffects), std::end(kParticleEffects), name) != std::end(kParticleEffects);
}

void PetBaseController::OnDestroy() {
  if (statsService) statsService->OnHHEStatsUpdated.RemoveAll(this);
  if (appearance) appearance->Release();
}

// Because it never returns, the overrides in the header that have a result can call it without a
// return statement.
void PetBaseController::Refuse() const { throw NotImplementedError("A {} cannot move or be clicked", ClassName()); }

// Needs a signed-in player with a current pet, and a parent controller carrying that pet's id;
// otherwise the answer is false.
bool PetBaseController::IsActivePet() const {
  const Ref<PlxPlayer> player = SignedInPlayer();
  const Ref<PlxPlayerAvatar> pet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  return pet && ParentController() && ParentController()->Id() == pet->oid;
}

bool PetBaseController::IsPortrait() const {
  return ParentController() && ParentController()->IsExactly<PortraitAvatarController>();
}

void PetBaseController::InitializeRuntimeAnimationController() {
  if (!animator) animator = FindInChildren<Animator>();
  FireStateTrigger();
  stateChanged.Raise(currentState);

  // Unsubscribing and stopping the loop first lets this method run again for a new animation set
  // without double notifications or two idle loops. It must precede the next line, which may
  // replace the service.
  if (statsService) statsService->OnHHEStatsUpdated.RemoveAll(this);
  idleRoutine.Stop();
  if (const auto view = ParentController().As<BaseAvatarController>()) statsService = view->StatsService;
  // Another animation set starts with its parameters afresh, so the mood is applied even if it is the same.
  if (!disableAI) currentMood = Mood::None;
  SetPetEmotionalState();
  if (!statsService) return;
  statsService->OnHHEStatsUpdated.Add(this, &PetBaseController::UpdateEmotionalState);
  if (IsPortrait() || IsActivePet()) idleRoutine = StartRoutine(PlayIdleActions());
}

void PetBaseController::FireStateTrigger() {
  if (animator) animator->SetTrigger(TriggerOf(currentState));
}

// Without an animator the state is only remembered: no event is raised, and
// InitializeRuntimeAnimationController fires its trigger later.
void PetBaseController::SetAnimationState(AnimationState newState) {
  if (newState == currentState) return;
  if (animator) {
    // Clears a trigger that may still be pending, so that it cannot pull the animator back to the
    // old state.
    animator->ResetTrigger(TriggerOf(currentState));
    AddAnimationParticleEffect(EnumName(newState), "head");
    animator->SetTrigger(TriggerOf(newState));
    stateChanged.Raise(newState);
    if (Object()->HasTag("Player")) NotificationService<AnimationState>::Notify(kStateChannel, newState);
  }
  currentState = newState;
}

void PetBaseController::PlayAnimationAccent(AnimationAccent accent) {
  // An accent that is still current is not started again; RestoreIdleAnimation has to clear it
  // first.
  if (accent == currentAccent) return;
  if (accent == AnimationAccent::None) return RestoreIdleAnimation();
  const std::string trigger = TriggerOf(accent);
  // An animation set without this accent ignores the request, and currentAccent stays as it was.
  if (!animator || !animator->HasParameter(trigger)) return;
  currentAccent = accent;
  animator->SetTrigger(trigger);
  if (Object()->HasTag("Player")) NotificationService<AnimationAccent>::Notify(kAccentChannel, accent);
}

void PetBaseController::TriggerAnimationAccent(AnimationAccent accent, bool triggersThought) {
  if (triggersThought && accent == AnimationAccent::Full) NotifyThought(Thought::EatWhileFull);
  if (triggersThought && accent == AnimationAccent::Eat) NotifyThought(Thought::EatFood);
  PlayAnimationAccent(accent);
}

// Fires the trigger directly, because SetAnimationState would return early for a state that has
// not changed.
void PetBaseController::RestoreIdleAnimation() {
  currentAccent = AnimationAccent::None;
  FireStateTrigger();
  stateChanged.Raise(currentState);
}

void PetBaseController::OnAccentAnimationEnds(const AnimatorStateInfo& stateInfo) {
  // The end of an accent that was already replaced is ignored: if Dance took over from Eat,
  // leaving Eat must not cut Dance short.
  if (disableAI || stateInfo.name != String(EnumName(currentAccent))) return;
  // Idling comes before the event, so a listener that starts another accent does not have it
  // cleared again.
  RestoreIdleAnimation();
  accentCompleted.Raise(stateInfo.name);
}

void PetBaseController::SetAnimationBooleanParameter(const String& name, bool value) {
  if (animator) animator->SetBool(name.View(), value);
}

void PetBaseController::TriggerRandomPositiveAnimation(int percentageOfChance) {
  using enum AnimationAccent;
  ReactByChance(percentageOfChance, {Dance, Excited, Nice, Whee});
}

void PetBaseController::TriggerRandomNegativeAnimation(int percentageOfChance) {
  using enum AnimationAccent;
  ReactByChance(percentageOfChance, {Full, Ouch, OhNo});
}

void PetBaseController::TriggerRandomExcitedAnimation(int percentageOfChance) {
  using enum AnimationAccent;
  ReactByChance(percentageOfChance, {Surprised, Excited, LeanIn});
}

// A chance of 99 or more always passes the draw and a negative one never does. Passing it still
// plays nothing if PlayAnimationAccent turns the accent down.
void PetBaseController::ReactByChance(int percentageOfChance, std::initializer_list<AnimationAccent> choices) {
  Random& random = Random::Shared();
  if (random.Next(100) <= percentageOfChance) PlayAnimationAccent(random.Pick(std::span(choices)));
}

Routine PetBaseController::PlayIdleActions() {
  // Kept between rounds, since ChoosePortraitAccent may hand the previous choice back.
  AnimationAccent next = AnimationAccent::None;
  while (true) {
    co_await Seconds(kSecondsBetweenIdleActions);
    if (!IsPortrait()) {
      PlayRandomAccent();
    } else if (statsService) {
      next = ChoosePortraitAccent(next);
      // Sleep is checked after the choice, so a sleeping portrait can still send a thought about
      // hunger.
      if (currentState == AnimationState::Sleep || next == AnimationAccent::None) continue;
      PlayAnimationAccent(next);
      currentAccent = next;
    }
  }
}

// One draw serves all the cases in turn. At hunger 15 a draw up to 90 gives Hungry, and a higher
// one keeps the previous accent. With all three values at 61 or more, 1 gives Wave, 2 gives Dance,
// 3 to 10 give Bored, and higher draws keep the previous accent.
AnimationAccent PetBaseController::ChoosePortraitAccent(AnimationAccent previous) {
  const HHE stats = statsService->GetHHEStats(ParentController()->Id());
  const int chance = Random::Shared().Range(1, 101);
  const bool thriving = stats.happiness >= 61 && stats.energy >= 61 && stats.hunger >= 61;
  if (stats.hunger <= 19 && chance <= 90) {
    NotifyThought(Thought::VeryHungry);
    return AnimationAccent::Hungry;
  }
  if (stats.hunger >= 21 && stats.hunger <= 49 && chance <= 40) {
    NotifyThought(Thought::LittleHungry);
    return AnimationAccent::Hungry;
  }
  if (thriving && chance <= 2) return chance == 1 ? AnimationAccent::Wave : AnimationAccent::Dance;
  return chance <= 10 ? AnimationAccent::Bored : previous;
}

void PetBaseController::PlayRandomAccent() {
  // The animation set states how many random accents it has. No animator counts as zero, so the
  // code below can rely on having one.
  const int count = animator ? animator->GetInt("RandomAccentCount") : 0;
  if (count < 1 || currentState == AnimationState::Sleep || !IsActivePet()) return;
  currentAccent = AnimationAccent::Random;
  // The number is set before the trigger, so that it is in place when the animator reacts.
  animator->SetInt("RandomAccent", Random::Shared().Range(1, count));
  animator->SetTrigger("AccentTrigger");
}

// Works even when disableAI is set, and switches a single parameter instead of testing the bits.
void PetBaseController::SetMood(Mood mood) {
  const Mood oldMood = std::exchange(currentMood, mood);
  // The new flag goes on before the old one goes off, so there is no moment with neither. If the
  // mood is unchanged, its flag simply stays on.
  SetAnimationBooleanParameter(ParameterOf(mood), true);
  if (oldMood != mood && oldMood != Mood::None) SetAnimationBooleanParameter(ParameterOf(oldMood), false);
}

void PetBaseController::SetPetEmotionalState() {
  if (disableAI) return;
  const Weak<BaseController> view = ParentController();
  const Mood mood = statsService && view ? statsService->GetPetMood(view->Id()) : Mood::Happy;
  if (mood == currentMood) return;
  // Remembered even without an animator. The reset in InitializeRuntimeAnimationController later
  // gets the mood applied to a new one.
  currentMood = mood;
  if (!animator) return;
  for (const auto& [flag, name] : kMoodFlags) animator->SetBool(name, static_cast<int>(mood) & static_cast<int>(flag));
  if (animator->HasParameter("EmotionMeter")) {
    // Two routines must not write the meter at the same time.
    moodCoroutine.Stop();
    moodCoroutine = StartRoutine(MoveEmotionMeter(static_cast<float>(mood)));
  }
  // Enters the current state afresh, now with the parameters of the new mood.
  FireStateTrigger();
}

void PetBaseController::UpdateEmotionalState(HHE stats) {
  // Statistics of other pets are passed over by their id.
  if (ParentController() && stats.playerAvatarId == ParentController()->Id()) SetPetEmotionalState();
}

// The speed is fixed by the starting distance. From 0 to 4 with frames of 0.05 seconds, each frame
// covers 0.05 * 4 = 0.2 of what is left: 0.8, then 1.44. It stops within 0.01 of the target, not
// exactly on it.
Routine PetBaseController::MoveEmotionMeter(float target) {
  float value = animator->GetFloat("EmotionMeter");
  const float factor = std::abs(target - value);
  do {
    co_await FrameEnd();
    value = Math::Lerp(value, target, Time::Delta() * factor);
    animator->SetFloat("EmotionMeter", value);
  } while (std::abs(value - target) > 0.01f);
}

void PetBaseController::NotifyThought(Thought thought) {
  if (enableThougthNotifications && IsActivePet()) ThoughtBubble::Notify(thought);
}

// Fullness is tested before ownership: at hunger 100 the item is handed back and the pet shows
// that it is full, while at 99 it may still eat. Without statistics no pet counts as full. Only a
// pet whose grandparent controller carries the signed-in player's id sends a request.
void PetBaseController::ConsumeFoodItem(const Ref<PlxPlayerItem>& foodItem) {
  const Weak<BaseController> view = ParentController();
  if (!view) return;
  if (statsService && statsService->GetHHEStats(view->Id()).hunger > kFull) {
    foodItem->CancelTransaction();
    return TriggerAnimationAccent(AnimationAccent::Full, true);
  }
  const Ref<PlxPlayer> player = SignedInPlayer();
  if (!player || !view->ParentController() || view->ParentController()->Id() != player->oid) return;
  GetSessionContext()
      ->GetService<DockServices>()
      ->FullDecayInventoryItem(foodItem->oid)
      .Done(this, &PetBaseController::OnFoodEaten)
      .Fail(kNoOwner, [foodItem] { foodItem->CancelTransaction(); });
}

void PetBaseController::OnFoodEaten(const AwardList& awards) {
  // The model may have gone by the time the reply arrives; the awards are shown all the same.
  if (Object()) TriggerAnimationAccent(AnimationAccent::Eat, true);
  // Awards without a quest object are left out of the display.
  const AwardList shown = awards.Where([](const auto& award) { return static_cast<bool>(award->playerQuestObject); });
  if (!shown.IsEmpty()) AwardController::Instantiate(shown, AwardController::AwardDisplayType::Default);
}

PetAppearance& PetBaseController::Appearance() {
  if (!appearance) appearance = New<PetAppearance>(Object());
  return *appearance;
}

Promise<> PetBaseController::ReplacePetTexture(List<Ref<PlxAvatarAccent>> accents) {
  return Appearance().ReplacePetTexture(accents);
}

void PetBaseController::TintPetTexture(Color color) {
  for (const auto& renderer : FindAllInChildren<SkinnedMeshRenderer>()) renderer->GetMaterial()->SetColor(color);
}

void PetBaseController::AddPetMaterial(const Ref<Material>& material) {
  for (const auto& renderer : FindAllInChildren<SkinnedMeshRenderer>()) {
    std::vector<Ref<Material>> materials = renderer->SharedMaterials();
    // Appended last, so the existing materials keep their places. Adding twice leaves two entries,
    // and RemovePetMaterial takes out both.
    materials.push_back(material);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void PetBaseController::RemovePetMaterial(const Ref<Material>& material) {
  for (const auto& renderer : FindAllInChildren<SkinnedMeshRenderer>()) {
    std::vector<Ref<Material>> materials = renderer->SharedMaterials();
    std::erase(materials, material);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void PetBaseController::SetAvatarParams(const String& json) {
  // Empty text keeps the parameters set earlier.
  if (json.IsEmpty()) return;
  avatarParams = FromJson<Ref<AvatarParamStructure>>(json.View());
  SetTail();
}

void PetBaseController::SetTail() {
  // Does nothing until both the animator and the parameters are there, so it can be called again
  // once the missing one arrives.
  if (animator && avatarParams) animator->SetLayerWeight(animator->LayerIndex(avatarParams->TailType.View()), 1);
}

// The bare hip and the garments below it are shown in turn: hiding the outfit enables the hip's
// own mesh and deactivates its children. A hip without children is left as it is.
void PetBaseController::HideBottomOutfit(bool hide, bool) {
  const Weak<SceneObject> hip = Object()->FindDescendant("Geo_Hip");
  if (!hip || hip->ChildCount() == 0) return;
  if (const auto bareHip = hip->GetComponent<SkinnedMeshRenderer>()) bareHip->SetEnabled(hide);
  for (const Weak<SceneObject>& garment : hip->Children()) garment->SetActive(!hide);
}

void PetBaseController::RemoveAnimationParticleEffect() { Destroy(std::exchange(animationParticleContainer, nullptr)); }

}  // namespace pelluna
