/*
 * Builds a pet's model for a card or for the podium, with isForUI choosing between them.
 * SetAvatarData comes first, since the rest reads PlayerAvatar unchecked. For a card, BuildPetCard
 * then sets the flag, subscribes to daycare changes and starts the model; without that call the
 * flag stays false and InitCreateAvatar makes the podium's model. Both end in BuildModel, a
 * coroutine that checks after its waits whether its object still exists and then reports to the
 * parent controller. When the pet's state changes, a card simply builds again, while the podium
 * plays the growth through GrowOnPodium.
 */
#include "world/pets/mypets/MyPetsAvatarController.h"

#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/growth/PetGrowth.h"
#include "world/pets/mypets/MyPetsCert.h"
#include "world/pets/mypets/MyPetsController.h"

namespace pelluna {

PELLUNA_COMPONENT(MyPetsAvatarController);

void MyPetsAvatarController::Describe(Type<MyPetsAvatarController>& type) {
  using Self = MyPetsAvatarController;
  type.Field("selectedMark", &Self::selectedMark)
      .Field("familyScore", &Self::familyScore)
      .Field("growthMeter", &Self::growthMeter)
      .Field("growthMeterFill", &Self::growthMeterFill)
      .Field("petCareHeart", &Self::petCareHeart)
      .Field("petCareHeartFill", &Self::petCareHeartFill)
      .Field("notPlacedIndicator", &Self::notPlacedIndicator)
      .Field("activePetMarker", &Self::activePetMarker)
      .Field("breedingNum", &Self::breedingNum)
      .Field("breedingSelected", &Self::breedingSelected)
      .Field("atDaycare", &Self::atDaycare)
      .Field("generation", &Self::generation)
      .Field("rarity", &Self::rarity)
      .Field("cardModelScale", &Self::cardModelScale);
  type.Operation("ActOnPetClicked", &Self::ActOnPetClicked);
}

// Gives a default PlxOID when there is no session or player; the event handlers compare owners
// with this value.
PlxOID MyPetsAvatarController::LoggedInPlayer() {
  const auto session = GetSession();
  return session && session->Player() ? session->Player()->oid : PlxOID();
}

void MyPetsAvatarController::Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void MyPetsAvatarController::SetAvatarData(const Ref<PlxPlayerAvatar>& pet) {
  PlayerAvatar = pet;
  SetId(pet->oid);
  GetServices();
}

void MyPetsAvatarController::BuildPetCard(bool showBreedingInfo, bool disabled, bool growthInfo) {
  isForBreeding = showBreedingInfo;
  isDisabled = disabled;
  showGrowthInfo = growthInfo;
  const auto& pet = *PlayerAvatar;
  if (const auto name = Object()->FindChild("Name")) {
    if (const auto label = name->GetComponent<Label>()) {
      label->SetText(pet.name);
      label->SetColor(PlxAvatar::GetTextColorForRarity(pet.rarity));
    }
  }
  // A disabled card hides both, whatever showBreedingInfo says; otherwise one of the two shows and
  // the other hides.
  if (isDisabled) {
    Show(familyScore, false);
    Show(breedingNum, false);
  } else {
    Show(familyScore, !isForBreeding);
    Show(breedingNum, isForBreeding);
    if (isForBreeding && breedingNum) {
      if (const auto count = breedingNum->FindInChildren<Label>(Inactive::Include)) count->SetText(pet.breed);
    }
  }
  // Generation 0 is shown as 1, so it reads the same as generation 1.
  if (generation) generation->SetText(pet.generation == 0 ? 1 : static_cast<int>(pet.generation));
  if (rarity) rarity->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(pet.rarity)));
  if (StatsService && petCareHeartFill) {
    // A care level of 40 fills 0.4 of the heart. Without the stat the fill stays as it was.
    if (const auto care = StatsService->GetStat(pet.oid, PlxPlayerStatsType::PlxValue::PETCARE))
      petCareHeartFill->SetFill(static_cast<float>(care->level) / 100);
  }
  // Both flags are set before CreateAvatar, because BuildModel reads isForUI to choose position,
  // scale and animations.
  isForUI = true;
  isVisible = true;
  PlayerAvatar->OnPlayerAvatarDaycareTypeChanged.Add(
      this, &MyPetsAvatarController::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged);
  CreateAvatar();
  ShowGrowthMeter();
}

void MyPetsAvatarController::ShowGrowthMeter() {
  // Hides all four marks, then shows at most one. Daycare comes first, then the growth meter for a
  // young pet with a parent if growth info is wanted, then the not-placed mark for a baby without
  // a parent. The heart takes the rest, such as a kid without a parent.
  for (const auto& mark : {notPlacedIndicator, growthMeter, petCareHeart, atDaycare}) Show(mark, false);
  const auto& pet = *PlayerAvatar;
  const bool young = pet.state == PlxAvatar::STATE_BABY || pet.state == PlxAvatar::STATE_KID;
  if (pet.InDaycare()) {
    Show(atDaycare, true);
  } else if (young && showGrowthInfo && !pet.parentID.IsNone()) {
    Show(growthMeter, true);
    if (growthMeterFill && pet.avatar) {
      const bool kid = pet.state == PlxAvatar::STATE_KID;
      // Each stage counts its own tasks: a kid with 3 of 4 done fills 0.75. When no tasks are
      // needed the fill is 0, which avoids dividing by zero.
      const int needed = kid ? pet.avatar->kidTasks : pet.avatar->babyTasks;
      const int done = kid ? pet.kidTasks : pet.babyTasks;
      growthMeterFill->SetFill(needed > 0 ? static_cast<float>(done) / needed : 0);
    }
  } else if (pet.state == PlxAvatar::STATE_BABY && pet.parentID.IsNone()) {
    Show(notPlacedIndicator, true);
  } else {
    Show(petCareHeart, true);
  }
}

// The promise is dropped, so callers don't wait for the model; the parent controller hears of it
// at the end of BuildModel.
void MyPetsAvatarController::CreateAvatar() { BuildModel(); }

Promise<> MyPetsAvatarController::BuildModel() {
  const auto building = InstantiateAvatar(PlayerAvatar->state, true);
  const bool built = co_await building.Succeeds();
  // A card closed while its model came, as when the list is left at once, has nothing to tell.
  if (!Object()) co_return;
  if (!built || !building.Value()) {
    Log::Error("Cannot load avatar:{}", PlayerAvatar->name);
    co_return;
  }
  const Weak<SceneObject> model = building.Value();
  if (!Object() || !model) co_return;
  // Navigation and physics would otherwise be free to move the model from the place given to it
  // below.
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = model->GetComponent<RigidBody>()) Destroy(body);
  if (isForUI) {
    // Stands at the middle of the card's bottom edge, a little above it, in front of the card.
    const Rect card = UiRect::Of(Object())->Area();
    // A card area with x -100, y -150 and width 200 puts the model at (0, -115, -100).
    model->SetLocalPosition({card.x + card.width / 2, card.y + 35, -100});
    model->SetLocalScale(Vector3::One() * cardModelScale);
    model->SetLayerWithChildren(Layer::kUI);
  } else {
    // On the podium the scale goes on this object and not on the model, so the model inherits it
    // as a child.
    Object()->SetLocalScale(Vector3::One() * 3.5f);
    model->SetLocalPosition(Vector3::Zero());
  }

  // The outcome is ignored on purpose of flow: a pet whose dressing failed still gets its outfit
  // call and animations.
  co_await DressAvatar().Succeeds();
  // Another build may have put its own model in avatar during the wait. This run then stops, so
  // that it doesn't finish a model that is no longer current.
  if (!Object() || model != avatar) co_return;
  LoadAvatarOutfit();
  if (isDisabled) DisableAvatar();
  const auto animating = LoadAvatarAnimations(isForUI ? "UI" : "Ortho");
  // On failure no parent is told, so a certificate waiting for OnPetReady keeps its save button
  // disabled.
  if (!co_await animating.Succeeds() || !animating.Value()) {
    Log::Error("Cannot load Avatar Animation");
    co_return;
  }
  if (!Object()) co_return;
  // The parent's type decides who is told: the podium window or a certificate. A card under any
  // other parent finishes silently.
  if (!isForUI) {
    if (controller) controller->SetAnimationState(AnimationState::Idle);
    if (const auto window = ParentController().As<MyPetsController>()) window->PodiumPetReady();
    if (controller) controller->SetAvatarParams(PlayerAvatar->avatar ? PlayerAvatar->avatar->param : String());
  } else if (const auto cert = ParentController().As<MyPetsCert>()) {
    cert->OnPetReady();
  }
}

void MyPetsAvatarController::InitCreateAvatar(bool forPodium) {
  // A card that is already visible isn't built twice, but the podium builds again on each call.
  if (!forPodium && isVisible) return;
  isVisible = true;
  CreateAvatar();
}

void MyPetsAvatarController::UnloadAvatar() {
  if (!isVisible) return;
  // Clearing the flag lets InitCreateAvatar build the model again later.
  isVisible = false;
  DeallocateAvatar();
  Destroy(avatar);
  avatar = nullptr;
}

void MyPetsAvatarController::DisableAvatar() {
  if (controller) controller->TintPetTexture(DisabledTint());
}

void MyPetsAvatarController::ShowSelected(bool shown) { Show(selectedMark, shown); }
void MyPetsAvatarController::ShowActiveMarker(bool shown) { Show(activePetMarker, shown); }
void MyPetsAvatarController::ShowSelectedForBreeding(bool shown) { Show(breedingSelected, shown); }

void MyPetsAvatarController::ActOnPetClicked() {
  if (!isDisabled)
    Object()->Deliver("SelectPetCard", std::array<Argument, 1>{PlayerAvatar}, SceneObject::Reach::Up, true);
}

void MyPetsAvatarController::OnPlayerAvatarStateChange(int, int newState, PlxOID ownerId) {
  // Changes to pets of other owners are ignored.
  if (ownerId != LoggedInPlayer()) return;
  if (isForUI) {
    CreateAvatar();
    return;
  }
  GrowOnPodium(newState);
}

Promise<> MyPetsAvatarController::GrowOnPodium(int newState) {
  // Held locally so that the closing message names the pet that began to grow, even if
  // PlayerAvatar is set anew during the waits.
  const Ref<PlxPlayerAvatar> pet = PlayerAvatar;
  const auto target = InstantiateAvatar(newState, false);
  Object()->Deliver("PodiumPetStateChange", {}, SceneObject::Reach::Up, true);
  // Grow destroys the model it is given, so the one now on display must not be passed as the
  // target.
  if (co_await target.Succeeds() && target.Value() && target.Value() != avatar) {
    co_await PetGrowth::Grow(controller, target.Value(), pet, true).Succeeds();
  }
  // The grown model takes the changed one's place on the podium once it is dressed and animated.
  const auto growing = Object() ? InstantiateAvatar(newState, true) : Promise<Weak<SceneObject>>::Resolved(nullptr);
  if (co_await growing.Succeeds() && growing.Value()) {
    const Weak<SceneObject> model = growing.Value();
    model->SetLocalPosition(Vector3::Zero());
    if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
    if (const auto body = model->GetComponent<RigidBody>()) Destroy(body);
    co_await DressAvatar().Succeeds();
    // As in BuildModel, goes on only if this model is still the current one after the wait.
    if (Object() && model == avatar) {
      LoadAvatarOutfit();
      co_await LoadAvatarAnimations("Ortho").Succeeds();
      if (controller) controller->SetAnimationState(AnimationState::Idle);
    }
  }
  // Sent even when a model failed to load or the change was rejected, so the listener that got
  // PodiumPetStateChange also hears the end, as long as this object exists.
  if (Object())
    Object()->Deliver("PodiumPetGrowthAnimationEnd", std::array<Argument, 1>{pet}, SceneObject::Reach::Up, true);
}

void MyPetsAvatarController::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged(int, int, PlxOID ownerId) {
  if (ownerId != LoggedInPlayer()) return;
  Object()->SendUp("PetStateChanged", PlayerAvatar);
  // Picks the mark anew, as daycare outranks the others. Disabled or unloaded cards keep the marks
  // they had.
  if (!isDisabled && isVisible) ShowGrowthMeter();
}

void MyPetsAvatarController::OnDestroy() {
  BaseAvatarController::OnDestroy();
  // BuildPetCard is the one place that sets isForUI and subscribes, so the flag tells whether
  // there is a handler to remove. The pet can outlive this controller, and a handler left on it
  // would point to a destroyed object.
  if (isForUI && PlayerAvatar)
    PlayerAvatar->OnPlayerAvatarDaycareTypeChanged.Remove(
        this, &MyPetsAvatarController::PlayerAvatar_OnPlayerAvatarDaycareTypeChanged);
}

}  // namespace pelluna
