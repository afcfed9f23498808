/*
 * Brings a loaded place to life. Start loads the settings, the subclass's OnStart leads to
 * OnEndLoading, and that starts loading the characters and sets up the interface. The player is
 * placed once the character load has settled, while the interface steps go ahead without waiting
 * for it. Those steps read `settings` unchecked, so OnEndLoading must not run before LoadSettings
 * has filled it. If the server refuses the pet, the spawn points report back here, and the player
 * is returned to the origin zone or home.
 */
#include "client/shell/places/SceneController.h"

#include "client/services/world/NPCServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/followers/SafeAreaController.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "client/shell/places/LandingActions.h"
#include "client/shell/places/SpawnPoints.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxScript.h"
#include "world/characters/avatars/PortraitPlayerController.h"
#include "world/characters/npcs/NpcsController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/items/dock/HideShowDock.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"

namespace pelluna {
namespace {

/// The zone whose characters are those of every home.
constexpr PlxOID kHomeNpcZone{4, 16, 0, 9253948};

}  // namespace

PELLUNA_COMPONENT(SceneController);

void SceneController::Start() {
  // LoadSettings also completes normally when the place is destroyed while it waits, so the check
  // is needed again before the subclass is started.
  LoadSettings().Done(this, [this] {
    if (!IsDestroyed()) OnStart();
  });
}

Promise<> SceneController::LoadSettings() {
  const auto load = DownloadManager::LoadFirst<SceneSettings>(assetContainer, AssetKinds::kJson);
  const bool loaded = co_await load.Succeeds();
  if (IsDestroyed()) co_return;
  if (!loaded) Log::Error("Failed to load settings for scene");
  // A failed load leaves default settings rather than none, so everything that runs from OnStart
  // on can dereference `settings`.
  settings = loaded ? load.Value() : New<SceneSettings>();
  CreateRoot();
  LoadPostEffects();
}

void SceneController::CreateRoot() {
  SceneObject::Create("PlayerInstancesRoot")->AddComponent<PlayerInstancesController>()->SetParentController(this);
}

void SceneController::LoadPostEffects() {
  const auto effects = Resources::Load<Template>(settings->postEffectsPrefab.View());
  if (effects && Camera::Main()) Instantiate(effects, Camera::Main()->Object());
}

void SceneController::OnEndLoading(PlxOID locationId, PlxOID locationTemplateId, PlxOID yardId, Vector3 landingPosition,
                                   Quaternion landingRotation, Ref<PlxOIDIntPair> landingParent,
                                   PlxOID landingParentId) {
  // Finally rather than Done, so the player still enters when the characters could not be loaded.
  // The arguments are captured by value because the callback may run after this call has returned.
  LoadNpcs(locationTemplateId).Finally(this, [=, this] {
    if (IsDestroyed()) return;
    StartPlayerInstances(locationId, yardId, landingPosition, landingRotation, landingParent, landingParentId);
  });
  LoadCanvasComponents(settings->canvasComponents);
  ActivatePortrait();
  FilterDock();
  SetActiveChatBar();
  LoadingDone();
  SetDefaultDockState();
  UpdateCameraMode();
}

Promise<> SceneController::LoadNpcs(PlxOID zoneTemplateId) {
  // The NpcsController is given the replaced id as well, so RefreshNpcs in a home asks for the
  // same shared list again.
  if (zoneTemplateId.ObjectType() == PlxZqObjectTypes::PLAYER) zoneTemplateId = kHomeNpcZone;
  npcInstancesRoot = SceneObject::Find("NpcsRoot");
  if (!npcInstancesRoot) npcInstancesRoot = SceneObject::Create("NpcsRoot");
  const auto container = npcInstancesRoot->GetOrAddComponent<ServiceContainer>();
  // This has to be asked before AddService, after which there is a service in either case. Only a
  // newly added service is subscribed to, so a second LoadNpcs, such as one from RefreshNpcs, does
  // not register the handlers twice.
  const bool isNew = !container->GetService<NPCServices>();
  services = container->AddService<NPCServices>();

  co_await services->SetCollectionId(zoneTemplateId);
  if (IsDestroyed()) co_return;
  if (isNew) {
    services->SubscribeToAdds({this, &SceneController::OnAddNewNPC});
    services->SubscribeToRemoves({this, &SceneController::OnRemoveNPC});
    // Set only after both subscriptions, so that OnDestroy withdraws just what was registered
    // here.
    listensToNpcs = true;
  }
  co_await InstantiateNPCs(services->GetManagedCollection(), zoneTemplateId);
}

Promise<> SceneController::InstantiateNPCs(const List<Ref<PlxNPC>>& npcs, PlxOID id) {
  const auto controller = npcInstancesRoot->AddComponent<NpcsController>();
  controller->SetParentController(this);
  controller->SetId(id);
  return controller->Initialize(npcs);
}

// Does nothing until there is an NpcsController, because its id tells which list to load again.
void SceneController::RefreshNpcs() {
  const auto controller = npcInstancesRoot ? npcInstancesRoot->GetComponent<NpcsController>() : nullptr;
  if (!controller) return;
  Destroy(controller);
  LoadNpcs(controller->Id());
}

// An addition that arrives while there is no NpcsController is ignored.
void SceneController::OnAddNewNPC(Ref<PlxNPC> npc, AddContext context) {
  if (const auto npcs = npcInstancesRoot->GetComponent<NpcsController>())
    npcs->AddNPC(npc, context.object.As<PlxScript>());
}

void SceneController::OnRemoveNPC(Ref<PlxNPC> npc) {
  if (const auto npcs = npcInstancesRoot->GetComponent<NpcsController>()) npcs->RemoveNPC(npc);
}

void SceneController::StartPlayerInstances(PlxOID locationId, PlxOID yardId, Vector3 landingPosition,
                                           Quaternion landingRotation, Ref<PlxOIDIntPair> landingParent,
                                           PlxOID landingParentId) {
  // With a yard, the spawn points are sought only below the object named after its id. Without
  // one, or when no such object is found, the whole scene is searched.
  const auto yard = yardId ? SceneObject::Find(yardId.ToString()) : nullptr;
  const auto points = yard ? yard->FindInChildren<SpawnPoints>() : FindInScene<SpawnPoints>();
  if (!points) return Log::Warning("SpawnPoint = null");
  // Has to be set before SetContext, which sends the request to the server straight away and may
  // end in a refusal.
  points->onRefused = {this, [this] { OnLandingRefused(); }};
  points->SetContext(GetSessionContext(), locationId, yardId, landingPosition, landingRotation, landingParent,
                     landingParentId);
}

void SceneController::OnLandingRefused() {
  if (loadingScreenManager) Destroy(loadingScreenManager->Object());
  // A place that was itself the way back has nowhere further to return to. Going back again could
  // send the player to and fro between two refusing places without end, so the session is closed
  // instead.
  if (isWayBack) {
    return BaseLoader::TellOfFailureAndLogOut(GetSessionContext());
  }
  BaseLoader::TellOfFailure();
  GoBack();
}

void SceneController::GoBack() {
  if (originZone) return ZoneLoader::LoadZone(originZone)->MarkAsWayBack();
  HomeLoader::GoHome()->MarkAsWayBack();
}

void SceneController::LoadCanvasComponents(const List<String>& paths, const Weak<SceneObject>& parent) {
  if (parent) return BaseLoader::LoadCanvasComponents(paths, parent);
  // The camera tagged for the interface is preferred, and any other camera stands in for it.
  // GetOrAddComponent keeps a single SafeAreaController on it however often components are loaded.
  auto camera = SceneObject::FindWithTag("UICamera");
  if (const auto any = camera ? nullptr : FindInScene<Camera>()) camera = any->Object();
  if (camera) camera->GetOrAddComponent<SafeAreaController>();
  BaseLoader::LoadCanvasComponents(paths);
}

void SceneController::LoadBackgroundMusic() {
  const auto music = SingletonRegistry::Lookup<MusicController>();
  if (!music || !assetContainer) return;
  // The two kinds are looked up separately, so a place may have music without ambience or the
  // other way round.
  if (const auto* tunes = assetContainer->assetMap.Find(AssetKinds::kMusic)) music->PlayBGM(*tunes);
  if (const auto* sounds = assetContainer->assetMap.Find(AssetKinds::kAmbience)) music->PlayAmbient(*sounds);
}

void SceneController::ActivatePortrait() {
  const Ref<PlxPlayerAvatar> pet = GetSession()->Player()->activePlayerAvatar;
  // No portrait is drawn when an object named after the pet's id is already in the scene.
  if (!pet || SceneObject::Find(pet->oid.ToString())) return;
  if (const auto portrait = FindInScene<PortraitPlayerController>()) portrait->RenderPortraitAvatar(pet);
}

void SceneController::FilterDock() {
  if (const auto categories = FindInScene<ItemCategoriesController>()) {
    categories->AddCategoriesFilter(New<DefaultItemCategoriesFilter>(settings->dockCategories, true));
  }
}

void SceneController::SetActiveChatBar() {
  // The chat lives in the world layer; it hears of the place's phrase bar by name.
  if (settings->chatBar.IsEmpty()) return;
  if (const auto canvas = SceneObject::Find("Canvas")) canvas->SendDown("SetActiveChatBar", settings->chatBar);
}

void SceneController::SetDefaultDockState() {
  const auto toggle = FindInScene<HideShowDock>();
  if (toggle && settings->collapseDock) toggle->HideDockClicked();
}

void SceneController::UpdateCameraMode() {
  const auto controller = FindInScene<CameraModeController>();
  if (!controller) return;
  // The player's current mode is kept if the place lists it. Otherwise the first listed mode is
  // taken, so a place that lists only one mode imposes it. Isometric is the last choice, for an
  // empty list or a first entry that names no mode.
  auto mode =
      static_cast<CameraMode>(static_cast<int>(GetSessionContext()->GetEvent<CameraModeEvent>()->CurrentValue()));
  if (!settings->cameraModes.Contains(String(EnumName(mode)))) {
    mode = ParseEnum<CameraMode>(settings->cameraModes.FirstOrDefault().View()).value_or(CameraMode::Isometric);
  }
  controller->SetMode(mode);
}

void SceneController::LoadingDone() {
  toExecute.InvokeGuarded();
  // Cleared after the call, so that a further LoadingDone does not run it again.
  toExecute = nullptr;
  for (const LandingActionData& data : landingActionsData) {
    const auto action = InstantiateLandingAction(data);
    if (!action) continue;
    // The data is assigned after the component has been added, so an action can count on it only
    // from Execute on.
    action->data = data;
    landingActionObjects.Add(action);
    action->Execute();
  }
}

Weak<BaseLandingAction> SceneController::InstantiateLandingAction(const LandingActionData& data) {
  using enum LandingActionData::LandingActionType;
  switch (data.actionType) {
    case Place_Baby: return Object()->AddComponent<PlaceBabyLandingAction>();
    case Mirabel_Gem: return Object()->AddComponent<MirabelGemOfferLandingAction>();
    case Grow_Baby: return Object()->AddComponent<GrowBabyLandingAction>();
    case Open_Store: return Object()->AddComponent<PurchaseLandingOffer>();
  }
  // A type without a case yields null, and LoadingDone passes over it.
  return nullptr;
}

void SceneController::DestroyLandingActions() {
  // The list holds weak references, so an action that is already gone is skipped. Both lists are
  // emptied afterwards, so a second call finds nothing to clean up.
  for (const auto& action : landingActionObjects) {
    if (action) action->CleanUp();
  }
  landingActionObjects = nullptr;
  landingActionsData = nullptr;
}

void SceneController::OnDestroy() {
  NodeController::OnDestroy();
  // A place left before its characters came, or whose list was refused, or that took over the service of an earlier
  // one, never listened.
  if (!services || !listensToNpcs) return;
  // The service belongs to the container on the characters' root, not to this object, and may
  // outlast the place. Handlers left in it would then point to a destroyed controller.
  services->UnSubscribeToAdds({this, &SceneController::OnAddNewNPC});
  services->UnSubscribeToRemoves({this, &SceneController::OnRemoveNPC});
}

}  // namespace pelluna
