// The deal model of a three-peaks deal, its rules, and the commands that keep it in step with the table.

#include "minigames/solitaire/model/DealModel.h"

#include <gtest/gtest.h>

#include <map>

#include "core/diagnostics/Error.h"
#include "minigames/solitaire/model/TableCommands.h"

namespace pelluna::Solitaire {
namespace {

/// A table of loose items, for the rules that ask the table.
struct FakeTable : TripeakTable {
  std::optional<Item> FindItem(int id) const override {
    const auto found = items.find(id);
    return found == items.end() ? std::nullopt : std::optional(found->second);
  }
  std::vector<int> CardsCanClick() const override { return clickable; }
  int LastStockCardTo() const override { return wasteTop; }
  int LastStockCardFrom() const override { return stockTop; }
  int StockRootId() const override { return -100; }
  std::vector<int> CardsChildStockTo() const override { return {-99, wasteTop}; }
  bool CheckTripeakCard(int a, int b) const override {
    const int apart = std::abs(items.at(a).rank - items.at(b).rank);
    return apart == 1 || apart == 12;
  }
  std::vector<int> EmptyPositions() const override { return empty; }
  bool Complete() const override { return false; }

  std::map<int, Item> items;
  std::vector<int> clickable, empty;
  int wasteTop = -99, stockTop = -100;
};

std::vector<Card> Deck() {
  std::vector<Card> cards;
  for (int i = 0; i < 52; ++i) cards.push_back(Card{i + 1, i % 13 + 1, i / 13});
  return cards;
}

TEST(DealModel, ANewDeckIsDealtIntoSevenPilesAndTheStock) {
  const Data data(Deck(), 1);
  std::vector<int> expected;
  for (int id = 1; id <= 52; ++id) expected.push_back(id);
  EXPECT_EQ(data.GetStartingCardsId(), expected);
  for (int pile = 0; pile < 7; ++pile) {
    const Conteiner& tableau = data.holder[Data::COMMUNITY_MIN_INDEX + pile];
    ASSERT_EQ(tableau.element.size(), static_cast<size_t>(pile + 1));
    EXPECT_EQ(tableau.id, -105 - pile);
    for (size_t k = 0; k < tableau.element.size(); ++k)
      EXPECT_EQ(tableau.element[k].opened, k + 1 == tableau.element.size());  // only each pile's top is face up
  }
  EXPECT_EQ(data.GetDeck().element.size(), 24u);

  // A shuffled model numbers its own deck from 1, suit by suit.
  const Data shuffled(5, 7);
  std::vector<int> ids = shuffled.GetStartingCardsId();
  EXPECT_NE(ids, expected);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, expected);
  for (const Card& card : shuffled.GetStartingCards()) EXPECT_EQ(card.suit * 13 + card.rank, card.id);
}

TEST(DealModel, MovesTakeTheCardsAboveAndLeaveTheStartingLayoutAlone) {
  Data data(Deck(), 1);
  // Pile 3 holds 4, 5, 6; moving 5 takes 6 with it onto the pile of card 1.
  EXPECT_TRUE(data.Move(5, 1));
  EXPECT_EQ(data.holder[5].element.size(), 3u);
  EXPECT_EQ(data.holder[5].element.back().id, 6);
  EXPECT_EQ(data.holder[7].element.size(), 1u);
  EXPECT_EQ(data.GetStartingCardsId().front(), 1);
  EXPECT_EQ(data.GetStartingCardsId()[4], 5);

  for (const auto [from, to] : {std::pair{3, 3}, {99, 1}, {1, 99}, {-105, 2}}) EXPECT_FALSE(data.Move(from, to));
  EXPECT_EQ(data.holder[5].element.size(), 3u);

  data.Restart();
  EXPECT_EQ(data.holder[7].element.size(), 3u);
}

TEST(DealModel, LooksUpBasesCardsAndParents) {
  Data data(Deck(), 1);
  EXPECT_FALSE(data.IdAnalizator(-100).isFind);  // the stock's own id is not a base
  const IdResult foundation = data.IdAnalizator(-101);
  EXPECT_TRUE(foundation.isFind && foundation.isBase && foundation.isInThronBase);
  EXPECT_EQ(foundation.conteinerIndex, 1);
  const IdResult bottom = data.IdAnalizator(2), top = data.IdAnalizator(3), stock = data.IdAnalizator(29);
  EXPECT_EQ(bottom.parentId, -106);
  EXPECT_TRUE(bottom.isFirst);
  EXPECT_EQ(top.parentId, 2);
  EXPECT_TRUE(top.isLast && top.isInCommunity);
  EXPECT_TRUE(stock.isInDeck);
  EXPECT_EQ(stock.parentId, -100);
}

TEST(DealModel, TheStockShiftsTurnsAndComesBack) {
  std::vector<Card> cards = Deck();
  cards.resize(29);  // one card left for the stock
  Data data(cards, 1);
  Logic logic(data, nullptr);
  EXPECT_EQ(logic.GetNextDeckCard(), 29);
  EXPECT_TRUE(data.GetDeck().element.back().opened);  // a single card turns where it lies
  EXPECT_EQ(logic.DeckRestCardsCount(), 0);

  Data full(Deck(), 1);
  Logic deck(full, nullptr);
  EXPECT_EQ(deck.GetNextDeckCard(), 29);
  EXPECT_EQ(full.GetDeck().element.back().id, 29);
  EXPECT_EQ(full.GetDeck().element.front().id, 30);
  EXPECT_TRUE(full.IsDeckOpen());
  EXPECT_EQ(deck.DeckRestCardsCount(), 23);
  deck.UndoShiftDeck();
  EXPECT_EQ(full.GetDeck().element.front().id, 29);
  EXPECT_FALSE(full.IsDeckOpen());

  full.ChangeTwoCards(1, 52);
  EXPECT_EQ(full.holder[5].element[0].id, 52);
  EXPECT_TRUE(full.holder[5].element[0].opened);  // the place keeps its face
  EXPECT_EQ(full.GetDeck().element.back().id, 1);
}

TEST(DealModel, DroppedCardsAttachByTheSevenPileRules) {
  Data data(Deck(), 1);
  FakeTable table;
  Logic logic(data, &table);
  table.items[-101] = {-101, -1, -1, true, false};
  table.items[1] = {1, 1, 0, false, false};    // ace of diamonds
  table.items[14] = {14, 1, 1, false, false};  // ace of hearts
  table.items[28] = {28, 2, 2, false, false};  // two of clubs
  table.items[29] = {29, 3, 2, false, false};  // three of clubs
  table.items[30] = {30, 3, 0, false, true};   // three of diamonds, carrying a card
  EXPECT_TRUE(logic.CanAttach(1, -101));
  EXPECT_FALSE(logic.CanAttach(14, -101));
  EXPECT_TRUE(logic.CanAttach(28, 30));   // two of clubs on a red three
  EXPECT_FALSE(logic.CanAttach(28, 29));  // the same colour, and one rank apart the wrong way for a build-up
  EXPECT_TRUE(logic.CanAttach(29, 28));   // three of clubs up on the two of clubs
  EXPECT_FALSE(logic.CanAttach(28, 77));  // no item on the table
}

TEST(DealModel, HintsNameAFittingCardThenADraw) {
  Data data(Deck(), 1);
  FakeTable table;
  Logic logic(data, &table);
  table.items[20] = {20, 7, 1, false, false};
  table.items[21] = {21, 9, 1, false, false};
  table.items[40] = {40, 8, 3, false, false};
  table.items[45] = {45, 2, 3, false, false};
  table.clickable = {20, 21};
  table.wasteTop = 40;
  table.stockTop = 45;
  EXPECT_EQ(logic.GetHints(), (std::vector{ContractCommand{ContractCommand::State::Move, 20, 40}}));
  table.clickable = {};
  EXPECT_EQ(logic.GetHints(), (std::vector{ContractCommand{ContractCommand::State::Move, 45, 45}}));
  table.stockTop = -100;
  EXPECT_TRUE(logic.GetHints().empty());
  // A face-up last stock card of the model also points at a gap in the peaks.
  logic.GetNextDeckCard();
  table.empty = {-403};
  EXPECT_EQ(logic.GetHints(), (std::vector{ContractCommand{ContractCommand::State::Move, -403, -1}}));
}

/// Records what the commands ask of the game and of the table.
struct Recorder : IManagerBaseCommands, IViewBaseCommands {
  explicit Recorder(Solitaire& model) : model(model) {}
  void Move(int from, int to) override { model.Move(from, to); }
  void TurnCard(int id) override { model.TurnCard(id); }
  int ShiftDeck() override { return model.logic.GetNextDeckCard(); }
  void UndoShiftDeck() override { model.logic.UndoShiftDeck(); }
  void ReverseDeck(bool) override {}
  void Score(int points) override { score += points; }
  void SetThronCardMove(int id, bool moved) override { model.SetThronCardMove(id, moved); }
  void SetCommunityCardMove(int id, bool moved) override { model.SetCommunityCardMove(id, moved); }
  void Init(const ConstantContainer&, std::vector<Card>) override {}
  void Restart(std::function<void()>) override {}
  void MoveCard(int id, int to, bool, bool) override { moves.push_back({id, to}); }
  void ShakeCard(int id) override { shaken.push_back(id); }
  void BlinkCard(int) override {}
  void UnblinkAll() override {}
  bool HasCard(int) const override { return true; }
  bool IsComplete(int id) const override { return id == completeId; }
  void UndoCard(int id) override { undone.push_back(id); }
  using IViewBaseCommands::ShiftDeck;
  using IViewBaseCommands::TurnCard;

  Solitaire& model;
  int score = 0, completeId = -1;
  std::vector<std::pair<int, int>> moves;
  std::vector<int> undone, shaken;
};

TEST(DealModel, UndoingAPlayTurnsTheUncoveredModelCardDownAgain) {
  Solitaire model(Deck(), {}, 1, nullptr);
  Recorder recorder(model);
  CommandBuilder builder(model, recorder, recorder);
  // Card 3 tops pile 2 over the face-down card 2; it goes onto card 1.
  const CommandPtr play = builder.CreateMoveCardAndTryOpenParentCommand(3, 1, -402, true);
  play->Execute();
  EXPECT_TRUE(model.data.IdAnalizator(2).card.opened);
  EXPECT_EQ(model.data.IdAnalizator(3).parentId, 1);
  recorder.completeId = 3;
  play->Unexecute();
  EXPECT_FALSE(model.data.IdAnalizator(2).card.opened);
  EXPECT_EQ(model.data.IdAnalizator(3).parentId, 2);
  EXPECT_EQ(recorder.moves, (std::vector<std::pair<int, int>>{{3, 1}, {3, -402}}));
  EXPECT_EQ(recorder.undone, (std::vector{3}));

  // Counted shifts: two or three together, any other count a single one.
  for (const auto [count, shifted] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 1}}) {
    Solitaire deck(Deck(), {}, 1, nullptr);
    Recorder side(deck);
    CommandBuilder shifts(deck, side, side);
    shifts.CreateShiftDeckCommand(count)->Execute();
    EXPECT_EQ(deck.data.GetDeck().element.front().id, 29 + shifted) << count;
  }
}

TEST(DealModel, RecordedStepsBecomePlaysAndTheMoveMarksComeOffOnUndo) {
  using State = ContractCommand::State;
  Solitaire model(Deck(), {}, 1, nullptr);
  Recorder recorder(model);
  CommandBuilder builder(model, recorder, recorder);
  const std::vector<ContractCommand> steps{{State::Nothing}, {State::ShiftDeckTwice}, {State::ShiftDeckThird}};
  const auto parent = [](int) { return -1; };
  // Single shifts give one command a shift; the counted form, and always the auto-complete, one a step.
  EXPECT_EQ(builder.ConvertContractCommandToICommand(steps, true, parent).size(), 5u);
  EXPECT_EQ(builder.ConvertContractCommandToICommand(steps, false, parent).size(), 2u);
  const std::vector<CommandPtr> counted = builder.ConvertAutoCompleteContractCommandToICommand(steps, parent);
  ASSERT_EQ(counted.size(), 2u);
  for (const CommandPtr& command : counted) command->Execute();
  EXPECT_EQ(model.data.GetDeck().element.front().id, 29 + 5);

  for (const bool thron : {true, false}) {
    const CommandPtr mark = thron ? SetThronCradCommand(recorder, 7) : SetCommunityCardCommand(recorder, 7);
    const auto marked = [&] { return thron ? model.GetThronCardMove(7) : model.GetCommunityCardMove(7); };
    mark->Execute();
    EXPECT_TRUE(marked()) << thron;
    mark->Unexecute();
    EXPECT_FALSE(marked()) << thron;
  }
}

TEST(DealModel, HintsAndShakesShowAgainAndAgainAndAreNeverTakenBack) {
  Solitaire model(Deck(), {}, 1, nullptr);
  Recorder recorder(model);
  const CommandPtr hint = MoveHintCommand(recorder, 3, 1), shake = ShakeCardCommand(recorder, 5);
  for (int i = 0; i < 2; ++i) {
    hint->Execute();
    shake->Execute();
  }
  EXPECT_EQ(recorder.moves, (std::vector<std::pair<int, int>>(2, {3, 1})));
  EXPECT_EQ(recorder.shaken, (std::vector{5, 5}));
  for (const auto& [command, refusal] :
       {std::pair{hint, "Hint can't be unexecuted!"}, std::pair{shake, "Shake can't be unexecuted!"}}) {
    try {
      command->Unexecute();
      ADD_FAILURE() << refusal;
    } catch (const InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), refusal);
    }
  }
}

}  // namespace
}  // namespace pelluna::Solitaire
