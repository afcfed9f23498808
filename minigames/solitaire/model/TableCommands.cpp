/*
 * Builds the undoable commands of a solitaire table, whose deal model and on-screen cards are
 * changed by separate calls. The free functions wrap a call on one side, mostly together with its
 * reverse, and CommandBuilder joins a model command and its view command into a CommandsPair, so
 * that one play covers both. Convert turns recorded steps into a list of such pairs without
 * running them. The lambdas hold the manager and the viewer by reference, so both must outlive the
 * commands built here.
 */
#include "minigames/solitaire/model/TableCommands.h"

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna::Solitaire {

// The undo is the same Move aimed at the former parent, so parentId has to be read before the card
// moves. Card 7 going from 3 to 12 runs Move(7, 12) and is undone by Move(7, 3).
CommandPtr MoveCardSolitCommand(IManagerBaseCommands& manager, int id, int destId, int parentId) {
  return std::make_shared<StepCommand>(
      "MoveCardSolitCommand", [&manager, id, destId] { manager.Move(id, destId); },
      [&manager, id, parentId] { manager.Move(id, parentId); });
}

// Turning is its own reverse, so doing and undoing make the same call.
CommandPtr TurnCardSolitCommand(IManagerBaseCommands& manager, int id) {
  return std::make_shared<StepCommand>(
      "TurnCardSolitCommand", [&manager, id] { manager.TurnCard(id); }, [&manager, id] { manager.TurnCard(id); });
}

// The manager takes a shift back through a call of its own, while the view's shift is reversed by
// flipping a flag. The int that ShiftDeck returns is dropped.
CommandPtr ShiftDeckSolitCommand(IManagerBaseCommands& manager) {
  return std::make_shared<StepCommand>(
      "ShiftDeckSolitCommand", [&manager] { manager.ShiftDeck(); }, [&manager] { manager.UndoShiftDeck(); });
}

// The flag runs opposite to the view's: for the same play the manager gets false where
// TurnDeckCommand, built with forward true, passes true.
CommandPtr TurnDeckSolitCommand(IManagerBaseCommands& manager) {
  return std::make_shared<StepCommand>(
      "TurnDeckSolitCommand", [&manager] { manager.ReverseDeck(false); }, [&manager] { manager.ReverseDeck(true); });
}

// The undo passes the negated value: 10 is taken back with Score(-10), and -15 with Score(15).
CommandPtr ScoringCommand(IManagerBaseCommands& manager, int score) {
  return std::make_shared<StepCommand>(
      "ScoringCommand", [&manager, score] { manager.Score(score); }, [&manager, score] { manager.Score(-score); });
}

CommandPtr SetThronCradCommand(IManagerBaseCommands& manager, int id) {
  return std::make_shared<StepCommand>(
      "SetThronCradCommand", [&manager, id] { manager.SetThronCardMove(id, true); },
      [&manager, id] { manager.SetThronCardMove(id, false); });
}

CommandPtr SetCommunityCardCommand(IManagerBaseCommands& manager, int id) {
  return std::make_shared<StepCommand>(
      "SetCommunityCardCommand", [&manager, id] { manager.SetCommunityCardMove(id, true); },
      [&manager, id] { manager.SetCommunityCardMove(id, false); });
}

CommandPtr MoveCardCommand(IViewBaseCommands& viewer, int id, int destId, int parentId, bool animation) {
  return std::make_shared<StepCommand>(
      "MoveCardCommand", [&viewer, id, destId, animation] { viewer.MoveCard(id, destId, animation, false); },
      [&viewer, id, parentId, animation] {
        viewer.MoveCard(id, parentId, animation, false);
        viewer.VisibleCardInStocks();
        // This comes after the move back because IsComplete depends on where the card lies now: a
        // card returned to the waste needs UndoCard, one returned to a pile does not. HasCard is
        // tested first, so IsComplete is asked only about an id that the table holds.
        if (viewer.HasCard(id) && viewer.IsComplete(id)) viewer.UndoCard(id);
      });
}

CommandPtr TurnCardCommand(IViewBaseCommands& viewer, int id) {
  return std::make_shared<StepCommand>(
      "TurnCardCommand", [&viewer, id] { viewer.TurnCard(id); }, [&viewer, id] { viewer.TurnCard(id); });
}

// The bool that ShiftDeck returns is ignored, so a view that keeps the default, which does nothing
// and returns false, works here too.
CommandPtr ShiftDeckCommand(IViewBaseCommands& viewer, bool forward) {
  return std::make_shared<StepCommand>(
      "ShiftDeckCommand", [&viewer, forward] { viewer.ShiftDeck(forward); },
      [&viewer, forward] { viewer.ShiftDeck(!forward); });
}

CommandPtr TurnDeckCommand(IViewBaseCommands& viewer, bool forward) {
  return std::make_shared<StepCommand>(
      "TurnDeckCommand", [&viewer, forward] { viewer.TurnDeck(forward); },
      [&viewer, forward] { viewer.TurnDeck(!forward); });
}

namespace {

/// A table effect that can be shown again and again and has no undo.
class OneWayCommand : public Command {
 public:
  // The refusal is kept as a bare pointer and must outlive the command, as the string literals
  // passed below do.
  OneWayCommand(std::string name, std::function<void()> show, const char* refusal)
      : name(std::move(name)), show(std::move(show)), refusal(refusal) {
    tracksExecution = false;
  }
  std::string Describe() const override { return name; }

 protected:
  void Do() override { show(); }
  // Throwing makes a mistaken undo visible, where an empty body would let it pass as done.
  void Undo() override { throw InvalidOperationError(refusal); }

 private:
  std::string name;
  std::function<void()> show;
  const char* refusal;
};

}  // namespace

// This sets moveBack, which MoveCardCommand leaves false, and touches no model, so the deal stays
// as it was.
CommandPtr MoveHintCommand(IViewBaseCommands& viewer, int id, int destId) {
  return std::make_shared<OneWayCommand>(
      "MoveHintCommand", [&viewer, id, destId] { viewer.MoveCard(id, destId, false, true); },
      "Hint can't be unexecuted!");
}

CommandPtr ShakeCardCommand(IViewBaseCommands& viewer, int id) {
  return std::make_shared<OneWayCommand>(
      "ShakeCardCommand", [&viewer, id] { viewer.ShakeCard(id); }, "Shake can't be unexecuted!");
}

// Each side keeps its own parent for the undo: the model's comes from GetParentID, the table's
// from the caller's parentId. Building moves nothing, so GetParentID still answers with the place
// the card is about to leave.
CommandPtr CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id, int destinationId, int parentId,
                                                                 bool animation) {
  CommandPtr model = MoveCardSolitCommand(manager, id, destinationId, solitaire.GetParentID(id));
  CommandPtr view = MoveCardCommand(viewer, id, destinationId, parentId, animation);
  // The logic is asked before the move and answers -1 when no card has to turn. If it answers 20,
  // the model part becomes the move and a turn of 20, and the view part becomes the move and a
  // turn of parentId.
  if (const int opened = solitaire.logic.ShouldOpenDownCard(id); opened != -1) {
    model = std::make_shared<CommandsPair>(model, TurnCardSolitCommand(manager, opened));
    view = std::make_shared<CommandsPair>(view, TurnCardCommand(viewer, parentId));
  }
  return std::make_shared<CommandsPair>(model, view);
}

CommandPtr CommandBuilder::CreateShiftDeckCommand() {
  return std::make_shared<CommandsPair>(ShiftDeckSolitCommand(manager), ShiftDeckCommand(viewer, true));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand(int count) {
  // Each shift needs a command object of its own. A count of 2 pairs b with c, 3 pairs a with that
  // pair, and 0, 1 or 4 gives a alone; those left over are dropped without having run.
  CommandPtr a = CreateShiftDeckCommand(), b = CreateShiftDeckCommand(), c = CreateShiftDeckCommand();
  if (count == 2) return std::make_shared<CommandsPair>(b, c);
  if (count == 3) return std::make_shared<CommandsPair>(a, std::make_shared<CommandsPair>(b, c));
  return a;
}

CommandPtr CommandBuilder::CreateTurnDeckCommand() {
  return std::make_shared<CommandsPair>(TurnDeckSolitCommand(manager), TurnDeckCommand(viewer, true));
}

// A card uncovered by this move is not turned, since recorded steps carry a turn as a step of its
// own, State::TurnCard.
CommandPtr CommandBuilder::CreateUnitarMoveCommand(int id, int destinationId, int parentId, bool animation) {
  return std::make_shared<CommandsPair>(MoveCardSolitCommand(manager, id, destinationId, solitaire.GetParentID(id)),
                                        MoveCardCommand(viewer, id, destinationId, parentId, animation));
}

CommandPtr CommandBuilder::CreateUnitarTurnCardCommand(int id) {
  return std::make_shared<CommandsPair>(TurnCardSolitCommand(manager, id), TurnCardCommand(viewer, id));
}

std::vector<CommandPtr> CommandBuilder::ConvertContractCommandToICommand(const std::vector<ContractCommand>& steps,
                                                                         bool singleShifts,
                                                                         const std::function<int(int)>& parentOf) {
  return Convert(steps, singleShifts, parentOf, "Move Game");
}

// A double or triple shift stays one command here, and the different note tells these moves apart
// in the debug log.
std::vector<CommandPtr> CommandBuilder::ConvertAutoCompleteContractCommandToICommand(
    const std::vector<ContractCommand>& steps, const std::function<int(int)>& parentOf) {
  return Convert(steps, false, parentOf, "Move Game 1");
}

std::vector<CommandPtr> CommandBuilder::Convert(const std::vector<ContractCommand>& steps, bool singleShifts,
                                                const std::function<int(int)>& parentOf, const char* moveNote) {
  using State = ContractCommand::State;
  std::vector<CommandPtr> commands;
  // With singleShifts a triple shift becomes three entries that can be played one at a time;
  // without it, one entry holds all three.
  const auto shifts = [&](int count) {
    if (!singleShifts) {
      commands.push_back(CreateShiftDeckCommand(count));
      return;
    }
    for (int i = 0; i < count; ++i) commands.push_back(CreateShiftDeckCommand());
  };
  // The order of the steps is kept, but indexes need not match: Nothing adds no entry and a split
  // shift adds several. TurnCard, Nothing, ShiftDeckTwice with singleShifts gives three commands:
  // turn, shift, shift.
  for (const ContractCommand& step : steps) {
    switch (step.action) {
      case State::Nothing: break;
      case State::Move:
        Log::Debug("{}", moveNote);
        commands.push_back(CreateUnitarMoveCommand(step.idFrom, step.idTo, parentOf(step.idFrom), true));
        break;
      case State::TurnCard: commands.push_back(CreateUnitarTurnCardCommand(step.idFrom)); break;
      case State::ShiftDeckOnece: commands.push_back(CreateShiftDeckCommand()); break;
      case State::ShiftDeckTwice: shifts(2); break;
      case State::ShiftDeckThird: shifts(3); break;
      case State::ReverseDeck: commands.push_back(CreateTurnDeckCommand()); break;
    }
  }
  return commands;
}

}  // namespace pelluna::Solitaire
