#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <source_location>
#include <utility>

#include "core/async/Promise.h"

namespace pelluna {

class RunningRoutine;

namespace detail {
class RoutineFrame;
}

/// What a routine waits for. See the functions below.
struct Wait {
  enum class Kind { Nothing, Seconds, RealSeconds, Condition, PhysicsStep, FrameEnd };

  Kind kind = Kind::Nothing;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<detail::RoutineFrame> frame);
  void await_resume() const {}
};

// A routine can also await NextFrame(), any other promise, another routine, or the handle of a running one.

/// Scaled time. Lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
/// Until this frame has been drawn; from there, until the next one has.
inline Wait FrameEnd() { return {Wait::Kind::FrameEnd, 0, {}}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0, {}}; }
/// The condition is tested at once, then every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Work that is spread over frames: a coroutine that does nothing until a component starts it or a routine awaits it.
class [[nodiscard]] Routine {
 public:
  using Frame = std::coroutine_handle<detail::RoutineFrame>;

  /// A routine that ends at once.
  Routine() = default;
  explicit Routine(Frame frame) : frame(frame) {}
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(frame); }

  // Awaiting a routine runs it as a part of the caller: they stop together, and a failure passes up.
  bool await_ready() const { return !frame || frame.done(); }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RunningRoutine;

  Frame frame;
};

/// Refers to a routine that was started. It stays set after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(std::move(routine)) {}

  explicit operator bool() const { return static_cast<bool>(routine); }
  bool operator==(const RoutineHandle& other) const { return routine == other.routine; }
  bool IsRunning() const;
  /// A routine that stops itself goes on until its next wait.
  void Stop() const;

  /// Waits until the routine has ended, in whatever way.
  Wait operator co_await() const;

 private:
  Ref<RunningRoutine> routine;
};

namespace detail {

class RoutineFrame {
 public:
  RoutineFrame() = default;
  /// A method keeps its object alive, which need not be the component that runs it.
  template <CountedReference Self, class... Rest>
  explicit RoutineFrame(Self&& self, const Rest&...) : self(&self) {}

  Routine get_return_object() { return Routine(Routine::Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure = std::current_exception(); }
  void SuspendOn(const PromiseBase& awaited, std::coroutine_handle<>, const std::source_location&);

  RunningRoutine* runner = nullptr;
  std::exception_ptr failure;

 private:
  Ref<const Counted> self;
};

}  // namespace detail
}  // namespace pelluna

template <class... Parameters>
struct std::coroutine_traits<pelluna::Routine, Parameters...> {
  static_assert(pelluna::detail::kSafeCoroutineParameters<Parameters...>,
                "A routine outlives its call: make it a method of a Counted class or a free function, not a lambda, "
                "and take its parameters by value (Ref, Weak, String)");
  using promise_type = pelluna::detail::RoutineFrame;
};
