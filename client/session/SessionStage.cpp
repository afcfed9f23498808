/*
 * Keeps one list of steps for the whole process, which a step enters when it is constructed and
 * leaves when it is destroyed. Run and Names both read it through Of, which picks out one stage
 * and sorts it, so both see the same order. Run puts a separate guard around each step.
 */
#include "client/session/SessionStage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/diagnostics/Failure.h"

namespace pelluna {
namespace {

std::vector<const SessionStep*>& Steps() {
  // Built on first use, so a step in any file can register during static initialisation. The list
  // is complete before that first step is, and so outlives static steps at exit.
  static std::vector<const SessionStep*> steps;
  return steps;
}

}  // namespace

SessionStep::SessionStep(SessionStage stage, int order, const char* name, Add add)
    : stage(stage), order(order), name(name), add(add) {
  Steps().push_back(this);
}

SessionStep::~SessionStep() { std::erase(Steps(), this); }

std::vector<const SessionStep*> SessionStep::Of(SessionStage stage) {
  std::vector<const SessionStep*> found;
  for (const SessionStep* step : Steps())
    if (step->stage == stage) found.push_back(step);
  // The order in which files register is the linker's, so it must not count.
  std::sort(found.begin(), found.end(), [](const SessionStep* left, const SessionStep* right) {
    return left->order != right->order ? left->order < right->order : std::strcmp(left->name, right->name) < 0;
  });
  return found;
}

void SessionStep::Run(SessionStage stage, SessionContext& root, const Ref<PlxPlayer>& player) {
  for (const SessionStep* step : Of(stage))
    Guarded(std::string("adding ") + step->name, [&] { step->add(root, player); });
}

std::vector<const char*> SessionStep::Names(SessionStage stage) {
  std::vector<const char*> names;
  for (const SessionStep* step : Of(stage)) names.push_back(step->name);
  return names;
}

}  // namespace pelluna
