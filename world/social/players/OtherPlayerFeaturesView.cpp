/*
 * Shows a pet on a podium that stands apart in the scene and is seen through a render texture in
 * the panel. OnCreate builds the podium and connects its texture to the picture; ShowAccents then
 * fills in the texts and starts DisplayAvatar. That loads the model through Render3DObject, loads
 * an animation for it and hands the finished pet to the podium. Loading takes time, so the view
 * can close in between, and the weak references are tested again after each load.
 */
#include "world/social/players/OtherPlayerFeaturesView.h"

#include "client/session/AnalyticsUtility.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/followers/MouseDragToRotate.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/mypets/PetFeatureController.h"
#include "world/pets/mypets/PodiumController.h"

namespace pelluna {
namespace {

constexpr const char* kAnimationKind = "Animation";
/// The podium brings every pet to one eye height, this many times the panels' usual.
constexpr float kPetScaling = 3;

// A missing container, map or kind, a null list and an empty one all give nullptr, so a caller
// that gets a list may take its first element. The pointer leads into the container's map and is
// good only as long as that map is unchanged.
const List<Ref<PlxAsset>>* AssetsOf(const Ref<PlxAssetContainer>& container, const char* kind) {
  if (!container || !container->assetMap) return nullptr;
  const auto* assets = container->assetMap.Find(kind);
  return assets && *assets && !assets->IsEmpty() ? assets : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(OtherPlayerFeaturesView);

void OtherPlayerFeaturesView::Describe(Type<OtherPlayerFeaturesView>& type) {
  using Self = OtherPlayerFeaturesView;
  type.Field("PetRenderLocation", &Self::PetRenderLocation)
      .Field("petName", &Self::petName)
      .Field("rarityIcon", &Self::rarityIcon)
      .Field("podiumPos", &Self::podiumPos);
}

// The podium is placed at podiumPos, by default (1000, 1000, 1000). Init runs before the render
// texture is fetched. Without a podium controller the texture stays null, and DisplayAvatar later
// discards the pet.
void OtherPlayerFeaturesView::OnCreate() {
  podium = Instantiate(Resources::Load<Template>(kPodium), podiumPos, Quaternion::Identity());
  podiumController = podium ? podium->GetComponent<PodiumController>() : nullptr;
  if (podiumController) {
    podiumController->Init(true);
    renderTexture = podiumController->GetRenderTexture();
  }
  if (PetRenderLocation) {
    PetRenderLocation->SetTexture(renderTexture);
    rotator = PetRenderLocation->Object()->GetOrAddComponent<MouseDragToRotate>();
  }
}

void OtherPlayerFeaturesView::OnDestroy() {
  // The podium is created without this view as its parent, so it has to be destroyed explicitly.
  if (podium) Destroy(podium);
}

void OtherPlayerFeaturesView::ShowAccents(const Ref<PlxPlayerAvatar>& playerAvatar) {
  if (!playerAvatar) return;
  AnalyticsUtility::OnClick("PetDetailsButton", "OK");
  if (const auto features = FindInChildren<PetFeatureController>(Inactive::Include))
    features->ShowAccents(playerAvatar->GetAccents(), static_cast<int>(playerAvatar->generation));
  // Not awaited: the name and rarity below are set without waiting for the model.
  DisplayAvatar(playerAvatar->avatar, playerAvatar->avatarAccents);
  if (petName) {
    petName->SetText(playerAvatar->Name());
    petName->SetColor(PlxAvatar::GetTextColorForRarity(playerAvatar->rarity));
  }
  if (rarityIcon)
    rarityIcon->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(playerAvatar->rarity).View()));
}

Promise<> OtherPlayerFeaturesView::DisplayAvatar(Ref<PlxAvatar> avatar, Accents accents) {
  if (!avatar) co_return;
  const Weak<SceneObject> holder = SceneObject::Create("petAvatar");
  const auto rendering = Render3DObject(avatar, "Adult", accents);
  // Render3DObject rejects when the model cannot be loaded; Succeeds turns that into false instead
  // of an exception here.
  if (!co_await rendering.Succeeds()) co_return;
  const Weak<SceneObject> pet = rendering.Value();
  // The view may have closed while the pet loaded; its podium went with it.
  if (!pet || !holder || !podiumController) {
    Destroy(holder);
    Destroy(pet);
    co_return;
  }
  if (rotator) rotator->SetTarget(pet);
  // Navigation and physics would move the pet by themselves, while here its place is set by hand.
  // A kinematic body no longer reacts to gravity or forces.
  if (const auto agent = pet->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = pet->GetComponent<RigidBody>()) body->SetKinematic(true);
  const Weak<IPetBehaviour> behaviour = pet->GetComponent<IPetBehaviour>();

  const auto* animations = AssetsOf(avatar, kAnimationKind);
  // Takes the first animation asset with "Ortho" in its resource name; null entries are skipped.
  const Ref<PlxAsset> ortho =
      animations
          ? animations->Find([](const Ref<PlxAsset>& asset) { return asset && asset->resName.Contains("Ortho"); })
          : nullptr;
  // A pet that cannot be animated stays off the podium, and out of the place.
  const auto giveUp = [&] {
    Destroy(holder);
    Destroy(pet);
  };
  if (!ortho) {
    Log::Error("Missing ortho animation for {}", avatar->oid.ToString());
    giveUp();
    co_return;
  }
  const auto loading = DownloadManager::LoadAsset<Template>(ortho);
  if (!co_await loading.Succeeds()) {
    Log::Error("Cannot load ZMART Avatar Animation: {}", ortho->resName);
    giveUp();
    co_return;
  }
  // Loading the animation was a second wait, so the pet, the holder and the podium may be gone
  // again.
  if (!pet || !holder || !podiumController) {
    giveUp();
    co_return;
  }
  // Instantiated only to reach the animator controller inside it, and destroyed once the pet's own
  // animator has that controller. If either animator is missing, the pet keeps the controller it
  // came with.
  const Weak<SceneObject> copy = Instantiate(loading.Value(), nullptr);
  const auto source = copy->FindInChildren<Animator>(Inactive::Include);
  const auto target = pet->FindInChildren<Animator>(Inactive::Include);
  if (source && target) target->SetController(source->Controller());
  if (behaviour) {
    behaviour->SetAnimationState(AnimationState::Idle);
    behaviour->SetMood(PlxPlayerAvatar::Mood::Happy);
  }
  Destroy(copy);
  pet->SetParent(holder, Keep::World);
  // Must follow SetParent, which with Keep::World leaves the pet where it stood. The podium is
  // then given the holder, not the pet itself.
  pet->SetPosition(Vector3::Zero());
  podiumController->AddPetToPodium(holder, kPetScaling);
  podiumController->ShowNewPet(false);
  if (behaviour) behaviour->SetAvatarParams(avatar->param);
}

// Picks the model whose group name matches: for "Adult" the first asset of that group, or the
// first of the list when no such group exists or the name is empty. A container without models
// still fulfils the promise, with an empty object, whereas a failed load rejects it.
Promise<Weak<SceneObject>> OtherPlayerFeaturesView::Render3DObject(Ref<PlxAssetContainer> assetMap,
                                                                   String assetGroupName, Accents accents) {
  const auto* models = AssetsOf(assetMap, AssetKinds::kTemplate);
  if (!models) {
    Log::Error("Missing assets for:{}", assetMap ? assetMap->oid.ToString() : std::string("none"));
    co_return SceneObject::Create("");
  }
  Ref<PlxAsset> asset = assetGroupName.IsEmpty() ? nullptr : models->Find([&](const Ref<PlxAsset>& each) {
    return each && each->groupName == assetGroupName;
  });
  if (!asset) asset = models->First();
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) {
    Log::Error("Cannot load assset:{}", asset->resName);
    throw Rejected(fmt::format("Cannot load {}", asset->resName));
  }
  const Weak<SceneObject> object = Instantiate(loading.Value(), nullptr);
  if (accents && !accents.IsEmpty()) {
    if (const Weak<IPetBehaviour> behaviour = object->GetComponent<IPetBehaviour>())
      co_await behaviour->ReplacePetTexture(accents);
  }
  co_return object;
}

}  // namespace pelluna
