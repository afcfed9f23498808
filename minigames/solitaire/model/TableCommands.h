#pragma once

#include <functional>

#include "minigames/common/Commands.h"
#include "minigames/solitaire/model/DealModel.h"

namespace pelluna::Solitaire {

using ICommand = Command;

/// What the model commands change: the deal model and the score, through the game.
class IManagerBaseCommands {
 public:
  virtual ~IManagerBaseCommands() = default;
  virtual void Move(int idFrom, int idTo) = 0;
  virtual void TurnCard(int id) = 0;
  virtual int ShiftDeck() = 0;
  virtual void UndoShiftDeck() = 0;
  virtual void ReverseDeck(bool isOpenCard) = 0;
  virtual void Score(int score) = 0;
  virtual void SetThronCardMove(int id, bool isMoved) = 0;
  virtual void SetCommunityCardMove(int id, bool isMoved) = 0;
};

/// What the view commands change: the cards on the table, by id.
class IViewBaseCommands {
 public:
  virtual ~IViewBaseCommands() = default;
  virtual void Init(const ConstantContainer& holders, std::vector<Card> startingCards) = 0;
  virtual void Restart(std::function<void()> callback) = 0;
  virtual void MoveCard(int id, int destinationId, bool animation, bool moveBack) = 0;
  virtual void TurnCard(int id) = 0;
  virtual void ShakeCard(int id) = 0;
  virtual void BlinkCard(int id) = 0;
  virtual void UnblinkAll() = 0;
  virtual bool ShiftDeck(bool) { return false; }
  virtual void TurnDeck(bool) {}
  /// Whether the table holds an item of that id, and whether that item is a card lying on the waste.
  virtual bool HasCard(int id) const = 0;
  virtual bool IsComplete(int id) const = 0;
  /// Takes the card off the waste again and closes what it had uncovered.
  virtual void UndoCard(int id) = 0;
  virtual void VisibleCardInStocks() {}
};

/// A command of one step on one side, made of a call and its reverse.
class StepCommand : public Command {
 public:
  StepCommand(std::string name, std::function<void()> doIt, std::function<void()> undoIt)
      : name(std::move(name)), doIt(std::move(doIt)), undoIt(std::move(undoIt)) {}
  std::string Describe() const override { return name; }

 protected:
  void Do() override { doIt(); }
  void Undo() override { undoIt(); }

 private:
  std::string name;
  std::function<void()> doIt, undoIt;
};

CommandPtr MoveCardSolitCommand(IManagerBaseCommands& manager, int id, int destId, int parentId);
CommandPtr TurnCardSolitCommand(IManagerBaseCommands& manager, int id);
CommandPtr ShiftDeckSolitCommand(IManagerBaseCommands& manager);
CommandPtr TurnDeckSolitCommand(IManagerBaseCommands& manager);
CommandPtr ScoringCommand(IManagerBaseCommands& manager, int score);
/// Mark a card as moved to a foundation or to a tableau pile, and unmark it on undo.
CommandPtr SetThronCradCommand(IManagerBaseCommands& manager, int id);
CommandPtr SetCommunityCardCommand(IManagerBaseCommands& manager, int id);

/// The parts of one play, done in order and undone last first. The board builds it with `stockRuns` false.
class MoveMultiCardCommand : public CommandSequence {
 public:
  explicit MoveMultiCardCommand(bool stockRuns = false) : stockRuns(stockRuns) {}
  void AddComand(CommandPtr command) { Add(std::move(command)); }
  std::string Describe() const override { return "MoveMultiCardCommand"; }
  const bool stockRuns;
};

/// Moves a card on the table; its undo puts the card back where it came from and reopens what the move had closed.
CommandPtr MoveCardCommand(IViewBaseCommands& viewer, int id, int destId, int parentId, bool animation);
CommandPtr TurnCardCommand(IViewBaseCommands& viewer, int id);
CommandPtr ShiftDeckCommand(IViewBaseCommands& viewer, bool forward);
CommandPtr TurnDeckCommand(IViewBaseCommands& viewer, bool forward);
/// Shows where a card could go; a hint is never taken back.
CommandPtr MoveHintCommand(IViewBaseCommands& viewer, int id, int destId);
/// Shakes a card that cannot move; a shake is never taken back.
CommandPtr ShakeCardCommand(IViewBaseCommands& viewer, int id);

/// Builds the plays of a deal as pairs of a model part and a table part.
class CommandBuilder {
 public:
  CommandBuilder(Solitaire& solitaire, IManagerBaseCommands& manager, IViewBaseCommands& viewer)
      : solitaire(solitaire), manager(manager), viewer(viewer) {}

  /// A card's move onto `destinationId`; a face-down tableau card of the model that it leaves turns too.
  CommandPtr CreateMoveCardAndTryOpenParentCommand(int id, int destinationId, int parentId, bool animation);
  CommandPtr CreateShiftDeckCommand();
  /// Two or three single shifts together; any other count is one.
  CommandPtr CreateShiftDeckCommand(int count);
  CommandPtr CreateTurnDeckCommand();
  CommandPtr CreateUnitarMoveCommand(int id, int destinationId, int parentId, bool animation);
  CommandPtr CreateUnitarTurnCardCommand(int id);
  /// The playable commands of recorded steps; `parentOf` gives the table's parent of a card.
  std::vector<CommandPtr> ConvertContractCommandToICommand(const std::vector<ContractCommand>& steps, bool singleShifts,
                                                           const std::function<int(int)>& parentOf);
  /// As above, always with the counted shifts.
  std::vector<CommandPtr> ConvertAutoCompleteContractCommandToICommand(const std::vector<ContractCommand>& steps,
                                                                       const std::function<int(int)>& parentOf);

 private:
  Solitaire& solitaire;
  IManagerBaseCommands& manager;
  IViewBaseCommands& viewer;

  std::vector<CommandPtr> Convert(const std::vector<ContractCommand>& steps, bool singleShifts,
                                  const std::function<int(int)>& parentOf, const char* moveNote);
};

}  // namespace pelluna::Solitaire
