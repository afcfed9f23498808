// Characters that offer quests, against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/world/NPCServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxNPC.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetController.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/lists/NpcQuestListController.h"
#include "world/quests/npcs/NPCQuestAvailable.h"
#include "world/quests/npcs/NPCSpeechBubble.h"
#include "world/quests/npcs/NotifyOnMount.h"
#include "world/quests/npcs/NpcPerpetualQuest.h"

namespace pelluna {
namespace {

using State = QuestController::State;
using NpcType = PlxNPC::NpcType;

// Walks characters through offering, starting, completing and closing quests on a sandbox server,
// and checks what their elements show at each stage. Meet builds a character below the place that
// holds the shared NPC services and waits for its first element; Element and QuestOf then reach
// the view and the quest inside it. Accept taps the view, waits for the player's quest and answers
// the bubble through Answer, an order the tests need because the quest has no player record before
// the tap. The last test needs no server and checks how quest types map to kinds and templates.
sandbox::Settings NpcWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/world");
  settings.worldFolders.push_back("tests/world/quests/npcs");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class NpcQuests : public OnlineFixture {
 protected:
  NpcQuests() : OnlineFixture(NpcWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  }

  // Waits for an element to appear, so it suits only characters that have something to show; a
  // character without quests has to be built by hand.
  Weak<NpcQuestListController> Meet(const char* name) {
    const auto npc = New<PlxNPC>();
    // Only the id is filled in: the kind and the quests that the tests read later have to be found
    // through it.
    npc->oid = IdOf(server, "npcs", name);
    // As in a zone, the character stands under the place that knows them all.
    const auto place = SceneObject::Create("Npcs");
    place->AddComponent<ServiceContainer>()->AddService<NPCServices>();
    const auto list = SceneObject::Create(name, place)->AddComponent<NpcQuestListController>();
    list->SetNpc(npc);
    driver.WaitUntil([&] { return list->GetObjectsCount() > 0; }, "the character's element");
    // The element appears before everything inside it has settled, hence the short pause.
    driver.Advance(0.2f);
    return list;
  }

  // Takes the first element, so it may be called only while the list has one; a handle needed
  // after the element goes must be fetched beforehand.
  static Weak<SceneObject> Element(const Weak<NpcQuestListController>& list) { return list->GetObjects().First(); }
  // Inactive objects are searched too, so the quest is found even where its object is switched
  // off.
  static Weak<QuestController> QuestOf(const Weak<NpcQuestListController>& list) {
    return Element(list)->FindInChildren<QuestController>(Inactive::Include);
  }
  // A running total since the server started, to be compared with an earlier reading.
  int LockQueries() const { return server.CallCount(ServiceClass::UserServer, PlxGetObjectsLockInfoSvc::kType); }

  /// Swings in, as the pet's arrival does, and answers the bubble with one of its buttons.
  void Answer(const Weak<NPCQuestAvailable>& view, void (OkCancelUIScript::*button)()) {
    view->OnZoomInReached(true);
    // The search covers only what lies under the character's view. A bubble that opens on the
    // canvas is not found here, and the wait would fail.
    driver.WaitUntil([&] { return static_cast<bool>(view->Object()->FindInChildren<NPCSpeechBubble>()); },
                     "the bubble");
    // The handle is unwrapped with Get because the member pointer is applied to a raw pointer.
    // OnOK takes a quest on; OnAction hands in a completed one.
    const auto buttons = view->Object()->FindInChildren<OkCancelUIScript>();
    (buttons.Get()->*button)();
    driver.Advance(0.5f);
  }

  /// Taps the offer of a quest and takes it on.
  void Accept(const Weak<NPCQuestAvailable>& view, const Weak<QuestController>& quest) {
    view->OnClick();
    // The tap creates the player's record of the quest, and the bubble's answer acts on that
    // record, so it must exist first.
    driver.WaitUntil([&] { return quest->GetPlayerQuest() != nullptr; }, "the offer");
    Answer(view, &OkCancelUIScript::OnOK);
    driver.WaitUntil([&] { return quest->IsStarted(); }, "the start");
  }
};

TEST_F(NpcQuests, AQuestGiverOffersWithoutTakingAndHandsInOnce) {
  const auto list = Meet("Hazel");
  EXPECT_EQ(list->GetNpcType(), NpcType::QuestDispenser);
  // With neither step automatic, the test has to press OK to start the quest and the action button
  // to collect the award.
  EXPECT_FALSE(list->AcceptOnCreate());
  EXPECT_FALSE(list->RedeemOnCompletion());
  EXPECT_EQ(list->GetObjectsCount(), 1);
  const auto quest = QuestOf(list);
  EXPECT_FALSE(quest->GetPlayerQuest());

  const auto view = Element(list)->GetComponent<NPCQuestAvailable>();
  const auto mark = Element(list)->FindInChildren<Image>();
  // Kept as the reference for the sign: the same while the quest is merely available, different
  // while it is under way, and the same again once it is completed.
  const auto offered = mark->GetSprite();
  view->OnClick();
  driver.WaitUntil([&] { return quest->GetQuestStatus() == State::AVAILABLE; }, "the offer");
  EXPECT_EQ(mark->GetSprite(), offered);
  Answer(view, &OkCancelUIScript::OnOK);
  driver.WaitUntil([&] { return quest->IsStarted(); }, "the start");
  EXPECT_NE(mark->GetSprite(), offered);

  // The character is followed once however often its list is built, so that a close refreshes it once.
  Await(list->Refresh(false));
  Await(list->Refresh(false));
  Await(quest->SendQuestEvent("Do.Click", {}));
  driver.WaitUntil([&] { return quest->IsCompleted(); }, "the completion");
  // Completion alone pays nothing. The balance stays at 120 until the hand-in adds 30 and makes it
  // 150.
  EXPECT_EQ(Coins(server, "ada"), 120);
  // Done, the quest shows the offer's sign again at once, so that the player sees where to hand it in.
  EXPECT_EQ(mark->GetSprite(), offered);

  // Read after the two refreshes above. Had each build of the list followed the character anew,
  // the close would cause several queries instead of one.
  const int queriesBefore = LockQueries();
  Answer(view, &OkCancelUIScript::OnAction);
  driver.WaitUntil([&] { return Coins(server, "ada") == 150; }, "the award");
  // The award can arrive before the refreshes do; a further second lets a surplus query show up in
  // the count.
  driver.Advance(1);
  EXPECT_EQ(LockQueries(), queriesBefore + 1);
  EXPECT_FALSE(FindAllInScene<AwardController>(Inactive::Include).empty());
}

// A character takes taps only while a quest of it shows: a visit to one with nothing to offer would hide the HUD and
// swing the camera in with no bubble to end it. Its template has the interactive object switched off.
TEST_F(NpcQuests, ACharacterTakesTapsOnlyWhileAQuestOfItShows) {
  // Built by hand rather than with Meet, because the interactive object has to be on the character
  // before the list is.
  const auto npc = New<PlxNPC>();
  npc->oid = IdOf(server, "npcs", "Hazel");
  const auto place = SceneObject::Create("Npcs");
  place->AddComponent<ServiceContainer>()->AddService<NPCServices>();
  const auto character = SceneObject::Create("Hazel", place);
  const auto swing = character->AddComponent<CameraSwingInteractiveObject>();
  // Starts switched off as in the template, so that finding it enabled later proves that the list
  // did it.
  swing->SetEnabled(false);
  const auto list = character->AddComponent<NpcQuestListController>();
  list->SetNpc(npc);
  driver.WaitUntil([&] { return list->GetObjectsCount() > 0; }, "the character's element");
  EXPECT_TRUE(swing->IsEnabled());

  const auto view = Element(list)->GetComponent<NPCQuestAvailable>();
  const auto quest = QuestOf(list);
  Accept(view, quest);
  Await(quest->SendQuestEvent("Do.Click", {}));
  driver.WaitUntil([&] { return quest->IsCompleted(); }, "the completion");
  // A completed quest still has to be handed in, so the character must go on taking taps.
  EXPECT_TRUE(swing->IsEnabled());

  // The errand is done once and for all: handed in, it leaves the character nothing to show.
  const Weak<SceneObject> element = Element(list);
  Answer(view, &OkCancelUIScript::OnAction);
  // The handle is weak and turns false when the object is destroyed. It was fetched before the
  // answer, as the list has no first element afterwards.
  driver.WaitUntil([&] { return !element; }, "the element to go");
  driver.Advance(0.5f);
  EXPECT_EQ(list->GetObjectsCount(), 0);
  EXPECT_FALSE(swing->IsEnabled());
}

TEST_F(NpcQuests, TheActionButtonOfAQuestUnderWayOnlyEndsTheVisit) {
  const auto list = Meet("Hazel");
  const auto view = Element(list)->GetComponent<NPCQuestAvailable>();
  const auto quest = QuestOf(list);
  Accept(view, quest);
  Answer(view, &OkCancelUIScript::OnAction);
  EXPECT_TRUE(quest->IsStarted());
  // A hand-in would have raised this to 150.
  EXPECT_EQ(Coins(server, "ada"), 120);
  // The bubble goes with the visit.
  EXPECT_FALSE(view->Object()->FindInChildren<NPCSpeechBubble>(Inactive::Include));
}

TEST_F(NpcQuests, AFailedQuestClosesAndItsElementGoes) {
  const auto list = Meet("Hazel");
  const auto quest = QuestOf(list);
  Await(quest->CreateQuest());
  Await(quest->AbandonQuest(true));
  // The state is written straight into the client's record, and the view notices it only when it
  // is initialized again below.
  quest->GetPlayerQuest()->questState = static_cast<int>(State::FAILED);
  const auto view = Element(list)->GetComponent<NPCQuestAvailable>();
  const Weak<SceneObject> element = Element(list);
  view->Initialize(quest, false);
  driver.WaitUntil([&] { return !element; }, "the element to go");
  // The quest may be destroyed along with its element, so a null handle counts as closed. It is
  // tested first, as the state cannot be read through a dead handle.
  driver.WaitUntil([&] { return quest.Get() == nullptr || quest->IsClosedUnSuccessfully(); }, "the close");
}

TEST_F(NpcQuests, AGroupGameCharacterBuildsOneLookingForGroupElementAndRefreshesClean) {
  const auto list = Meet("Gus");
  EXPECT_EQ(list->GetNpcType(), NpcType::GroupGames);
  EXPECT_EQ(list->ResourcePath(), "UI/Controls/LFGQuestAvailable");
  EXPECT_EQ(list->GetObjectsCount(), 1);
  EXPECT_FALSE(list->CreateUnlockedElements());
  // The template differs from a quest giver's, yet it carries the same view component.
  EXPECT_TRUE(Element(list)->GetComponent<NPCQuestAvailable>());
}

// The game at a character is the character's: the game's loader and end screen read what hosts it.
TEST_F(NpcQuests, ACharactersGameIsHostedByTheCharacter) {
  const auto list = Meet("Dot");
  EXPECT_EQ(list->GetNpcType(), NpcType::SinglePerpetualQuest);
  EXPECT_TRUE(Element(list)->GetComponent<NpcPerpetualQuest>());
  // The cast yields an empty handle if the quest is no game, and the assertion then stops the test
  // before the host is read.
  const Weak<GameQuestController> game = QuestOf(list).As<GameQuestController>();
  ASSERT_TRUE(game);
  // The host may be set later than the element appears, so it is waited for before it is compared
  // with the character.
  driver.WaitUntil([&] { return static_cast<bool>(game->parent); }, "the game's host");
  EXPECT_TRUE(game->parent == list->Npc());
}

TEST_F(NpcQuests, AnAwardWithNothingToHarvestIsHidden) {
  const auto list = Meet("Mo");
  EXPECT_EQ(list->GetNpcType(), NpcType::InteractiveAward);
  const Weak<SceneObject> element = Element(list);
  driver.WaitUntil([&] { return QuestOf(list)->GetPlayerQuest() != nullptr; }, "the award's instance");
  // Initialized again now that the instance exists, so that the view decides anew with the award's
  // state at hand.
  element->GetComponent<NPCInteractiveAward>()->Initialize(QuestOf(list), false);
  // The element is switched off, not destroyed as a failed quest's is, so it can still be read
  // through its handle.
  driver.WaitUntil([&] { return !element->IsActiveSelf(); }, "the award to hide");
}

TEST_F(NpcQuests, ACharacterWithoutQuestsShowsNothing) {
  const auto npc = New<PlxNPC>();
  npc->oid = IdOf(server, "npcs", "Nobody");
  const auto list = SceneObject::Create("Nobody")->AddComponent<NpcQuestListController>();
  list->SetNpc(npc);
  // There is no event to wait for, so a fixed two seconds give an element the chance to appear
  // before its absence is believed.
  driver.Advance(2);
  EXPECT_EQ(list->GetObjectsCount(), 0);
}

TEST_F(NpcQuests, MountingReportsOnlyForThePlayersOwnPet) {
  const auto list = Meet("Hazel");
  const auto quest = QuestOf(list);
  Await(quest->CreateQuest());
  const auto notifier = SceneObject::Create("Swing")->AddComponent<NotifyOnMount>();
  notifier->Initialize(quest, false);
  notifier->SetEventParameters("Do.Click", {}, "Swing");
  const auto events = [&] { return server.CallCount(ServiceClass::UserServer, PlxAddEventSvc::kType); };

  const auto petOf = [](PlxOID owner) {
    const auto body = SceneObject::Create("Pet");
    // The body stays inactive throughout: the pet serves only to carry its owner's id to the
    // notifier.
    body->SetActive(false);
    const auto avatar = body->AddComponent<PlayerAvatarController>();
    avatar->PlayerAvatar = New<PlxPlayerAvatar>();
    avatar->PlayerAvatar->playerID = owner;
    const auto pet = body->AddComponent<PetController>();
    pet->SetParentController(avatar);
    return pet;
  };
  const int before = events();
  // Another player's pet goes first and must leave the count unchanged. The player's own pet then
  // raises it by one, which shows that the silence was not due to a notifier that never reports.
  notifier->OnMounted(petOf(IdOf(server, "starters", "ben")));
  driver.Advance(0.5f);
  EXPECT_EQ(events(), before);
  notifier->OnMounted(petOf(root->SessionMgr()->Player()->oid));
  driver.WaitUntil([&] { return events() == before + 1; }, "the event");
}

TEST_F(NpcQuests, ABubbleThatTheQuestNamesComesOnlyFromTheResources) {
  // Both quests name a bubble of their own, but only Wren's is expected to open.
  for (const auto& [name, shown] : {std::pair("Rook", false), std::pair("Wren", true)}) {
    const auto list = Meet(name);
    const auto view = Element(list)->GetComponent<NPCQuestAvailable>();
    const auto quest = QuestOf(list);
    view->OnClick();
    // The settings are waited for as well as the quest, so that the swing does not come before the
    // bubble's name is known.
    driver.WaitUntil([&] { return quest->GetPlayerQuest() && quest->GetQuestSettings(); }, "the offer");
    // Called directly instead of through Answer, which would wait in vain for a bubble under the
    // character.
    view->OnZoomInReached(true);
    driver.Advance(0.5f);
    const auto bubbles = FindAllInScene<NPCSpeechBubble>(Inactive::Include);
    EXPECT_EQ(bubbles.size(), shown ? 1u : 0u) << name;
    // The quest's own bubble opens on the canvas rather than under the character.
    EXPECT_FALSE(view->Object()->FindInChildren<NPCSpeechBubble>(Inactive::Include)) << name;
    EXPECT_FALSE(SceneObject::Find("Login")) << name;
    // Bubbles outlive the visit on the canvas, so they are removed to keep one pass from counting
    // those of another.
    for (const auto& bubble : bubbles) Destroy(bubble->Object());
  }
}

TEST(NpcKinds, TheFirstQuestsTypeChoosesTheKindAndItsTemplate) {
  // The last two rows show that case matters: "Party" has a kind of its own, while "party" matches
  // nothing and falls back to the quest giver.
  const std::tuple<const char*, NpcType, const char*> kinds[] = {
      {"SingleScore", NpcType::SinglePerpetualQuest, "UI/Controls/NpcShops/NPCPerpetualQuest"},
      {"Scripted", NpcType::ScriptedBehavior, "UI/Controls/NpcShops/NPCScriptedQuest"},
      {"Award", NpcType::AwardDispenser, "UI/Controls/NpcShops/AwardsDispenser"},
      {"Inworld", NpcType::QuestDispenser, "UI/Controls/NpcShops/NPCQuestAvailable"},
      {"ParentClass", NpcType::QuestsDispenser, "UI/Controls/NpcShops/NPCQuestAvailable"},
      {"GroupGame", NpcType::GroupGames, "UI/Controls/LFGQuestAvailable"},
      {"InteractiveAward", NpcType::InteractiveAward, "UI/Controls/NpcShops/NPCInteractiveAward"},
      {"AutoConsumeAward", NpcType::AwardDispenserAutoConsume, "UI/Controls/NpcShops/AwardsDispenserWhenMounted"},
      {"Party", NpcType::Party, "UI/Controls/LFGParty"},
      {"party", NpcType::QuestDispenser, "UI/Controls/NpcShops/NPCQuestAvailable"}};
  for (const auto& [questType, kind, path] : kinds) {
    EXPECT_EQ(NpcQuestListController::TypeOfQuest(questType), kind) << questType;
    EXPECT_EQ(NpcQuestListController::ResourcePathOf(kind), path) << questType;
  }
  // A kind cast from the bare number 12 still gets a usable path, the quest giver's.
  EXPECT_EQ(NpcQuestListController::ResourcePathOf(static_cast<NpcType>(12)), "UI/Controls/NpcShops/NPCQuestAvailable");
}

}  // namespace
}  // namespace pelluna
