/*
 * Builds the scene model of a pet: picks the asset for its state, downloads it, hangs the model in
 * the scene, and then textures, animates and dresses it. `avatar` and `controller` belong together
 * and are replaced as a pair. Much of the work is in coroutines during which the object or the
 * model may go away, so weak references are tested again after a wait. Downloads that succeed are
 * noted in `heldDownloads` and given back when the component is destroyed.
 */
#include "world/characters/avatars/BaseAvatarController.h"

#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/places/SceneController.h"
#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/players/IPlayerController.h"
#include "world/homes/placement/EatingController.h"

namespace pelluna {
namespace {

constexpr const char* kPlaceholderModel = "Placeholders/4leg001";
constexpr const char* kAnimationKind = "Animation";

/// The model's largest piece stands for all of it.
void PauseWhileUnseen(Animator& animator, const SceneObject& model) {
  List<Weak<SkinnedMeshRenderer>> pieces = model.FindAllInChildren<SkinnedMeshRenderer>();
  if (pieces.IsEmpty()) return;
  // Size is compared by the squared diagonal of the local bounds, largest first.
  pieces.SortByDescending([](const auto& piece) { return piece->LocalBounds().Size().SqrMagnitude(); });
  // The weak reference does not keep the piece alive. Once the piece is gone the test gives true,
  // so the animator is not left paused for good.
  animator.PlayOnlyWhile([body = pieces.First()] { return !body || body->IsVisible(); });
}

}  // namespace

PELLUNA_COMPONENT(BaseAvatarController);

void BaseAvatarController::Start() {
  // GetServices reads PlayerAvatar, so this test has to come first.
  if (!PlayerAvatar) return;
  GetServices();
  PlayerAvatar->OnPlayerAvatarStateChange.Add(this, &BaseAvatarController::OnPlayerAvatarStateChange);
}

void BaseAvatarController::OnPlayerAvatarStateChange(int oldState, int newState, PlxOID source) { CreateAvatar(); }

void BaseAvatarController::OnDestroy() {
  OnAvatarDestroy();
  // The service is null when Start found no PlayerAvatar.
  if (IsSyncPlayer && StatsService) StatsService->Cleanup();
  DeallocateAvatar();
}

// Chooses the stats once; later calls keep that choice. A baby has stats of its own, tied to the
// parent's id or to an empty one, while any other pet shares its player's and so needs a parent
// that is an IPlayerController.
void BaseAvatarController::GetServices() {
  if (StatsService) return;
  if (PlayerAvatar->state == PlxAvatar::STATE_BABY) {
    StatsService = PlayerAvatar->GetBabyState();
    StatsService->Initialize(ParentController() ? ParentController()->Id() : PlxOID(), Id());
  } else {
    StatsService = ParentController().As<IPlayerController>()->GetPlayer()->GetStatsService();
  }
}

// A lone model serves every state. Among several, the first one whose group name equals the
// state's name wins, or one without a group name if that comes earlier. Gives null without a
// species or a match.
Ref<PlxAsset> BaseAvatarController::GetAvatarAssetByState(const Ref<PlxAvatar>& species, int state) {
  if (!species) return nullptr;
  const auto models = species->assetMap.Get(AssetKinds::kTemplate);
  if (models.Count() == 1) return models.First();

  const std::string stage = EnumName(static_cast<AvatarState>(state));
  for (const auto& model : models) {
    if (model->groupName.IsEmpty())
      Log::Warning("THE AVATAR HAS MULTIPLE ASSETS BUT NO GROUP NAMES: {}", species->name);
    if (model->groupName.IsEmpty() || model->groupName.View() == stage) return model;
  }
  return nullptr;
}

// With `removeOld` the new model takes the place of `avatar`; otherwise it is built as a second
// one and `avatar` stays as it is. A failed download keeps the current model, and only a missing
// asset leads to the placeholder.
Promise<Weak<SceneObject>> BaseAvatarController::InstantiateAvatar(int state, bool removeOld) {
  const Ref<PlxAsset> asset = GetAvatarAssetByState(PlayerAvatar->avatar, state);
  if (!asset) co_return UsePlaceholder();

  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await download.Succeeds()) {
    Log::Error("Cannot load avatar:{}", asset->resName);
    co_return avatar;
  }
  if (!Hold(*asset)) co_return avatar;
  const Ref<Template> model = ModelFor(download.Value());
  if (!removeOld) co_return co_await BuildBeside(model);

  ReplaceModel(model);
  // The outcome is dropped on purpose of the flow: a model whose texture fails is still given
  // back.
  co_await CreateAvatarSkin(controller).Succeeds();
  co_return avatar;
}

// Notes a finished download for later release and tells whether the object still exists. If it
// went away during the wait, OnDestroy has already emptied the list, so the late download is
// released here at once; callers stop building on false.
bool BaseAvatarController::Hold(const PlxAsset& asset) {
  heldDownloads.Add(asset.cdnId);
  if (!Object()) DeallocateAvatar();
  return static_cast<bool>(Object());
}

void BaseAvatarController::DeallocateAvatar() {
  // The list is emptied before the releases, so a second call, as from Hold after OnDestroy,
  // releases nothing twice.
  for (const String& deliveryId : std::exchange(heldDownloads, {})) DownloadManager::ReleaseResource(deliveryId);
}

Weak<SceneObject> BaseAvatarController::UsePlaceholder() {
  Log::Error("No avatar for:{}", PlayerAvatar->avatar ? PlayerAvatar->avatar->name : String());
  avatar = Instantiate(Resources::Load<Template>(kPlaceholderModel), RemoveModel());
  controller = avatar->GetComponent<IPetBehaviour>();
  Log::Error("{}", avatar->Name());
  return avatar;
}

/// Gives the place where the model hung.
Weak<SceneObject> BaseAvatarController::RemoveModel() {
  // Before the first model there is none to remove, and the new one hangs on this object itself.
  if (!avatar) return Object();
  // The parent has to be read while the model still exists.
  const Weak<SceneObject> parent = avatar->Parent();
  if (const auto behaviour = avatar->GetComponent<IPetBehaviour>()) behaviour->Clear();
  Destroy(avatar);
  avatar = nullptr;
  controller = nullptr;
  return parent;
}

void BaseAvatarController::ReplaceModel(const Ref<Template>& model) {
  // RemoveModel runs before Instantiate, as its argument, so the old model is cleared and the new
  // one hangs in the same place.
  avatar = Instantiate(model, RemoveModel());
  controller = avatar->GetComponent<IPetBehaviour>();
  controller->EnableNavigation(false);
  avatar->SetPosition(loadingOffset);
  avatar->SetLocalRotation(Quaternion::Euler(0, 180, 0));
  if (const auto behaviour = controller.As<BaseController>()) behaviour->SetParentController(this);

  // A bonus level of 0 gives 1, and a level of 2 gives 3.
  controller->SetSkilledVelocity(1 + PlayerAvatar->GetBonusLevel(PlxPlayerAvatar::SkillType::Speed));
  if (const auto scene = FindInScene<SceneController>(); scene && scene->Settings()) {
    controller->SetBaseOffset(scene->Settings()->CharacterBaseOffset);
  }
}

// Touches neither `avatar` nor `controller`, so the current model stays in use while the other one
// loads. `behaviour` is tested after the wait because the new model may have been destroyed
// meanwhile.
Promise<Weak<SceneObject>> BaseAvatarController::BuildBeside(Ref<Template> model) {
  const Weak<SceneObject> grown = Instantiate(model, Object());
  const auto behaviour = grown->GetComponent<IPetBehaviour>();
  behaviour->EnableNavigation(false);
  grown->SetPosition(loadingOffset);
  if (co_await LoadAvatarAnimations("Ortho", grown).Succeeds() && behaviour) {
    co_await CreateAvatarSkin(behaviour).Succeeds();
  }
  co_return grown;
}

Promise<> BaseAvatarController::CreateAvatarSkin(const Weak<IPetBehaviour>& behaviour) {
  return behaviour->ReplacePetTexture(PlayerAvatar->avatarAccents);
}

// Finds the animation by a part of its resource name, so "Ortho" matches any name that contains
// it. Without `newAvatar` it animates the current model. Gives false when the asset is missing,
// does not load, or comes after the target has gone.
Promise<bool> BaseAvatarController::LoadAvatarAnimations(String animationTypeKey, Weak<SceneObject> newAvatar) {
  const Ref<PlxAvatar> species = PlayerAvatar->avatar;
  if (!species || !species->assetMap.Contains(kAnimationKind)) {
    Log::Error("Missing animation :{}", animationTypeKey);
    co_return false;
  }
  const auto asset = species->assetMap.At(kAnimationKind).Find([&](const auto& each) {
    return each->resName.View().find(animationTypeKey.View()) != std::string_view::npos;
  });
  if (!asset) {
    Log::Error("Missing animation :{}for avatar = {}", animationTypeKey, PlayerAvatar->avatarID);
    co_return false;
  }

  // Chosen before the download, so that a model swapped in meanwhile does not receive animations
  // asked for the old one.
  const Weak<SceneObject> target = newAvatar ? newAvatar : avatar;
  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await download.Succeeds()) {
    Log::Error("Cannot load Avatar Animation");
    co_return false;
  }
  // Hold comes first so that the download is noted for release even when the target is gone.
  if (!Hold(*asset) || !target) co_return false;

  const auto animator = target->FindInChildren<Animator>(Inactive::Include);
  animator->SetController(download.Value()->FindInChildren<Animator>(Inactive::Include)->Controller());
  PauseWhileUnseen(*animator, *target);
  if (controller) controller->InitializeRuntimeAnimationController();
  co_return true;
}

void BaseAvatarController::LoadEatingController() {
  if (avatar) avatar->AddComponent<EatingController>()->SetParentController(this);
}

Promise<> BaseAvatarController::LoadAvatarOutfit() {
  const auto dresser = outfitController = avatar->AddComponent<OutfitController>();
  dresser->SetParentController(this);
  // Added before the outfit loads, so that changes during Init reach the listener too.
  dresser->onOutfitChanged.Add(this, &BaseAvatarController::OnOutfitChanged);

  const auto outfit = co_await PlayerAvatar->GetCurrentOutfit(IsSyncPlayer);
  // The dresser may have gone with its model during the wait, hence the test here and again after
  // Init.
  if (!outfit || !dresser) co_return;
  co_await dresser->Init(PlayerAvatar->avatar ? PlayerAvatar->avatar->param : String(), outfit);
  if (dresser) OnAvatarOutfitLoaded();
}

Promise<bool> BaseAvatarController::DressAvatar() {
  const auto clothes = co_await PlayerAvatar->GetClothes();
  // Having nothing to put on, or no object left to dress, counts as success.
  if (clothes.IsEmpty() || !Object()) co_return true;
  std::vector<Promise<>> steps;
  for (const auto& item : clothes) steps.push_back(DressAvatarWithItem(item, false));
  co_return co_await All(steps).Succeeds();
}

// Growing counts the state down, so 2 becomes 1. The change is made on a new PlxPlayerAvatar,
// which goes to the player's UpdateAvatar, and not on PlayerAvatar itself.
Promise<> BaseAvatarController::GrowAvatar() {
  const auto grown = New<PlxPlayerAvatar>(PlayerAvatar);
  --grown->state;
  co_await GetSession()->Player()->UpdateAvatar(grown);
}

// Readies the current model, which must exist, for the interface: it no longer navigates or takes
// part in physics, and sits at its parent's origin at full scale. The promise covers the
// animations only, not the clothes or the outfit.
Promise<bool> BaseAvatarController::ShowInInterface() {
  const Weak<SceneObject> model = avatar;
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  if (const auto body = model->GetComponent<RigidBody>()) Destroy(body);
  model->SetLocalPosition(Vector3::Zero());
  model->SetLocalScale(Vector3::One());
  model->SetLayerWithChildren(Layer::kUI);

  // The outfit waits until dressing has ended, whether or not it succeeded, and is skipped if the
  // model was replaced meanwhile.
  DressAvatar().Finally(this, [this, model] {
    if (model && model == avatar) LoadAvatarOutfit();
  });
  return LoadAvatarAnimations("UI");
}

}  // namespace pelluna
