/*
 * Signs a player in against the sandbox and checks how pets appear, act and change, both the
 * player's own and that of ben, a second player whom the sandbox moves about. A peer's actions
 * arrive as pushes through Act, while changes to saved pets go through EditPets and must come
 * before the sign-in to be part of it. Several tests then read the sandbox's saved state or ben's
 * received pushes, to see what the client reported.
 */
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/scene/World.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxReserveState.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Pets.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/players/PlayerController.h"

namespace pelluna {
namespace {

using ActionType = PlayerAvatarController::ActionType;

class Presence : public WorldTest {
 protected:
  void MeetBenInTown() {
    Do("start as ada");
    GoToTown();
    Do("player ben enters Town at 30 0 18");
    Do("pet of ben stands at 30 18");
    driver.Advance(1);
  }

  void Act(const Weak<PlayerAvatarController>& pet, ActionType type, const String& text, bool clear = false) {
    // The action travels as text: the name of an animation, or the id of an item in decimal. With
    // `clear` set, the push takes back an earlier action of that type.
    const auto action = New<PlxActionState>();
    action->targetID = pet->Id();
    action->actionType = static_cast<uint8_t>(type);
    action->parameters = text;
    action->clearState = clear;
    Push<PlxPlayerActionNotify>(action);
    driver.Advance(0.5f);
  }

  /// Changes ada's pets on the server, before she signs in.
  void EditPets(const std::function<void(sandbox::Pets&)>& edit) {
    sandbox::Sandbox& server = Sandbox().Server();
    server.Transact([&] { edit(server.Saved().Of<sandbox::Pets>(Sandbox().PlayerId("ada"))); });
  }
};

TEST_F(Presence, APlayerWhoLeavesBeforeTheirProfileArrivesNeverAppears) {
  Do("start as ada");
  GoToTown();
  Do("sandbox delays GetOtherPlayerDetails for 1");
  Do("player ben enters Town at 30 0 18");
  const PlxOID ben = Sandbox().PlayerId("ben");
  // Ben's controller exists from the announcement on, while his profile is still held back. He has
  // to leave within that gap for the test to mean anything.
  driver.WaitUntil([&] { return !!PlayerInstancesController::GetPlayerController(ben); }, "ben is announced");
  Do("player ben enters Beach");
  // Longer than the delay of 1 second, so the late profile has arrived by now and must not bring
  // him back.
  driver.Advance(3);
  EXPECT_FALSE(PlayerInstancesController::GetPlayerController(ben));

  // Having left early does not keep him from appearing on his next visit.
  Do("player ben enters Town at 28 0 18");
  Do("pet of ben stands at 28 18");
}

TEST_F(Presence, ObeysAPeersActionsAndIgnoresNonsense) {
  MeetBenInTown();
  const auto ben = PetOf("ben");
  EXPECT_TRUE(ben->avatar->HasTag("SyncedPlayer"));
  EXPECT_TRUE(MyPet()->avatar->HasTag("Player"));

  // Sitting first, so that nonsense which fell back to another state, such as Idle, would be
  // noticed.
  Act(ben, ActionType::SyncAnimation, "Sit");
  // "5" and "-1" are numbers where a name is expected, and must not be taken for the state with
  // that value.
  for (const char* nonsense : {"Fly", "5", "-1", ""}) {
    Act(ben, ActionType::SyncAnimation, nonsense);
    Act(ben, ActionType::SyncDress, nonsense);
    EXPECT_EQ(ben->controller->CurrentAnimationState(), AnimationState::Sit) << nonsense;
  }
  // A push that names the player's own pet is ignored: its state is decided here and not by peers.
  Act(MyPet(), ActionType::SyncAnimation, "Sit");
  EXPECT_EQ(MyPet()->controller->CurrentAnimationState(), AnimationState::Idle);

  const String crown = std::to_string(Sandbox().IdOf("items", "Little Crown").ToLong());
  Act(ben, ActionType::SyncDress, crown);
  Do("pet of ben wears \"Little Crown\"");
  Act(ben, ActionType::SyncDress, crown, true);
  Do("pet of ben wears no \"Little Crown\"");

  // Neither a reservation without a seat nor one for an object that the town does not have, at
  // ordinal 900, may move the pet.
  for (const auto& seat : {Ref<PlxOIDIntPair>(), New<PlxOIDIntPair>(PlxOID(4, 6, 0, 77), 900)}) {
    const auto state = New<PlxReserveState>();
    state->pid = Sandbox().PlayerId("ben");
    state->playerVillagerID = ben->Id();
    state->objectOrdinalPair = seat;
    Push<PlxReserveObjectNotify>(state);
  }
  Do("pet of ben stands at 30 18");
}

TEST_F(Presence, ReportsMovesAndStatusToTheSyncServer) {
  MeetBenInTown();
  MyPet()->controller->Move({34, 0, 17});
  MyPet()->SetBusyStatus("Shopping");
  // Ben's pet belongs to another player, so a status set on it here is not sent. Ben therefore
  // receives one push below, the one about ada's pet.
  PetOf("ben")->SetBusyStatus("Gaming");
  Do("pet of ada stands at 34 17");

  const auto villager = sandbox::VillagerOf(Sandbox().Server(), Sandbox().PlayerId("ada"), MyPet()->Id());
  // Positions are stored in hundredths of a unit: 34 becomes 3400.
  EXPECT_EQ(villager->currentPosition->x, 3400);
  const auto seen = Sandbox().Scripted("ben").TakePushes<PlxPlayerActionNotify>();
  ASSERT_EQ(seen.Count(), 1);
  EXPECT_EQ(seen[0]->actionState->parameters, "Shopping");
}

TEST_F(Presence, AModelThatCannotBeDownloadedDoesNotHoldUpTheLoadingScreen) {
  for (int attempt = 0; attempt < 40; ++attempt) Do("sandbox withholds Adult");
  Do("start as ada");
  // Getting here matters as much as the check: the sign-in came to its end with a pet that has no
  // model.
  EXPECT_FALSE(MyPet()->HasAvatar());
}

TEST_F(Presence, SwitchingPetsAwayFromHomeReplacesTheAvatarInPlace) {
  PlxOID second;
  EditPets([&](sandbox::Pets& pets) {
    // The id leaves the transaction through the captured variable, as the test needs it to find
    // the pet after the sign-in.
    second = sandbox::GivePet(Sandbox().Server(), Sandbox().PlayerId("ada"), pets.pets.First())->oid;
  });
  Do("start as ada");
  GoToTown();
  const auto first = MyPet();
  const Vector3 place = first->GetPosition();
  const auto player = PlayerInstancesController::GetPlayerController(Sandbox().PlayerId("ada"));
  const auto next = player->GetPlayer()->GetPlayerAvatar(second);

  // The refused switch comes first, to show that it leaves the old pet in charge and no second
  // object behind. The same switch then goes through.
  Do("sandbox refuses SetCurrentPlayerAvatar");
  const auto refused = player->SwitchActiveAvatar(next);
  driver.Advance(2);
  EXPECT_TRUE(refused.IsRejected());
  EXPECT_EQ(MyPet(), first);
  EXPECT_EQ(player->GetObjectsCount(), 1);

  player->SwitchActiveAvatar(next);
  // `first` is a weak reference and turns false once the old pet's object is destroyed.
  driver.WaitUntil([&] { return !first; }, "the first pet to go");
  EXPECT_EQ(MyPet()->Id(), second);
  EXPECT_TRUE(MyPet()->avatar->HasTag("Player"));
  EXPECT_LT(Vector3::Distance(MyPet()->GetPosition(), place), 0.1f);
  driver.Advance(0.5f);
  // The portrait has to follow to the new pet too, and is given half a second for it.
  EXPECT_EQ(FindInScene<PortraitAvatarController>()->Id(), second);
}

TEST_F(Presence, AKidWhoHasDoneItsTasksIsOfferedToGrow) {
  EditPets([](sandbox::Pets& pets) { pets.Pet(pets.current)->state = PlxAvatar::STATE_KID; });
  Do("start as ada");
  const auto pet = MyPet()->PlayerAvatar;
  const Weak<SceneObject> kid = MyPet()->avatar;
  // One task short of the number needed. Even after 5 seconds there must be no offer; the raise
  // with the full number brings it.
  pet->OnPlayerAvatarChildTasksChanged.Raise(0, pet->avatar->kidTasks - 1, pet->playerID);
  driver.Advance(5);
  Do("see no \"Grow the Child?\"");

  pet->OnPlayerAvatarChildTasksChanged.Raise(0, pet->avatar->kidTasks, pet->playerID);
  Do("tap \"Grow Now\"");
  // Waits for the child's model to be gone and for the new one to carry the tag, since the avatar
  // may be absent in between.
  driver.WaitUntil([&] { return !kid && MyPet()->avatar && MyPet()->avatar->HasTag("Player"); }, "the grown model");
  EXPECT_EQ(pet->state, PlxAvatar::STATE_ADULT);
}

TEST_F(Presence, ASignStandsInForAPetInDaycare) {
  Do("start as ada");
  const auto pet = MyPet();
  const auto own = pet->controller;
  const Vector3 place = pet->GetPosition();
  const PlxOID property(4, PlxZqObjectTypes::PLAYER_MAZE, 1, 1);
  const auto change = [&](int16_t type, PlxOID source) {
    // The field is set before the handler is called, so that the handler finds the pet already in
    // its new state.
    pet->PlayerAvatar->daycareType = type;
    pet->OnPlayerAvatarDaycareTypeChanged(0, type, source);
    driver.Step();
  };

  // The source decides: a change that comes from the player's own id puts up no sign, while one
  // from a property does.
  change(1, pet->PlayerAvatar->playerID);
  EXPECT_EQ(pet->controller, own);
  change(1, property);
  // Announced twice on purpose. The two children counted below are the hidden avatar and a single
  // sign.
  change(1, property);
  EXPECT_FALSE(pet->avatar->IsActive());
  EXPECT_EQ(pet->Object()->ChildCount(), 2);
  EXPECT_LT(Vector3::Distance(pet->GetPosition(), place), 0.1f);
  change(0, property);
  // The pet's former controller takes over again; no new one is made.
  EXPECT_EQ(pet->controller, own);
  EXPECT_TRUE(pet->avatar->IsActive());
}

TEST_F(Presence, ThePortraitMirrorsAccentsAndSleepButNotWalking) {
  Do("start as ada");
  const auto portrait = FindInScene<PortraitAvatarController>()->controller;
  MyPet()->ActOnPetClicked(nullptr);
  EXPECT_EQ(portrait->AccentAnimationState(), AnimationAccent::Wave);
  MyPet()->controller->SetAnimationState(AnimationState::Walk);
  EXPECT_EQ(portrait->CurrentAnimationState(), AnimationState::Idle);
  MyPet()->controller->SetAnimationState(AnimationState::Sleep);
  EXPECT_EQ(portrait->CurrentAnimationState(), AnimationState::Sleep);
}

TEST(AvatarModels, AreChosenByLifeStage) {
  // `chosen` is an index into `groups`, with -1 for no model. For a kid the "Child" group is taken
  // wherever it stands, here at 1. A lone "Baby" serves for want of a choice, but "Adult" and
  // "Baby" together give none.
  const struct {
    List<String> groups;
    int chosen;
  } cases[] = {
      {{}, -1}, {{"Baby"}, 0}, {{"Adult", "Child", "Baby"}, 1}, {{"Adult", "", "Child"}, 1}, {{"Adult", "Baby"}, -1}};
  for (const auto& [groups, chosen] : cases) {
    const auto species = New<PlxAvatar>();
    // The list is kept beside the map, so that IndexOf can find the chosen asset among those that
    // were put in.
    const auto models = species->assetMap[AssetKinds::kTemplate] = groups.Select([](const String& group) {
      const auto asset = New<PlxAsset>();
      asset->groupName = group;
      return asset;
    });
    EXPECT_EQ(models.IndexOf(BaseAvatarController::GetAvatarAssetByState(species, PlxAvatar::STATE_KID)), chosen);
  }
}

TEST_F(Presence, ABabyThatIsTheCurrentPetHasOneEmotePanelBeneathTheRest) {
  Do("sandbox adds world \"tests/journeys/pets/world\"");
  sandbox::Sandbox& server = Sandbox().Server();
  server.Transact([&] {
    auto& pets = server.Saved().Of<sandbox::Pets>(Sandbox().PlayerId("hana"));
    // Bean becomes the current pet before hana signs in, so that the baby is there as the active
    // pet from the start.
    pets.current = pets.pets.Find([](const auto& pet) { return pet->name == "Bean"; })->oid;
  });
  Do("start as hana");
  Do("see PuppyBaby(Clone) in Crib(Clone)");
  driver.Advance(1.5f);
  // Built again where it lies, as a second list of those present does.
  MyPet()->SetActiveAvatarTag();
  driver.Advance(1.5f);
  const auto canvas = SceneObject::Find("Canvas");
  std::vector<Weak<SceneObject>> panels;
  for (int i = 0; i < canvas->ChildCount(); ++i) {
    // Looks at direct children of the canvas only, and gathers every match so that a panel left
    // over from the first build is counted.
    if (canvas->Child(i)->Name() == "BabyEmotes(Clone)") panels.push_back(canvas->Child(i));
  }
  ASSERT_EQ(panels.size(), 1u);
  // The first child is drawn before its siblings, which puts the panel beneath them.
  EXPECT_EQ(panels.front(), canvas->Child(0));
}

TEST_F(Presence, QuittingAtHomeStoresWhereThePetStands) {
  Do("start as ada");
  Do("walk to 26 8");
  Do("pet of ada stands at 26 8");
  // Taken while the world still runs, because the saved pet is looked up after it has quit.
  const PlxOID pet = MyPet()->Id();
  World::Quit();
  // What was sent before the connection closed.
  for (int poll = 0; poll < 20; ++poll) Sandbox().Server().Poll();
  const auto stored = Sandbox().Server().Saved().Of<sandbox::Pets>(Sandbox().PlayerId("ada")).Pet(pet);
  // 26 is stored as 2600, and the margin of 50 allows half a unit.
  EXPECT_NEAR(stored->x, 2600, 50);
  EXPECT_NEAR(stored->z, 800, 50);
}

}  // namespace
}  // namespace pelluna
