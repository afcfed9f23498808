/*
 * Puts end screens on hand-made results and reads back what a player would see: awards, praise,
 * plays left, the winner and the buttons. The fixture starts a run as ada and sets up a quest.
 * Show then packs a score, that quest, the plays left and the awards into an end state and hands
 * it to the screen, and script steps check the outcome. The quest lasts the whole test, so what
 * one play leaves in its statistics counts for the next. A screen is destroyed before another is
 * shown, or the steps could read the wrong one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "core/object/Counted.h"
#include "engine/assets/Resources.h"
#include "engine/audio/synthesis/Score.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/BaseGameAvatar.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/UIStat.h"
#include "minigames/frame/endscreens/GameOverTrophy.h"
#include "minigames/frame/endscreens/MinigameEndScreen.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "sandbox/domains/players/Stats.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/games/IScoreData.h"
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"
#include "world/social/leaderboards/LeaderboardController.h"

namespace pelluna {

namespace {

struct Score : Counted, IScoreData {
  int GetScore(PlxOID player) const override {
    // The local player scores 250, and so does a null id, which means nobody in particular. Any
    // other id gets 95. At ten points a coin the opponent's 95 makes the 9 that the tests look for
    // on the other side.
    return player && player != BaseController::GetSession()->Player()->oid ? 95 : 250;
  }
  int GetLevel() const override { return 0; }
  int GetExit() const override { return exit; }
  int GetDifficulty() const override { return 0; }
  bool WasGivenUp() const override { return givenUp; }
  bool IsTie() const override { return tie; }
  bool givenUp = false;
  int exit = GameView::WIN_GAME;
  bool tie = false;
};

/// A quest that the test sets up by hand.
class Duel : public LFGTurnbaseGameQuestController {
 public:
  // Left empty so that the base class does not start up by itself. The test supplies the quest and
  // its data.
  void Start() override {}
  // Replaces the list of joined players and does not add to it, so there is one opponent at most.
  void Join(PlxOID player) { joinedPlayers = {player}; }
  void SetStat(const char* name, int value) {
    // Appends an entry and never looks for an earlier one of the same name. Set each statistic
    // once per test, or two entries will carry its name.
    gameData.Add(New<PlxPlayerQuestObject>());
    gameData.Last()->item = New<PlxItem>();
    gameData.Last()->item->name = name;
    gameData.Last()->quantity = value;
  }
};

Ref<PlxQuestAwardElement> Award(PlxOID stat, int delta) {
  const auto award = New<PlxQuestAwardElement>();
  award->oid = stat;
  award->delta = delta;
  return award;
}

class EndScreens : public testing::Test {
 protected:
  EndScreens() {
    Do("patience 30");
    // The session must exist before a screen is shown, because Score asks it who the local player
    // is.
    Do("start as ada");
    quest = SceneObject::Create("Quest")->AddComponent<Duel>();
    quest->quest = New<PlxQuest>();
    // These two hold for every test: the "/ 3" in the plays left comes from the first, and the
    // rate of ten points a coin from the second.
    quest->SetStat("Game.MaxPlays", 3);
    quest->SetStat("Game.PointRatio", 10);
  }

  void Do(const std::string& step) { JourneyStep::Run(driver, step); }

  Weak<SceneObject> Show(const char* screen, int replays, const AwardList& awards, bool givenUp = false,
                         Ref<Score> score = New<Score>()) {
    const auto end = New<GameEndStateObject>();
    // The parameter wins over whatever the score was given before. A test that passes its own
    // score still has to say here whether the play was given up.
    score->givenUp = givenUp;
    end->gameData = score;
    end->initialData = New<GameStartUpData>();
    end->initialData->questController = quest;
    end->initialData->replays = replays;
    end->awards = awards;
    const Weak<SceneObject> shown = LoadControl::Instantiate(screen, false);
    shown->GetComponent<MinigameEndScreen>()->SetData(end);
    return shown;
  }

  Driver driver{{.name = "end-screens"}};
  Weak<Duel> quest;
};

TEST_F(EndScreens, AwardsAreSummedAndOnlyAHigherScoreIsPraised) {
  // Rounds down and not towards zero: 99 points make 9 coins, and -5 points make -1, where plain
  // integer division would give 0.
  EXPECT_EQ(quest->CalculateCashForPoints(99), 9);
  EXPECT_EQ(quest->CalculateCashForPoints(-5), -1);

  constexpr PlxOID kCash{4, 60, 0, 2582108};
  // The score is 250. Equal to the top score, it is no new best, but one above the good score it
  // is praised.
  quest->SetStat("Game.TopScore", 250);
  quest->SetStat("Game.GoodScore", 249);
  // Gains of the same kind are added up and the loss is left out: 5 and 7 show as 12, where a full
  // sum would be -28. With no plays left the count stays at 0 although coins were won, and the
  // token is offered.
  Show("UI/Controls/GameOver", 0,
       {Award({4, 60, 0, 9220389}, 100), Award(kCash, 5), Award(kCash, -40), Award(kCash, 7)});
  for (const char* step : {"see \"12\" in Cash", "see \"100\" in Tickets", "see \"0 / 3\"", "see \"Great score!\"",
                           "see no \"New best!\"", "see \"Play with Token\""})
    Do(step);
}

// "Play again" keeps the statistics that the arcade read, so the best score of the play before must count.
TEST_F(EndScreens, ANewBestIsTheScoreToBeatOnThePlayAfter) {
  // The first play beats 100 with its 250. The second play has the same 250, which now only equals
  // the best and earns no praise.
  quest->SetStat("Game.TopScore", 100);
  const Weak<SceneObject> first = Show("UI/Controls/GameOver", 2, {});
  // The score reads the play's score as soon as the panel shows, not a count that starts from 0.
  Do("patience 0");
  // With no patience the step must hold at once, which a score still counting up would fail.
  Do("see \"250\" in Score");
  Do("patience 30");
  Do("see \"New best!\"");
  // The trophy shows the best that this play had to beat.
  Do("see \"100\" in Best");
  DestroyNow(first);
  Show("UI/Controls/GameOver", 1, {});
  Do("see \"250\" in Score");
  Do("see no \"New best!\"");
  Do("see \"250\" in Best");
}

// Only a play that wins coins uses one of the plays left.
TEST_F(EndScreens, APlayCountsAgainstThePlaysLeftWhenItWinsCoins) {
  constexpr PlxOID kCash{4, 60, 0, 2582108};
  const struct {
    int coins;
    // Both start with 2 plays left. Without coins the card still reads 2, and with 5 coins it
    // reads 1.
    const char* shown;
  } plays[] = {{0, "2 / 3"}, {5, "1 / 3"}};
  for (const auto& play : plays) {
    SCOPED_TRACE(play.coins);
    const Weak<SceneObject> shown =
        Show("UI/Controls/GameOver", 2, play.coins ? AwardList{Award(kCash, play.coins)} : AwardList{});
    Do(fmt::format("see \"{}\" in Plays", play.shown));
    DestroyNow(shown);
  }
}

// With no plays left the offer of a token takes the place of "Play again", and the row of buttons still lies within
// the panel, for one player and for two.
TEST_F(EndScreens, TheButtonsLieWithinThePanelWhateverTheyOffer) {
  quest->SetStat("Game.TopScore", 0);
  quest->Join(SandboxRun::Of(driver).PlayerId("ben"));
  const auto opponent = quest->PopulateOtherPlayer();
  // The opponent's data is fetched from the sandbox. The two-player screen needs it, so the wait
  // comes before the first one is shown.
  driver.WaitUntil([&] { return !opponent.IsPending(); }, "the opponent");
  // Two window shapes for the wide screen, as a narrower one leaves the row less room. Each is
  // tried with plays left and without, since the two offer different buttons.
  for (const auto& [screen, size] : {std::pair("UI/Controls/GameOver", "1280 720"),
                                     {"UI/Controls/Arcade/MultiplayerGameOver", "1280 720"},
                                     {"UI/Controls/Arcade/MultiplayerGameOver", "1024 768"}}) {
    Do(fmt::format("resize {}", size));
    for (const int replays : {2, 0}) {
      SCOPED_TRACE(fmt::format("{} at {} with {} plays left", screen, size, replays));
      // The quest has to agree with the screen being shown, so the flag is set anew on each pass.
      quest->quest->isMultiplayer = std::string_view(screen).ends_with("MultiplayerGameOver");
      const Weak<SceneObject> shown = Show(screen, replays, {});
      Do("see Exit in Buttons");
      Do("advance 1");
      // The areas are only worth measuring once the card has come to rest and the layout has been
      // worked out.
      Ui::Settle();
      if (replays == 0 && std::string_view(size) == "1024 768") Do("screenshot two-players-4by3");
      // The row of buttons spans the panel within its padding.
      const std::optional<Rect> panel = Ui::VisibleArea(shown->FindChild("Panel/Buttons"));
      ASSERT_TRUE(panel);
      for (const Ref<SceneObject>& button : shown->FindChild("Panel/Buttons")->ChildList()) {
        // A hidden button has no visible area, and the assertion below would fail on it.
        if (!button->IsActive()) continue;
        const std::optional<Rect> area = Ui::VisibleArea(button);
        ASSERT_TRUE(area) << button->Name().View();
        // Only the width is compared, since a longer label pushes the row sideways.
        EXPECT_TRUE(panel->x <= area->x && area->XMax() <= panel->XMax())
            << button->Name().View() << " spans " << area->x << " to " << area->XMax() << " in a panel from "
            << panel->x << " to " << panel->XMax();
      }
      DestroyNow(shown);
    }
  }
}

// A play that was left reports a stand-in score, which must not pass for a best or a great score.
TEST_F(EndScreens, APlayThatWasLeftIsNoBest) {
  quest->SetStat("Game.TopScore", 0);
  quest->SetStat("Game.GoodScore", 100);
  // A score of 250 would pass both marks, 0 and 100, so only the fact that the play was given up
  // can hold the praise back.
  const Weak<SceneObject> left = Show("UI/Controls/GameOver", 2, {}, true);
  Do("see \"250\" in Score");
  Do("see no \"New best!\"");
  Do("see no \"Great score!\"");
  DestroyNow(left);
  // The same score from a finished play is still a new best, which shows that the play given up
  // did not raise the score to beat.
  Show("UI/Controls/GameOver", 1, {});
  Do("see \"250\" in Score");
  Do("see \"New best!\"");
}

TEST_F(EndScreens, TwoPlayersSeeBothPetsAndCanBecomeFriends) {
  quest->quest->isMultiplayer = true;
  quest->Join(SandboxRun::Of(driver).PlayerId("ben"));
  const auto opponent = quest->PopulateOtherPlayer();
  driver.WaitUntil([&] { return !opponent.IsPending(); }, "the opponent");

  Show("UI/Controls/Arcade/MultiplayerGameOver", 2, {});
  // The default score is a win, so the crown belongs on the host's side. No coins were won, so the
  // count stays at 2.
  for (const char* step : {"see \"9\" in Other", "see Host/Winner", "see no Other/Winner", "see \"2 / 3\"", "advance 1",
                           "screenshot two-players"})
    Do(step);
  for (const auto& pet : FindAllInScene<OtherGameAvatar>()) {
    ASSERT_TRUE(pet->Avatar());
    // The pets are there to be looked at: none of their colliders may stay enabled on the end
    // screen.
    for (const auto& collider : pet->FindAllInChildren<Collider>()) EXPECT_FALSE(collider->IsEnabled());
  }
  // After the request has been sent the button must be dead, so it cannot be sent twice.
  for (const char* step : {"tap \"Be friends\"", "see \"A friend request was sent to your opponent!\"", "tap \"Okay\"",
                           "cannot tap Friends"})
    Do(step);
}

// Both end screens lead to the game's leaderboard.
TEST_F(EndScreens, EitherScreenOpensTheLeaderboard) {
  quest->Join(SandboxRun::Of(driver).PlayerId("ben"));
  const auto opponent = quest->PopulateOtherPlayer();
  driver.WaitUntil([&] { return !opponent.IsPending(); }, "the opponent");
  for (const char* screen : {"UI/Controls/GameOver", "UI/Controls/Arcade/MultiplayerGameOver"}) {
    SCOPED_TRACE(screen);
    quest->quest->isMultiplayer = std::string_view(screen).ends_with("MultiplayerGameOver");
    const Weak<SceneObject> shown = Show(screen, 2, {});
    for (const char* step : {"tap \"Top players\"", "see \"Leaderboard\""}) Do(step);
    if (quest->quest->isMultiplayer) Do("screenshot two-players-leaders");
    // The board is a control of its own and does not go with the end screen. If it stayed, the
    // next screen's check for "Leaderboard" would pass on the old one.
    for (const auto& board : FindAllInScene<LeaderboardController>()) DestroyNow(board->Object());
    DestroyNow(shown);
    Do("see no \"Leaderboard\"");
  }
}

// The crown is the player's for a win and the opponent's otherwise, also when the game does not tell, but nobody's for
// a tie.
TEST_F(EndScreens, TwoPlayersSeeTheCrownOverTheWinnerAndNoneForATie) {
  quest->quest->isMultiplayer = true;
  quest->Join(SandboxRun::Of(driver).PlayerId("ben"));
  const auto opponent = quest->PopulateOtherPlayer();
  driver.WaitUntil([&] { return !opponent.IsPending(); }, "the opponent");

  struct Case {
    int exit;
    bool tie;
    const char* host;
    const char* other;
  };
  // An exit of 0 stands for a game that does not tell who won: the crown goes to the opponent,
  // unless the score is a tie, when neither side has it.
  for (const Case& each : {Case{GameView::WIN_GAME, false, "see", "see no"},
                           {GameView::LOSE_GAME, false, "see no", "see"},
                           {0, false, "see no", "see"},
                           {0, true, "see no", "see no"}}) {
    const auto score = New<Score>();
    score->exit = each.exit;
    score->tie = each.tie;
    const Weak<SceneObject> shown = Show("UI/Controls/Arcade/MultiplayerGameOver", 2, {}, false, score);
    SCOPED_TRACE(fmt::format("exit {}, tie {}", each.exit, each.tie));
    // Waits for the opponent's side to be filled in first. On a screen still empty, a "see no"
    // would pass for the wrong reason.
    Do("see \"9\" in Other");
    Do(fmt::format("{} Host/Winner", each.host));
    Do(fmt::format("{} Other/Winner", each.other));
    DestroyNow(shown);
  }
}

TEST_F(EndScreens, TheMoneyCounterCountsToEachNewAmount) {
  // A second after 2000 coins are paid on top of 500 the counter is on its way and shows neither
  // amount. The payment of -1 then moves its goal, and it must come to rest on 2,499.
  for (const char* step : {"sandbox pays ada Coins 2000", "advance 1", "see no \"500\"", "see no \"2,500\"",
                           "sandbox pays ada Coins -1", "see \"2,499\""})
    Do(step);
}

TEST_F(EndScreens, OnlyABonusGainDropsOutOfTheCounter) {
  SandboxRun& run = SandboxRun::Of(driver);
  const auto pay = [&](int coins, const char* context) {
    // The payment is made on the server inside a transaction, so the counter hears of it the way
    // it would in play.
    run.Server().Transact(
        [&] { sandbox::AddToStat(run.Server(), run.PlayerId("ada"), run.IdOf("stats", "Coins"), coins, {}, context); });
    // Looks soon after the payment, because a gain that drops out disappears again after a while.
    driver.Advance(0.4f);
    return !Target::Path("Gain").Sightings().empty();
  };
  // Neither a gain from a quest nor a loss marked as a bonus may show. The three payments come to
  // 500 + 5 - 5 + 1500, the 2,000 that the counter must end on.
  EXPECT_FALSE(pay(5, "quest"));
  EXPECT_FALSE(pay(-5, "BONUS"));
  EXPECT_TRUE(pay(1500, "bonus"));
  for (const char* step : {"see \"1,500\" in Gain", "screenshot bonus", "see no Gain", "see \"2,000\""}) Do(step);
}

TEST_F(EndScreens, ATrophyCardShowsItsItemAndTellsTheScreenWhenDismissed) {
  const auto tokens =
      BaseController::GetSessionContext()->GetService<DockServices>()->GetInventoryByItemId(GameTokens::kItem);
  // The card needs a real item, and the stock arrives from the sandbox, so the first entry can be
  // read only once the answer is in.
  driver.WaitUntil([&] { return !tokens.IsPending(); }, "an item");
  Show("UI/Controls/GameOver", 1, {});
  const Weak<SceneObject> screen = FindInScene<MinigameEndScreen>()->Object();
  // Hidden by hand, so that seeing "Your score" at the end proves that dismissing the card made
  // the screen show its panel again.
  screen->FindChild("Panel")->SetActive(false);

  // The card is made as a child of the screen, the one it has to tell when it is dismissed.
  const auto card = Instantiate(Resources::Load<Template>("UI/Controls/Arcade/GameOverTrophy"), screen);
  card->GetComponent<GameOverTrophy>()->SetData(tokens.Value()[0]);
  for (const char* step : {"see \"Game Token\"", "advance 1", "screenshot trophy", "tap \"Okay\"",
                           "see no GameOverTrophy", "see \"Your score\""})
    Do(step);
  driver.Finish();
}

}  // namespace

}  // namespace pelluna
