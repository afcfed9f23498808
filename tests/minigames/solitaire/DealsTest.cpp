// The deal files, and the winning deals that ship with the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_set>

#include "core/diagnostics/Error.h"
#include "minigames/solitaire/model/AutoPlay.h"
#include "minigames/solitaire/model/DealFiles.h"
#include "minigames/solitaire/model/ManagerLogic.h"
#include "minigames/solitaire/model/Peaks.h"

namespace pelluna::Solitaire {
namespace {

// Round-trips the text forms of cards, steps and winning deals, then checks that deals can really
// be won by playing them on the board model. The search in `Solver` deals a card list onto its own
// `Peaks`, looks for a clearing line and leaves it in `path`. The bot run reads the same deal
// folder and feeds such paths to `ManagerLogic` through `Tap`, `Draw` and `Tick`. The folder path
// is relative, so these tests depend on the working directory they are started from.
constexpr const char* kShippedDeals = "content/delivered/scenes/solitaire/Data";

TEST(DealFilesTest, CardAndStepLinesReadBackAsWritten) {
  const std::vector<Card> cards = CalendarParser::DeckParse("5:13:2:1*6:1:0:0");
  EXPECT_EQ(cards, (std::vector{Card{5, 13, 2, true}, Card{6, 1, 0, false}}));
  EXPECT_EQ(CalendarParser::ConvertDeckToString(cards), "5:13:2:1*6:1:0:0");
  // A last field that is not 1 leaves the card face down instead of failing the parse, unlike the
  // malformed lines below.
  EXPECT_FALSE(CalendarParser::DeckParse("1:2:3:2*4:5:6:yes")[1].opened);
  const auto steps = CalendarParser::SolutionCommandsParse("1:17:-1*3:-1:-1");
  EXPECT_EQ(steps[0], (ContractCommand{ContractCommand::State::Move, 17, -1}));
  EXPECT_EQ(CalendarParser::ConvertSolutionToString(steps), "1:17:-1*3:-1:-1");
  // In order: no card, a field short, a rank that is not a number, and a trailing separator that
  // leaves an empty last card.
  for (const char* bad : {"", "1:2:3", "1:x:3:1", "1:2:3:1*"})
    EXPECT_THROW(CalendarParser::DeckParse(bad), FormatError) << bad;
}

// A card-order line lists the seven tableau piles of 1 to 7 cards from the bottom up, then the deck.
TEST(DealFilesTest, TheCardsOfADealDescribeThemselvesByTheirPlaces) {
  std::vector<Card> cards;
  for (int k = 0; k < 30; ++k) cards.push_back(Card{k + 1, k % 13 + 1, k % 4, k == 0});
  const std::vector<IDebugCardInfo> infos = IDebugCardInfo::OfDeck(cards);
  ASSERT_EQ(infos.size(), 30u);
  EXPECT_EQ(infos[0].ToString(),
            "Card Id: 1 Open: True Rank: Ace Suit: Diamonds Zone: Tableu ZoneIndex: 0 InStackIndex: 0");
  EXPECT_EQ(infos[2].ToString(),
            "Card Id: 3 Open: False Rank: Three Suit: Clubs Zone: Tableu ZoneIndex: 1 InStackIndex: 1");
  // Piles 0 to 3 take 1 + 2 + 3 + 4 = 10 cards, so index 11 is the second card of pile 4.
  EXPECT_EQ(infos[11].ToString(),
            "Card Id: 12 Open: False Rank: Quen Suit: Spades Zone: Tableu ZoneIndex: 4 InStackIndex: 1");
  EXPECT_EQ(infos[27].ToString(),
            "Card Id: 28 Open: False Rank: Two Suit: Spades Zone: Tableu ZoneIndex: 6 InStackIndex: 6");
  // The tableau takes 28 cards, so index 29 has place 1 in the deck.
  EXPECT_EQ(infos[29].ToString(),
            "Card Id: 30 Open: False Rank: Four Suit: Heart Zone: Deck ZoneIndex: 0 InStackIndex: 1");
  // The first 41 characters end just before the suit's name, so only the king's rank name is
  // checked here.
  EXPECT_EQ(infos[12].ToString().substr(0, 41), "Card Id: 13 Open: False Rank: King Suit: ");
}

TEST(DealFilesTest, AWinningDealSavesAsItWasLoaded) {
  const std::string text = R"({"private_ad":[{"id":3,"rank":3,"suit":0},{"id":40,"rank":1,"suit":3}]})";
  DataWinningMode deal;
  deal.LoadData(text);
  EXPECT_EQ(deal.cards[1], (Card{40, 1, 3, false}));
  // The comparison is verbatim, so key order and the lack of spaces are part of the saved form.
  EXPECT_EQ(deal.SaveData(), text);
  for (const char* bad : {"[]", R"({"cards":[]})", "{"}) EXPECT_ANY_THROW(DataWinningMode().LoadData(bad)) << bad;
  EXPECT_EQ(DataWinningMode::LayoutOfName("2_Data_1"), 2);
  EXPECT_EQ(DataWinningMode::LayoutOfName("2"), 2);
  EXPECT_THROW(DataWinningMode::LayoutOfName("Data_1"), FormatError);
}

/// Searches the plays and draws of a deal on the board model for a way to clear the peaks, and replays it.
class Solver : private PeaksEvents {
 public:
  // Each call starts with an empty memory and path, as states remembered from another deal would
  // cut off valid lines. On failure the path ends up empty again.
  bool Solve(const std::vector<Card>& cards) {
    peaks.Deal(cards);
    seen.clear();
    path.clear();
    return Search();
  }
  /// The winning steps found: a position to play, or -1 for a draw.
  std::vector<int> path;

 private:
  // Depth-first search with backtracking. A failed branch undoes its own step and pops it from
  // `path`, so board and path stay in step; a success returns at once and leaves both at the won
  // position.
  bool Search() {
    if (peaks.Complete()) return true;
    // Packs the stock size, one bit for each of the 28 positions and the top waste card's id into
    // one number. The factor 64 leaves six bits for the id, enough for ids up to 63; a larger one
    // would run into the position bits.
    uint64_t key = peaks.Stock().size();
    for (int p = 0; p < 28; ++p) key = key << 1 | (peaks.At(p) ? 1 : 0);
    key = key * 64 + static_cast<uint64_t>(peaks.Waste().back().id);
    // A state reached before, by whatever order of plays, is not searched again; without this the
    // search would repeat whole subtrees.
    if (!seen.insert(key).second) return false;
    for (int p = 27; p >= 0; --p) {
      if (!peaks.CanPlay(p)) continue;
      peaks.Play(p);
      path.push_back(p);
      if (Search()) return true;
      path.pop_back();
      peaks.Undo();
    }
    // Drawing is tried only after every play from this state has failed. With no draw left either,
    // the state is a dead end.
    if (!peaks.Draw()) return false;
    path.push_back(-1);
    if (Search()) return true;
    path.pop_back();
    peaks.Undo();
    return false;
  }

  Peaks peaks{*this, Layout::ThreePeaks()};
  std::unordered_set<uint64_t> seen;
};

// Every entry of the folder is parsed as a deal, so a stray file there fails the test. The lower
// bound on the count keeps an almost empty folder from passing.
TEST(DealsTest, EveryShippedDealIsAFullDeckThatCanBeWon) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kShippedDeals)) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    DataWinningMode deal;
    deal.LoadData(text.str());
    const std::string name = entry.path().stem().string();
    EXPECT_EQ(DataWinningMode::LayoutOfName(name), 0) << name;
    // Counts distinct rank and suit pairs: a duplicated face would leave the set below 52 even if
    // the list had 52 cards.
    std::set<std::pair<int, int>> faces;
    for (const Card& card : deal.cards) faces.insert({card.rank, card.suit});
    EXPECT_EQ(faces.size(), 52u) << name;
    EXPECT_TRUE(Solver().Solve(deal.cards)) << name;
    ++count;
  }
  EXPECT_GE(count, 20);
}

TEST(DealsTest, AutoPlayKeepsOnlyTheDealsThatItWon) {
  AutoPlayGame autoPlay(11);
  int won = 0;
  for (int game = 0; game < 40; ++game) {
    const auto deal = autoPlay.PlayOne(0);
    if (!deal) continue;
    ++won;
    EXPECT_TRUE(Solver().Solve(deal->cards));
  }
  // Without a single win the loop above would have checked nothing.
  EXPECT_GT(won, 0);
}

/// Plays a run as a player would, by the search's steps: two deals won, then the third drawn out until it is blocked.
class BotRun : public testing::Test, protected ManagerEvents {
 protected:
  void OnGameOverText(const std::string& text) override { shown = text; }
  void OnExit() override { ++exits; }
  std::string shown;
  int exits = 0;
};

TEST_F(BotRun, WinsTwoShippedDealsAndEndsOnTheThird) {
  std::vector<DataWinningMode> deals;
  for (const auto& entry : std::filesystem::directory_iterator(kShippedDeals)) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    deals.emplace_back().LoadData(text.str());
  }
  // The run keeps a reference to this fixture for its events, which fill `shown` and `exits`.
  ManagerLogic run(*this, deals, 5);
  run.NewGame();
  const auto wait = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) run.Tick(0.1f);
  };
  for (int level = 1; level <= 2; ++level) {
    ASSERT_EQ(run.Level(), level);
    Solver solver;
    // Solves the cards as dealt on a separate board, so the search does not disturb the run.
    ASSERT_TRUE(solver.Solve(run.peaks.Dealt()));
    for (const int step : solver.path) {
      ASSERT_TRUE(step < 0 ? run.Draw() : run.Tap(step));
      run.Tick(0.3f);
    }
    // Gives the run time to finish the won deal and lay out the next one before the level is
    // checked again.
    wait(4);
  }
  EXPECT_EQ(run.Level(), 3);
  // Two wins take 15 seconds each off the 120 of the first level.
  EXPECT_EQ(run.TimeLimit(), 90);
  const int score = run.Score();
  // Two cleared deals of 28 cards at no less than 50 points a card: 2800.
  EXPECT_GE(score, 2 * 28 * 50);
  // From here on it only draws, and plays the hinted card once the stock is empty, until a deal is blocked.
  for (int step = 0; step < 5000 && exits == 0; ++step) {
    if (!run.Draw() && run.peaks.Hint() >= 0) run.Tap(run.peaks.Hint());
    run.Tick(0.6f);
  }
  EXPECT_EQ(shown, "Out of Moves!");
  EXPECT_EQ(exits, 1);
  // Hinted plays may still win a deal on the way, so the level can be above 3.
  EXPECT_GE(run.Level(), 3);
  EXPECT_EQ(run.ExitCode(), 1);
}

/// Writes new winning deals into the folder named by SOLITAIRE_DEALS (an authoring step, not a test).
TEST(DealsTest, DISABLED_WriteWinningDeals) {
  const char* folder = std::getenv("SOLITAIRE_DEALS");
  // Must stop the test here, since building a string from a null pointer is undefined.
  ASSERT_NE(folder, nullptr);
  AutoPlayGame autoPlay(2026);
  // `n` advances only when a file is written, so lost games leave no gap in the numbers 1 to 30.
  // The leading 0 in the name is the layout that `LayoutOfName` reads back.
  for (int n = 1; n <= 30;) {
    const auto deal = autoPlay.PlayOne(0);
    if (!deal) continue;
    std::ofstream(std::string(folder) + "/0_Data_" + std::to_string(n++) + ".json") << deal->SaveData();
  }
}

}  // namespace
}  // namespace pelluna::Solitaire
