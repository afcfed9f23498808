#include "client/shell/loaders/BaseLoader.h"

#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/SceneController.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

Promise<Ref<Bundle>> DownloadScene(const Ref<PlxAsset>& scene) {
  Log::Info("Downloading: {}", scene->resName);
  return DownloadManager::LoadAsset<Bundle>(scene, true).Fail(kNoOwner, [scene] {
    Log::Error("Error downloading scene:{}", scene->resName);
  });
}

}  // namespace

PELLUNA_COMPONENT(BaseLoader);

void BaseLoader::Describe(Type<BaseLoader>& type) { type.Operation("PreloadCompleted", &BaseLoader::PreloadCompleted); }

void BaseLoader::TellOfFailure(const CallbackDelegate<bool>& onClosed) {
  // A place that could not be entered means nothing to whoever signs in next.
  SystemMessageManager::Tell("Oops", "There was an error entering the zone.", onClosed)->endsWithSession = true;
}

void BaseLoader::TellOfFailureAndLogOut(const Weak<SessionContext>& session) {
  TellOfFailure({session, [session] {
                   // A message left open while the player signed out and in again leaves the new session alone.
                   if (session && session == BaseController::GetSessionContext()) {
                     session->Object()->AddComponent<LogoutLoader>();
                   }
                 }});
}

Weak<SceneObject> BaseLoader::SessionRootObject() { return BaseController::GetSessionContext()->Object(); }

Weak<SceneObject> BaseLoader::MainCanvas() {
  const auto tagged = SceneObject::FindWithTag("MainCanvas");
  return tagged ? tagged : SceneObject::Find("Canvas");
}

void BaseLoader::LoadCanvasComponents(const List<String>& paths, const Weak<SceneObject>& parent) {
  if (!parent) return;
  for (const String& path : paths) {
    if (const auto component = Resources::Load<Template>(path.View())) Instantiate(component, parent);
  }
}

void BaseLoader::OnCreate() {
  sessionContext = BaseController::GetSessionContext();
  originZone = Session()->CurrentZoneTemplateId();
  originInstance = Session()->CurrentZoneInstanceId();
  for (const auto& theme : FindAllInScene<HomeTheme>()) theme->CleanLoadingCoroutines();
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->StopAllSound();
}

Weak<SessionManager> BaseLoader::Session() const { return sessionContext->SessionMgr(); }

void BaseLoader::ShowLoadingScreen() {
  // A load that is overtaken would never finish, and its screen would stay for good.
  const Weak<LoadingScreenManager> earlier = LoadingScreenManager::Current();
  if (earlier) {
    for (const auto& loader : GetComponents<BaseLoader>()) {
      if (loader->loadingComponent == earlier) Destroy(loader);
    }
    Destroy(earlier->Object());
  }
  // The screen fades in over the place that is being left, so that no plain frame comes between them. The picture is
  // taken before the screen is there, since it hides the place as soon as it is.
  Ref<Texture> placeLeft;
  if (!earlier) {
    Guarded("BaseLoader::ShowLoadingScreen", [&] { placeLeft = Graphics::CopyScreen(); });
  }
  const auto screen = Instantiate(Resources::Load<Template>("UI/Controls/LoadingCanvas"), Object());
  loadingComponent = screen->GetComponent<LoadingScreenManager>();
  // Taking over from a screen that is up, as the way back from a failed load does, shows no plain frame between them.
  if (earlier) loadingComponent->SkipFadeIn();
  if (placeLeft) loadingComponent->FadeInFrom(placeLeft);
  FadeOutSounds();

  const auto session = Session();
  const bool wasVisiting =
      session->lastSceneName == "BaseHome" && session->PreviousLocation() != session->Player()->oid;
  AnalyticsUtility::UnloadZone(wasVisiting ? String("FriendsHome") : session->lastSceneName, Time::SinceSceneLoad());
}

void BaseLoader::FadeOutSounds() {
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->FadeGlobalOut();
}

void BaseLoader::ClearUIStack() {
  if (const auto stack = GUIStackController::Current()) stack->ClearUIStack();
}

void BaseLoader::BeginScene(const String& name) {
  Session()->lastSceneName = name;
  loadingComponent->InitPreLoadProgress(name, LoadingScreenManager::kLoadingScene);
}

Promise<> BaseLoader::LoadScenes(Ref<PlxAssetContainer> place) {
  List<Ref<PlxAsset>> scenes = place ? place->assetMap.Get(AssetKinds::kScene).Clone() : nullptr;
  if (scenes.IsEmpty()) {
    Log::Error("The place has no scene");
    co_return OnLoadFailed();
  }
  scenes.SortBy(
      [](const Ref<PlxAsset>& scene) { return scene->resName.View().find("Base") == std::string_view::npos; });

  std::vector<Promise<Ref<Bundle>>> downloads;
  for (const auto& scene : scenes) {
    BeginScene(scene->resName);
    downloads.push_back(DownloadScene(scene));
  }
  const bool downloaded = co_await All(downloads).Succeeds();
  if (IsDestroyed()) co_return;
  if (!downloaded) co_return OnLoadFailed();
  if (const Promise<> ready = BeforeScenes()) {
    co_await ready;
    if (IsDestroyed()) co_return;
  }

  // Only now is the old place certain to go. Were the stack cleared sooner, a failure would leave it without its HUD.
  if (clearsUIStack) ClearUIStack();
  std::vector<Promise<>> loads;
  for (int i = 0; i < scenes.Count(); ++i) {
    const Ref<Bundle> bundle = downloads[i].Value();
    loads.push_back(LoadScene(scenes[i]->resName, i > 0).Finally(kNoOwner, [bundle] { bundle->Unload(); }));
  }
  hasReplacedScenes = true;
  if (!co_await All(loads).Succeeds()) OnLoadFailed();
}

Promise<> BaseLoader::LoadLocalScene(String name) {
  BeginScene(name);
  loadingComponent->DownloadAssetProgress(name, 1, false);
  return LoadScene(name, false);
}

Promise<> BaseLoader::LoadScene(String name, bool additive) {
  const Ref<SceneLoad> load = Scenes::Load(name, additive ? LoadMode::Additive : LoadMode::Replace);
  for (; !load->IsDone(); co_await NextFrame()) {
    if (loadingComponent) loadingComponent->UpdateProgress(name, load->Progress());
  }
  co_await load->Finished();
  if (loadingComponent) loadingComponent->UpdateProgress(name, 1);
}

void BaseLoader::PreloadCompleted() {
  // Every loader on the session root hears the notice.
  if (isFinishing || !loadingComponent || !loadingComponent->IsPreloaded()) return;
  isFinishing = true;
  Finish().Fail(this, &BaseLoader::OnLoadFailed);
}

Promise<> BaseLoader::Finish() {
  co_await DownloadManager::CleanAll();
  if (IsDestroyed()) co_return;
  co_await AfterLoad(nullptr);
  onSceneLoaded.InvokeGuarded(true);
  Destroy(this);
}

Promise<> BaseLoader::AfterLoad(List<String> postLoadComponents) {
  co_await NextFrame();
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->FadeGlobalIn();
  LoadCanvasComponents(postLoadComponents);
}

bool BaseLoader::CanStay() const {
  return originInstance && !hasReplacedScenes && Session()->CurrentZoneInstanceId() == originInstance;
}

void BaseLoader::OnLoadFailed() {
  if (IsDestroyed()) return;
  Destroy(this);
  // The way back keeps a screen that is up, unmoving, until its own replaces it, so that the old place does not show
  // through in between. It does not outlive a way back that fails before it has put up its own.
  const Weak<LoadingScreenManager> screen =
      loadingComponent ? loadingComponent : (isWayBack ? LoadingScreenManager::Current() : nullptr);
  const bool goesBack = !CanStay() && originInstance && !isWayBack;
  if (screen && goesBack) {
    screen->StopAllRoutines();
  } else if (screen) {
    Destroy(screen->Object());
  }
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->FadeGlobalIn();

  if (CanStay()) {
    TellOfFailure();
    Stay();
  } else if (goesBack) {
    TellOfFailure();
    GoBack();
  } else {
    TellOfFailureAndLogOut(sessionContext);
  }
}

void BaseLoader::Stay() {
  if (const auto place = FindInScene<SceneController>()) place->LoadBackgroundMusic();
}

void BaseLoader::GoBack() {
  if (originZone) {
    ZoneLoader::LoadZone(originZone)->MarkAsWayBack();
    return;
  }
  const auto loader = originInstance == Session()->Player()->oid ? HomeLoader::GoHome() : Add<HomeLoader>();
  loader->targetHomeId = originInstance;
  loader->MarkAsWayBack();
  Session()->ExitBuilding();
}

}  // namespace pelluna
