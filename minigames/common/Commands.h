#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelluna {

/// One change that can be taken back. A command alternates strictly between done and undone: doing it twice, or
/// undoing it before it was done, is a programming error.
class Command {
 public:
  virtual ~Command() = default;
  void Execute();
  void Unexecute();
  bool Executed() const { return executed; }
  virtual std::string Describe() const { return "Command"; }

 protected:
  virtual void Do() = 0;
  virtual void Undo() = 0;

  /// Cleared by a command that may be done again and again and reports its own refusal to be undone.
  bool tracksExecution = true;

 private:
  bool executed = false;
};

using CommandPtr = std::shared_ptr<Command>;

/// A command made of two callbacks, for the small steps that a game writes inline.
class ActionCommand : public Command {
 public:
  ActionCommand(std::function<void()> doIt, std::function<void()> undoIt, std::string name = "ActionCommand")
      : doIt(std::move(doIt)), undoIt(std::move(undoIt)), name(std::move(name)) {}
  std::string Describe() const override { return name; }

 protected:
  void Do() override { doIt(); }
  void Undo() override { undoIt(); }

 private:
  std::function<void()> doIt, undoIt;
  std::string name;
};

/// The first command, then the second when there is one; undone the other way round.
class CommandsPair : public Command {
 public:
  CommandsPair(CommandPtr first, CommandPtr second = nullptr) : first(std::move(first)), second(std::move(second)) {}
  std::string Describe() const override;
  const CommandPtr first, second;

 protected:
  void Do() override;
  void Undo() override;
};

/// Commands done in the order added and undone last first.
class CommandSequence : public Command {
 public:
  void Add(CommandPtr command) { commands.push_back(std::move(command)); }
  const std::vector<CommandPtr>& Commands() const { return commands; }
  std::string Describe() const override;

 protected:
  void Do() override;
  void Undo() override;

 private:
  std::vector<CommandPtr> commands;
};

/// Runs commands and keeps those that may be taken back, oldest first.
class CommandExecutor {
 public:
  void Execute(const CommandPtr& command, bool canUndo);
  /// Takes the most recent recorded command back; fails when there is none.
  void Unexecute();
  bool HasCommands() const { return !history.empty(); }
  int Count() const { return static_cast<int>(history.size()); }
  void Reset() { history.clear(); }

 private:
  std::vector<CommandPtr> history;
};

/// Plays a list of commands, one each time `Step` is called (once a frame), unless paused.
class CommandListPlayer {
 public:
  void ExecuteList(const std::vector<CommandPtr>& commands, std::function<void()> onEach, std::function<void()> onDone);
  void Pause() { paused = true; }
  void Continue() { paused = false; }
  void Reset();
  void Step();
  bool Playing() const { return iterator < static_cast<int>(list.size()); }

 private:
  std::vector<CommandPtr> list;
  int iterator = 0;
  bool paused = false, running = false;
  std::function<void()> onEach, onDone;
};

}  // namespace pelluna
