#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace pelluna {

class Component;

/// A started routine, with the chain of routines that it is awaiting.
class RunningRoutine final : public Counted {
 public:
  enum class Moment { Update, PhysicsStep, FrameEnd };

  RunningRoutine(Component& owner, std::string_view name, Routine routine);

  static RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
  /// Resumes, in the order in which they were started, the routines whose wait is over.
  static void ResumeDue(Moment moment);
  static void Reset();

  const std::string& Name() const { return name; }
  bool IsRunning() const { return owner != nullptr; }
  void Stop();

  void Suspend(Wait what);
  void Enter(Routine::Frame frame);

 private:
  bool IsDue(Moment moment) const;
  void Resume();
  void ReportFailure(const Component& component) const;

  Component* owner;  ///< Null once ended. Destroying the component ends the routine.
  std::string name;
  Routine outermost;
  std::vector<Routine::Frame> frames;
  Wait wait;
  double dueTime = 0;
  int waitFrame = 0;
  uint64_t waitPass = 0;
  bool executing = false;  ///< The routine's own code is running, so a Stop must leave its frames for later.
};

}  // namespace pelluna
