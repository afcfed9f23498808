/*
 * Checks how a view of a game for two reads the quest's events and trades moves with the other
 * player. The static readers are tried on hand-made entry lists first. Then a Duel is run against
 * a scripted server: what the view sends is gathered as text in one string, and Hear brings events
 * in through the quest controller. Initialize has to come before either direction is used, because
 * it ties the view to its quest through the start-up data.
 */
#include <gtest/gtest.h>

#include "client/services/quests/PlayerQuestServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "minigames/common/MultiplayerGameView.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxQuest.h"
#include "tests/client/support/ServiceFixture.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"

namespace pelluna {
namespace {

Ref<RuleData> Entry(const char* hierarchy, int count = 1) {
  const auto entry = New<RuleData>();
  entry->hierarchy = hierarchy;
  entry->count = count;
  return entry;
}

List<Ref<RuleData>> Times(int times, const char* hierarchy, int count = 1) {
  List<Ref<RuleData>> entries = List<Ref<RuleData>>::Create();
  for (int each = 0; each < times; ++each) entries.Add(Entry(hierarchy, count));
  return entries;
}

// Only entries of the start event count, so the added seed entry must not tip the result. Three
// starts are as wrong as one: the test is for exactly two.
TEST(MultiplayerGameViewTest, PlayStartsWhenExactlyBothPlayersHaveStarted) {
  for (const auto& [starts, ready] : {std::pair{0, false}, {1, false}, {2, true}, {3, false}}) {
    List<Ref<RuleData>> gathered = Times(starts, "Do.Initialize");
    gathered.Add(Entry("Game.Seed", 77));
    EXPECT_EQ(MultiplayerGameView::BothStarted(gathered), ready) << starts;
  }
}

TEST(MultiplayerGameViewTest, ATurnBeginsWhenAnEvenNumberOfEntriesHaveReachedIt) {
  for (const auto& [reached, ready] : {std::pair{0, false}, {1, false}, {2, true}, {3, false}, {4, true}}) {
    List<Ref<RuleData>> gathered = Times(reached, "Do.Turn", 4);
    // Three entries for turn 5 share the event name and differ only in count. With two entries for
    // turn 4 the list holds five, yet the answer is true, because only those whose count is 4 are
    // tallied. None at all is not ready, although zero is even.
    gathered.AddRange(Times(3, "Do.Turn", 5));
    EXPECT_EQ(MultiplayerGameView::BothReachedTurn(gathered, 4), ready) << reached;
  }
}

TEST(MultiplayerGameViewTest, TheSeedIsTheFirstSeedEntry) {
  // With no seed entry the result converts to false, so a caller has to test it before reading the
  // count.
  EXPECT_FALSE(MultiplayerGameView::SeedOf(Times(2, "Do.Initialize")));
  List<Ref<RuleData>> gathered = Times(1, "Do.Initialize");
  gathered.Add(Entry("Game.Seed", 41));
  gathered.Add(Entry("Game.Seed", 99));
  EXPECT_EQ(MultiplayerGameView::SeedOf(gathered)->count, 41);
}

// Leading zeros and a plus sign are dropped, as "0042" becomes "42", while trailing letters refuse
// the whole name. The long number is 2^53 + 1, which a double cannot hold, so it shows that no
// digits are lost on the way.
TEST(MultiplayerGameViewTest, OnlyANumberOtherThanZeroIsSentAsChatAndInItsPlainForm) {
  const std::pair<const char*, std::optional<String>> cases[] = {
      {"", std::nullopt},  {"smile", std::nullopt},
      {"0", std::nullopt}, {"12x", std::nullopt},
      {"0042", "42"},      {"+7", "7"},
      {"-3", "-3"},        {"9007199254740993", "9007199254740993"},
  };
  for (const auto& [name, sent] : cases) EXPECT_EQ(MultiplayerGameView::ChatNumber(name), sent) << name;
}

/// A state of a game for two: a line of text, and only a line reads as one.
class Line : public MultiplayerGameState {
 public:
  String Serialize() const override { return text; }
  // Refused text leaves the previous state untouched, which the replay test relies on.
  bool Deserialize(const String& source) override {
    if (!source.StartsWith("line:")) return false;
    text = source;
    return true;
  }
  // The cast is unchecked, so both states compared must be Lines.
  bool Compare(const MultiplayerGameState& other) const override {
    return text == static_cast<const Line&>(other).text;
  }
  String text = "line:";
};

/// A game for two that notes what it is told to replay, with the opponent's state as it stood then.
class Duel : public MultiplayerGameView {
 public:
  Duel() {
    playerState = New<Line>();
    otherPlayerState = New<Line>();
  }
  // The state is set before the move is sent, so that what travels with the move describes the
  // board it was made on.
  void Play(const char* line, int move) {
    static_cast<Line&>(*playerState).text = line;
    SendNextMove(move);
  }
  // This is the number that goes out as the move, whatever number Play was given.
  int GetMove() override { return 7; }
  // The opponent's text is copied into the log at the moment of the replay, so a state that
  // arrived too late would show up there.
  void TriggerMove(int move) override {
    replayed += fmt::format("{} on {}; ", move, static_cast<const Line&>(*otherPlayerState).text.View());
  }

  std::string replayed;

 protected:
  void StartGame() override {}
  void ExitGame() override {}
  void OnOtherPlayerReconnected(PlxOID) override {}
  void OnOtherPlayerDisconnected(PlxOID) override {}
  void QuestController_OnPlayerLeft(PlxOID) override {}
};

/// A turn game's quest, served by the scripted server.
class Duelling : public LFGTurnbaseGameQuestController {
 public:
  void Serve(Ref<PlayerQuestServices> served) { services = served; }
};

}  // namespace

PELLUNA_COMPONENT(Duel);
PELLUNA_COMPONENT(Duelling);

namespace {

/// Ada's view of a game for two that has started, with Ben as her opponent.
class TwoPlayerGame : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The game asks the session root who is signed in.
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    BaseController::GetSession()->SetSessionStatus(login);
    // Each event is logged as its name and count, followed by its first attribute if it has one.
    // The tests compare the whole string, so order and repeats matter as well as content.
    server->On<PlxAddEventSvc>([this](const auto& request, auto&) {
      sent += fmt::format("{} {}; ", Decrypt(request.eventID), Decrypt(request.count));
      if (!request.dynamicAttributes.IsEmpty()) sent += fmt::format("with {}; ", request.dynamicAttributes[0].View());
    });
    quest = SceneObject::Create("Game")->AddComponent<Duelling>();
    quest->Serve(New<PlayerQuestServices>());
    quest->quest = New<PlxQuest>();
    quest->quest->isMultiplayer = true;
    RunFrames();
    quest->playerQuest = WithId<PlxPlayerQuest>(IdOf(ObjectTypes::PLAYER_QUEST, 1));
    quest->playerQuest->quest = quest->quest;
    data = New<GameStartUpData>();
    data->questController = quest;
    game = SceneObject::Create("Duel")->AddComponent<Duel>();
  }

  /// The server relays an event that one of the two players sent, to the sender too.
  void Hear(PlxOID player, PlxOID event, int count, const char* text = "") {
    const auto notice = New<PlxNotificationNotifyRequest>();
    notice->pid = player;
    notice->objectID2 = event;
    notice->quantity = count;
    if (*text) notice->source = text;
    quest->OnQuestEventCollected.Raise(notice);
    Settle();
  }

  Weak<Duelling> quest;
  Ref<GameStartUpData> data;
  Weak<Duel> game;
  std::string sent;
};

// The opponent may start long after the player has: whenever their start comes, the game begins.
TEST_F(TwoPlayerGame, AGameThatWaitsBeginsWhenTheOpponentStartsLater) {
  game->Initialize(data);
  Settle();
  EXPECT_EQ(sent, "Do.Initialize 1; ");
  Hear(kAda, MultiplayerGameView::kInitializeEvent, 1);
  // Waiting alone must not start the game; Ada's own start is one of the two needed.
  RunSeconds(5);
  EXPECT_FALSE(game->IsReadyToStart());
  Hear(kBen, MultiplayerGameView::kInitializeEvent, 1);
  EXPECT_TRUE(game->IsReadyToStart());
}

TEST_F(TwoPlayerGame, AMoveTravelsAfterItsStateAndTheOpponentsIsReplayedOnTheirs) {
  game->Initialize(data);
  Settle();
  // Drops the start event, leaving only the traffic of the move.
  sent.clear();
  // Two further requests to send the state add nothing: one state and one move go out, with the 7
  // from GetMove and not the 0 given here.
  game->Play("line:ada", 0);
  game->SendCurrentState();
  game->SendCurrentState();
  Settle();
  EXPECT_EQ(sent, "Do.Collect 1; with line:ada; Do.Move 7; ");

  // The player's own events come back to her too, and are not replayed.
  Hear(kAda, MultiplayerGameView::kCollectEvent, 1, "line:ada");
  Hear(kAda, MultiplayerGameView::kMoveEvent, 7);
  Hear(kBen, MultiplayerGameView::kCollectEvent, 1, "line:ben");
  // This text fails to deserialize, so the opponent's state is still "line:ben" when move 4 is
  // replayed.
  Hear(kBen, MultiplayerGameView::kCollectEvent, 1, "not a line");
  Hear(kBen, MultiplayerGameView::kMoveEvent, 4);
  EXPECT_EQ(game->replayed, "4 on line:ben; ");
  EXPECT_FALSE(game->CompareStates());
  // Ada's state now has the same text as Ben's last accepted one, so the comparison turns true.
  game->Play("line:ben", 1);
  EXPECT_TRUE(game->CompareStates());
}

}  // namespace
}  // namespace pelluna
