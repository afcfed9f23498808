/*
 * Brings the player into a home in awaited stages: free the pet from its mount or seat, enter the
 * home's zone, resolve templates, settle on a property, place stray pets, load the scenes and
 * build the home root. The landing fields are shared by these stages: they are filled before
 * Start, corrected when the property is unknown or the active pet is a stray, and finally copied
 * to the HomeController. The loader can be destroyed during a wait, so stages check for that
 * before going on. A rejection after entering ends in OnLoadFailed.
 */
#include "client/shell/loaders/HomeLoader.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "core/text/Text.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/HomeController.h"

namespace pelluna {
namespace {

// Where pets that stand nowhere are put.
constexpr Vector2 kGroundsCentre{32, 9};
constexpr float kGroundsRadius = 5;

// Inside a building a negative x or z marks a pet as unplaced; outside one, every pet but a baby
// counts as such. A pet with a building at x -1, z 4 is a stray, and so is a grown pet without a
// building, whatever its coordinates.
bool StandsNowhere(const PlxPlayerAvatar& pet) {
  return pet.buildingID ? pet.x < 0 || pet.z < 0 : pet.state != PlxAvatar::STATE_BABY;
}

// An empty name counts as missing, and so do the two placeholder names in any mix of case.
bool LacksName(const Ref<PlxPlayerAvatar>& pet) {
  const std::string_view name = pet->name.View();
  return name.empty() || Text::EqualsIgnoreCase(name, "default") || Text::EqualsIgnoreCase(name, "breeder");
}

void AskForMissingNames(const PlxPlayer& player) {
  for (const auto& pet : player.GetPlayerAvatarsImmediate().Where(LacksName)) {
    // The callback holds its own reference to the pet and no owner, so it does not depend on the
    // loader. The dialog is a weak reference and is checked before use.
    GUIDialogController::Current()->QueueDialog("UI/Controls/AdoptionCenter/AvatarMissingName",
                                                {kNoOwner, [pet](Weak<SceneObject> dialog) {
                                                   if (dialog) dialog->Send("SetData", pet);
                                                 }});
  }
}

void ShowLoginDialogs(const Weak<SessionManager>& session) {
  const auto dialogs = GUIDialogController::Current();
  dialogs->QueueDialog("UI/Controls/Daily/LoginReward");
  dialogs->QueueDialog("UI/Controls/WhatsNew", {}, {session, [session] { session->announcementsAreDone = true; }});
}

}  // namespace

PELLUNA_COMPONENT(HomeLoader);

Weak<HomeLoader> HomeLoader::GoHome(const Weak<SessionContext>& context) {
  const Ref<PlxPlayer> player = context->SessionMgr()->Player();
  // The fields are set after the component is added, so they rely on Start running later. Without
  // an active pet they keep their defaults, which means the home's default property and its spawn
  // points.
  const auto loader = context->Object()->AddComponent<HomeLoader>();
  loader->targetHomeId = player->oid;
  if (const Ref<PlxPlayerAvatar> pet = player->activePlayerAvatar) {
    loader->buildingId = pet->buildingID;
    loader->landingObjectId = pet->parentID;
    loader->landingOrdinal = pet->parentOrdinal;
    loader->landingPosition = CorvantaConversion::ToVexoVector3(pet);
    loader->landingRotation = CorvantaConversion::QuaternionFromString(pet->rotation.View());
  }
  return loader;
}

void HomeLoader::Start() {
  // Staying needs a known building. When none is given, the default property is not known until
  // the home has arrived, so a full load follows even if the player is already there.
  if (targetHomeId == Session()->CurrentZoneInstanceId() && buildingId && buildingId == Session()->CurrentLocation()) {
    Destroy(this);
    return Stay();
  }
  clearsUIStack = true;
  Travel();
}

Promise<> HomeLoader::Travel() {
  // A pet that could not be freed or saved does not stop the trip.
  co_await PreparePet().Succeeds();
  if (IsDestroyed()) co_return;
  Session()->EnterZone(targetHomeId, {this, [this](const SessionManager::LocationResult& result) {
                                        if (result.error) Log::Error("Home error {}", static_cast<int>(*result.error));
                                        if (!result.home || IsDestroyed()) return OnLoadFailed();
                                        Resolve(result.home).Fail(this, &HomeLoader::OnLoadFailed);
                                      }});
}

Promise<> HomeLoader::PreparePet() {
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  if (!avatar) co_return;
  const auto model = avatar->controller.As<Component>();
  const Ref<PlxPlayerAvatar> pet = avatar->PlayerAvatar;
  // A mounted pet is moved to where its model stands now, and only then is the position saved.
  // Otherwise a pet on a seat is released, unless that seat is the one to land on.
  if (model && model->FindInParents<MountingPoint>()) {
    co_await avatar->controller->Move(model->Object()->Position());
    co_await PlayerInstancesController::SaveCurrentAvatarPosition(true);
  } else if (pet->parentID && pet->parentID != landingObjectId) {
    // The change is made on a copy and handed to UpdateAvatar, so the pet in use is not altered
    // here.
    const auto freed = New<PlxPlayerAvatar>(pet);
    freed->parentID = nullptr;
    freed->parentOrdinal = 0;
    co_await Session()->Player()->UpdateAvatar(freed);
  }
}

Promise<> HomeLoader::Resolve(Ref<PlxPlayerHome> home) {
  ShowLoadingScreen();
  co_await sessionContext->GetService<TemplateCacheService>()->Resolve(home->Properties());
  if (!IsDestroyed()) co_await OnHomeChanged(home);
}

Promise<> HomeLoader::OnHomeChanged(Ref<PlxPlayerHome> home) {
  targetPlayerHome = home;
  const auto isTarget = [this](const Ref<PlxPlayerMaze>& property) { return property->oid == buildingId; };
  // The test reads buildingId anew at each call. An id from outside this home, such as a building
  // in a zone, is first replaced by the default, and the second test then rejects a default that
  // is not among the properties.
  if (!home->Properties().Any(isTarget)) buildingId = home->defaultPlayerMazeID;
  if (!home->Properties().Any(isTarget)) throw Rejected("The home has no property");
  // This can happen when Start was given no building and the default turns out to be the current
  // one.
  if (Session()->CurrentLocation() == buildingId) Session()->ExitBuilding();
  loadingComponent->InitPostLoadProgress(buildingId.ToString(), LoadingScreenManager::kLoadingYards);
  loadingComponent->InitPostLoadProgress(LoadingScreenManager::kMainCharacter,
                                         LoadingScreenManager::kLoadingMainCharacter);

  // This comes after the property is settled, because strays without a building are assigned to
  // it.
  if (Session()->IAmHome()) co_await PlaceStrayPets();
  if (!IsDestroyed()) co_await LoadTarget();
}

Promise<> HomeLoader::LoadTarget() {
  // Looked up again, since the pet updates may have been awaited after the earlier check.
  const Ref<PlxPlayerMaze> property =
      targetPlayerHome->Properties().Find([this](const auto& each) { return each->oid == buildingId; });
  if (!property) throw Rejected("The property to land in has gone");
  co_await sessionContext->GetService<TemplateCacheService>()->Resolve(property->GetMazePieces());
  if (!IsDestroyed()) co_await LoadScenes(property->homeTheme);
}

// The updates are started together and awaited as a group, so one that fails holds back neither
// the others nor the load.
Promise<> HomeLoader::PlaceStrayPets() {
  const Ref<PlxPlayer> player = Session()->Player();
  std::vector<PromiseBase> updates;
  for (const Ref<PlxPlayerAvatar>& pet : player->GetPlayerAvatarsImmediate()) {
    if (!StandsNowhere(*pet)) continue;
    // With centre (32, 9) and radius 5, x falls between 27 and 37 and z between 4 and 14. The
    // circle's y becomes the world's z, and the height is 0.
    const Vector2 spot = kGroundsCentre + Random::Shared().InsideUnitCircle() * kGroundsRadius;
    const Vector3 position(spot.x, 0, spot.y);
    const auto stored = CorvantaConversion::ToCorvantaObjectPosition(position);
    const auto placed = New<PlxPlayerAvatar>(pet);
    placed->x = stored->x;
    placed->y = stored->y;
    placed->z = stored->z;
    placed->parentID = nullptr;
    // A pet keeps the building it has; one without gets the property being landed in.
    placed->buildingID = pet->buildingID ? pet->buildingID : buildingId;
    updates.push_back(player->UpdateAvatar(placed));
    // The active pet lands where it was just put, unless a landing position was already given.
    if (pet->oid == player->activePlayerAvatar->oid && landingPosition == Vector3()) landingPosition = position;
  }
  return AllSettled(updates);
}

Weak<HomeController> HomeLoader::CreateHomeRoot() {
  const auto home = SceneObject::Create("HomeRoot")->AddComponent<HomeController>();
  home->landingActionsData = landingActionsData;
  home->loadingScreenManager = loadingComponent;
  home->originZone = originZone;
  home->isWayBack = IsWayBack();
  home->SetId(targetPlayerHome->playerID);
  home->SetPlayerHome(targetPlayerHome);
  home->SetParentController(sessionContext);
  home->landingPlayerMaze = buildingId;
  home->landingPosition = landingPosition;
  home->landingRotation = landingRotation;
  // A seat or bed is passed on only in the player's own home; for a visitor it is left out.
  if (Session()->IAmHome() && landingObjectId) {
    home->landingObjectId = landingObjectId;
    home->landingParent = New<PlxOIDIntPair>(landingObjectId, landingOrdinal);
  }
  return home;
}

Promise<> HomeLoader::AfterLoad(List<String>) {
  const auto session = Session();
  const auto home = CreateHomeRoot();
  // Fixed before the build is awaited, so a change to either flag meanwhile does not affect the
  // dialogs.
  const bool firstLanding = session->freshLogin && !session->isNewPlayer;

  co_await home->BuildHome();
  if (IsDestroyed()) co_return;
  if (firstLanding) {
    session->freshLogin = false;
    // In the home, whose scene they live in: queued before it they would go with the scene left.
    AskForMissingNames(*session->Player());
    ShowLoginDialogs(session);
  }
  // Not awaited, so the greeting below does not wait for the base class to finish.
  BaseLoader::AfterLoad(home->Settings() ? home->Settings()->postLoadComponents : nullptr);
  // Unlike the dialogs, the greeting needs the player's own home. A first landing in another
  // player's home leaves it for later.
  if (session->IAmHome() && !session->greetingGiven && !session->isNewPlayer) {
    ThoughtBubble::Notify(ThoughtBubble::Thought::WelcomeBack);
    session->greetingGiven = true;
  }
}

}  // namespace pelluna
