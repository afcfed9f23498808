#include "client/account/guidance/DestinationController.h"
#include "client/services/account/PublicServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/POISettings.h"
#include "client/shell/connection/OnSessionDisconnect.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/IBabyRoomChooser.h"
#include "client/shell/places/LandingActions.h"
#include "client/shell/places/PoiController.h"
#include "client/shell/places/SceneController.h"
#include "client/shell/places/SpawnPoints.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/world/PlxPoi.h"
#include "protocol/model/world/PlxPortal.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class Places : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    ada->activePlayerAvatar = MakePet(1);
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    context->SessionMgr()->SetSessionStatus(login);
    context->Object()->KeepAcrossScenes();
    server->Object()->KeepAcrossScenes();
  }

  TestContent content;
};

/// What the logout resets found when they ran.
int logoutResets = 0;
Weak<SessionContext> leavingRoot;
bool rootWasThere = false;
const Reset kWitness(Reset::OnLogout, [] {
  ++logoutResets;
  rootWasThere = rootWasThere || leavingRoot;
});

TEST_F(Places, ALogoutCleansUpOnceWhenTheRootHasGone) {
  content.Add("scenes/account/Login.yaml", "/Panel:");
  // As a guided step leaves the Go buttons when the player leaves in the middle of it.
  DestinationController::SetDisableButton(true);
  AnalyticsUtility::SetUserId(ada->oid.ToLong());
  logoutResets = 0;
  leavingRoot = context;
  BaseLoader::Add<LogoutLoader>()->skipServerCalls = true;
  BaseLoader::Add<LogoutLoader>();  // a second one, which goes with the root
  // By the end of the frame in which the root goes, so before anyone can sign in again.
  ASSERT_TRUE(RunUntil([&] { return !context; }));
  EXPECT_TRUE(Scenes::Find("Login"));
  EXPECT_EQ(logoutResets, 1);
  EXPECT_FALSE(rootWasThere);
  EXPECT_FALSE(DestinationController::DisableButton());
  EXPECT_FALSE(World::QuitRequested());
  // The next child's mistyped password is nobody's yet.
  AnalyticsUtility::Login("Error", 1);
  EXPECT_EQ(AnalyticsFile::Read().back()["parameters"].ToString(), R"({"Type":"Error","ErrorCode":1,"userOID":0})");
}

TEST_F(Places, WhatTellsOfTheSessionGoesWithIt) {
  content.Add("scenes/account/Login.yaml", "/Panel:");
  context->Object()->AddComponent<OnSessionDisconnect>();
  context->Object()->SendRequired("SystemMessage");
  SystemMessageManager::Tell("News", "Not the session's");
  BaseLoader::TellOfFailure();
  ASSERT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Lost connection with game server!");
  // As when the account signs in elsewhere before the player has answered.
  BaseLoader::Add<LogoutLoader>()->skipServerCalls = true;
  ASSERT_TRUE(RunUntil([&] { return !context; }));
  ASSERT_TRUE(SystemMessageManager::CurrentMessage());
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Not the session's");
  // The failure to enter a place, which waited behind it, went too.
  FindInScene<SystemMessageManager>()->MessageOkClicked();
  EXPECT_FALSE(SystemMessageManager::CurrentMessage());
}

TEST_F(Places, LeavingALostSessionLeavesOnlyTheWordOfWhatItLostOverTheLoginScreen) {
  content.Add("scenes/account/Login.yaml", "/Panel:");
  context->Object()->AddComponent<OnSessionDisconnect>();
  context->Object()->SendRequired("SystemMessage");
  // As calls that went down with the session tell their callers afterwards.
  SystemMessageManager::Tell("Sorry", "That did not work.");
  SystemMessageManager::Tell("Oops", "Your score could not be saved.")->outlivesLostSession = true;
  SystemMessageManager::Tell("Sorry", "That did not work either.");
  ASSERT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Lost connection with game server!");
  FindInScene<SystemMessageManager>()->MessageOkClicked();
  ASSERT_TRUE(RunUntil([&] { return !context; }));
  EXPECT_TRUE(Scenes::Find("Login"));
  ASSERT_TRUE(SystemMessageManager::CurrentMessage());
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Your score could not be saved.");
  FindInScene<SystemMessageManager>()->MessageOkClicked();
  EXPECT_FALSE(SystemMessageManager::CurrentMessage());
}

TEST_F(Places, LogoutGoesOnWhenTheSyncServerRefusesAndQuitsIfAsked) {
  content.Add("scenes/account/Login.yaml", "/Panel:");
  server->RefuseNext<PlxSyncLogoutSvc>(1);
  server->On<PlxLogoutSvc>();
  BaseLoader::Add<LogoutLoader>()->onDestroyQuit = true;
  // The scripted server goes with the session root, so what it heard is read before that.
  ASSERT_TRUE(RunUntil([&] { return server->Sent<PlxLogoutSvc>().Count() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return !context; }));
  EXPECT_TRUE(Scenes::Find("Login"));
  EXPECT_TRUE(World::QuitRequested());
}

TEST_F(Places, ALogoutDuringALoadGivesTheSoundBack) {
  content.Add("scenes/account/Login.yaml", "/Panel:");
  const auto music = context->Object()->AddComponent<MusicController>();
  Settle();
  music->FadeGlobalOut();  // as a load does when its loading screen goes up
  Settle();
  ASSERT_EQ(AudioMixer::ListenerVolume(), 0);
  BaseLoader::Add<LogoutLoader>()->skipServerCalls = true;
  ASSERT_TRUE(RunUntil([&] { return !context; }));
  EXPECT_TRUE(Scenes::Find("Login"));
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
}

TEST_F(Places, WithoutTipsTheLoadingScreenKeepsItsOwn) {
  context->AddService<PublicServices>()->InitLoadingScreenTips(New<LoadingScreenSettings>());
  const auto screen = content.Instantiate("from: UI/Controls/LoadingCanvas");
  Settle();
  EXPECT_FALSE(screen->FindDescendant("Words")->GetComponent<Label>()->Text().IsEmpty());
}

// Puts its loading screen up and goes no further, as a load does while the server has not yet let the player move.
class WaitingLoader final : public BaseLoader {
 public:
  void Start() override { ShowLoadingScreen(); }
};

// The screen fades in over the place that is being left: no frame shows the plain colour of the overlay instead.
TEST_F(Places, TheLoadingScreenFadesInOverThePlaceThatIsLeft) {
  content.Instantiate("{tag: MainCamera, position: [0, 0, -10], Camera: {backgroundColor: ff0000}}");
  const auto middle = [] { return Graphics::CaptureScreen().At(Screen::Width() / 2, Screen::Height() / 2); };
  const auto near = [](Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
  };
  const Color32 place = middle(), overlay = Color::Hex(0xbde8fb).ToColor32();
  ASSERT_TRUE(near(place, {255, 0, 0, 255}));
  const auto loader = BaseLoader::Add<WaitingLoader>();
  RunFrames();
  ASSERT_TRUE(FindInScene<LoadingScreenManager>());
  EXPECT_TRUE(near(middle(), place));
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames();
    EXPECT_FALSE(near(middle(), overlay)) << "frame " << frame;
  }
  EXPECT_FALSE(near(middle(), place));
  Destroy(loader);
}

// The way back from a place that failed, into a place that has no scene: it fails too, and leads to the login screen.
class FailingWayBack final : public BaseLoader {
 public:
  void Start() override {
    MarkAsWayBack();
    ShowLoadingScreen();
    LoadScenes(nullptr);
  }
};

TEST_F(Places, AFailureLeftOpenLogsOutOfItsOwnSessionOnly) {
  BaseLoader::Add<FailingWayBack>();
  ASSERT_TRUE(RunUntil([] { return SystemMessageManager::CurrentMessage() != nullptr; }));
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, "There was an error entering the zone.");
  // The player signs in again before closing it, as when the session went without a logout of its own.
  DestroyNow(context->Object());
  const auto next = SceneObject::Create("SessionContextParent");
  next->AddComponent<SessionContext>();
  FindInScene<SystemMessageManager>()->MessageOkClicked();
  EXPECT_FALSE(next->GetComponent<LogoutLoader>());
  DestroyNow(next);
}

TEST_F(Places, ARefusedSpotIsTriedFourMoreTimesAndLastAtAFixedOne) {
  constexpr int kIllegalMove = 551;
  const auto points = content.Instantiate("{SpawnPoints: , /A: {position: [1, 0, 2]}}")->GetComponent<SpawnPoints>();
  server->RefuseNext<PlxEnterBuildingSvc>(kIllegalMove);
  points->SetContext(context, PropertyId(1), nullptr, {7, 0, 7}, Quaternion::Identity(), nullptr, nullptr);
  for (int frame = 0; frame < 30; ++frame) {
    server->RefuseNext<PlxEnterBuildingSvc>(kIllegalMove);
    RunFrames();
  }
  const auto xs = server->Sent<PlxEnterBuildingSvc>().Select([](const auto& request) { return request->pos[0]->x; });
  EXPECT_EQ(xs.ToVector(), (std::vector{700, 100, 100, 100, 4000}));
}

TEST_F(Places, ABabyGrowsOnceAndNotAfterTheCleanUp) {
  const auto baby = MakePet(2);
  baby->state = PlxAvatar::STATE_BABY;
  server->On<PlxGetPlayerAvatarsSvc>([&](const auto&, auto& answer) { answer.avatars = {baby}; });
  Await(ada->GetPlayerAvatars());
  server->RefuseNext<PlxGrowAvatarSvc>(1);

  const auto wanted = Spawn<GrowBabyLandingAction>(), withdrawn = Spawn<GrowBabyLandingAction>();
  for (const auto& action : {wanted, withdrawn}) {
    action->data.playerAvatar = baby;
    action->Execute();
  }
  withdrawn->CleanUp();
  for (int i = 0; i < 2; ++i) NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
  Settle();
  EXPECT_EQ(server->Sent<PlxGrowAvatarSvc>().Count(), 1);
}

// Stands in for the home's recipient of waiting babies.
class RoomChooser : public Component, public IBabyRoomChooser {
 public:
  void ChooseRoomFor(const Ref<PlxPlayerAvatar>& baby) override { chosen.push_back(baby); }
  std::vector<Ref<PlxPlayerAvatar>> chosen;
};

TEST_F(Places, ABabyIsHandedToTheRecipientThatTurnsUpInTimeOrElseTheMissIsLogged) {
  const auto baby = MakePet(2);
  const auto place = [&] {
    const auto action = Spawn<PlaceBabyLandingAction>();
    action->data.playerAvatar = baby;
    action->Execute();
    return action;
  };

  // The home's recipient comes a few seconds after the place has loaded.
  place();
  RunSeconds(3);
  const auto chooser = Spawn<RoomChooser>();
  RunSeconds(1);
  ASSERT_EQ(chooser->chosen.size(), 1u);
  EXPECT_EQ(chooser->chosen[0], baby);
  Destroy(chooser->Object());
  Settle();

  // Without one, the action gives up after about ten seconds, and says so.
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Error) errors.emplace_back(line);
  });
  place();
  RunSeconds(9.5f);
  EXPECT_TRUE(errors.empty());
  RunSeconds(1);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"Error : polling failed to find the required BabyAtHomeRecipient script"}));
  const auto late = Spawn<RoomChooser>();
  RunSeconds(1);
  EXPECT_TRUE(late->chosen.empty());

  // A withdrawn action hands nothing over.
  Destroy(late->Object());
  Settle();
  place()->CleanUp();
  const auto after = Spawn<RoomChooser>();
  RunSeconds(1);
  EXPECT_TRUE(after->chosen.empty());
}

TEST_F(Places, APortalWithoutSettingsStillLeadsOnUnlessItIsLocked) {
  const auto portal = New<PlxPortal>();
  portal->fromPoi = New<PlxPoi>();
  portal->toPoi = New<PlxPoi>();
  portal->toPoi->zoneID = PlxOID(4, 16, 0, 5);
  portal->lockReasons = {"Members only"};
  const auto gate = Spawn<PoiController>();
  gate->Initialize(portal);
  const auto pet = Spawn<BoxCollider>();
  pet->Object()->SetTag("Player");
  const auto walkIn = [&] {
    gate->OnTriggerEnter(pet);
    gate->OnTriggerStay(pet);
    return context->GetComponent<ZoneLoader>();
  };

  context->isPlayingGroupGame = true;
  EXPECT_FALSE(walkIn());
  context->isPlayingGroupGame = false;
  portal->locked = true;
  EXPECT_FALSE(walkIn());
  EXPECT_TRUE(SystemMessageManager::CurrentMessage());
  portal->locked = false;
  EXPECT_EQ(walkIn()->targetZone, portal->toPoi->zoneID);
}

TEST_F(Places, AGateShowsItsPadlockOnlyWhileItsPortalIsLocked) {
  for (const bool locked : {true, false}) {
    const auto portal = New<PlxPortal>();
    portal->fromPoi = New<PlxPoi>();
    portal->toPoi = New<PlxPoi>();
    portal->locked = locked;
    const auto gate = content.Instantiate("from: Places/Gate");
    gate->AddComponent<PoiController>()->Initialize(portal);
    EXPECT_EQ(gate->FindChild("Padlock")->IsActiveSelf(), locked);
    EXPECT_EQ(gate->FindChild("Sparkles")->IsActiveSelf(), !locked);
  }
}

// A place reduced to its characters: the test calls the steps itself.
class BarePlace final : public SceneController {
 public:
  void Start() override {}

 protected:
  void OnStart() override {}
};

// A place follows the characters that its service adds and removes only when the service is its own and their list
// came; in every case it leaves without a word of listeners it never had, and leaves none behind.
TEST_F(Places, APlaceStopsFollowingItsCharactersOnlyWhereItFollowedThem) {
  constexpr PlxOID kZone{4, 16, 0, 7};
  std::vector<std::string> warnings;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  const auto listeners = [&] {
    return NotificationServiceInternal::ListenerCount("NPCServicesAddObject" + kZone.ToString()) +
           NotificationServiceInternal::ListenerCount("NPCServicesRemoveObject" + kZone.ToString());
  };
  const auto arrive = [&] {
    const auto place = Spawn<BarePlace>("Place");
    place->LoadNpcs(kZone);
    return place;
  };

  // Each visit ends with the characters' root gone too, as the scene that holds it goes.
  const auto leave = [&](std::initializer_list<Weak<BarePlace>> places) {
    for (const auto& place : places) {
      Destroy(place->Object());
      Settle();
    }
    Destroy(SceneObject::Find("NpcsRoot"));
    Settle();
  };
  server->On<PlxGetPlayerNpcsSvc>();

  // Its list came: it follows them until it goes.
  const auto visited = arrive();
  Settle();
  EXPECT_EQ(listeners(), 2);
  leave({visited});
  EXPECT_EQ(listeners(), 0);

  // Left before the list came.
  DestroyNow(arrive()->Object());
  leave({});

  // Its list was refused.
  server->RefuseNext<PlxGetPlayerNpcsSvc>(1);
  const auto refused = arrive();
  Settle();
  leave({refused});

  // A second place took over the service of the first, which goes first.
  const auto first = arrive();
  Settle();
  const auto second = arrive();
  Settle();
  leave({first, second});

  EXPECT_EQ(listeners(), 0);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace pelluna
