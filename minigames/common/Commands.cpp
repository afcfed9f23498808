/*
 * Runs reversible steps, singly, in groups or one per frame. Execute and Unexecute check and
 * update the state around the virtual Do and Undo; groups call them on their parts too, so each
 * part keeps its own state. Groups undo in reverse, since a later step may rely on an earlier one.
 */
#include "minigames/common/Commands.h"

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna {

void Command::Execute() {
  if (tracksExecution && executed) throw InvalidOperationError("Cant execute command already executed");
  Do();
  // Set only after Do returns, so a command that throws still counts as not done.
  executed = true;
}

void Command::Unexecute() {
  if (tracksExecution && !executed) throw InvalidOperationError("Cant undo command not executed yet");
  Undo();
  executed = false;
}

std::string CommandsPair::Describe() const {
  return "CommandsPair(" + first->Describe() + (second ? ", " + second->Describe() : std::string()) + ")";
}

void CommandsPair::Do() {
  first->Execute();
  if (second) second->Execute();
}

void CommandsPair::Undo() {
  if (second) second->Unexecute();
  first->Unexecute();
}

std::string CommandSequence::Describe() const {
  std::string text = "CommandSequence(";
  for (size_t i = 0; i < commands.size(); ++i) text += (i ? ", " : "") + commands[i]->Describe();
  return text + ")";
}

void CommandSequence::Do() {
  for (const CommandPtr& command : commands) command->Execute();
}

void CommandSequence::Undo() {
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) (*it)->Unexecute();
}

void CommandExecutor::Execute(const CommandPtr& command, bool canUndo) {
  command->Execute();
  // Recorded after it ran, so one that throws never enters the history.
  if (canUndo) history.push_back(command);
}

void CommandExecutor::Unexecute() {
  if (history.empty()) throw InvalidOperationError("no commands found");
  const CommandPtr command = history.back();
  // Every move that is taken back, also by a search that tries moves, so it is for a developer who asks for it.
  Log::Debug("executedCommands {}", command->Describe());
  command->Unexecute();
  // Removed last: a command that refuses to be undone stays in the history.
  history.pop_back();
}

void CommandListPlayer::ExecuteList(const std::vector<CommandPtr>& commands, std::function<void()> each,
                                    std::function<void()> done) {
  onEach = std::move(each);
  onDone = std::move(done);
  // Appended behind what is still waiting, while the callbacks replace the earlier ones.
  list.insert(list.end(), commands.begin(), commands.end());
  paused = false;
}

void CommandListPlayer::Reset() {
  list.clear();
  iterator = 0;
  running = false;
}

void CommandListPlayer::Step() {
  if (paused) return;
  if (iterator < static_cast<int>(list.size())) {
    list[iterator++]->Execute();
    if (onEach) onEach();
    running = true;
  } else if (running) {
    // Reached one Step after the last command: three commands need a fourth Step before onDone is
    // called, once.
    running = false;
    if (onDone) onDone();
  }
}

}  // namespace pelluna
