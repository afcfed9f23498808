#pragma once

#include <optional>
#include <vector>

#include "core/async/Reason.h"
#include "core/object/CallbackDelegate.h"

namespace pelluna::detail {

/// What a promise and its deferred share, apart from the value.
class PromiseState : public Counted {
 public:
  enum class Status { Pending, Resolved, Rejected };
  /// A Done handler gets the value, Fail the reason, Progress a float, and Settled this state.
  enum class When { Done, Fail, Settled, Progress };

  PromiseState();
  ~PromiseState() override;

  Status GetStatus() const { return status; }
  const Reason& GetReason() const { return reason; }
  /// Null for a promise without a value.
  virtual void* ValueAddress() { return nullptr; }
  void ThrowUnlessResolved() const;

  void Attach(When when, Callback callback);
  /// The value has been stored already.
  void Resolve();
  void Reject(const Reason& why);
  /// Rejects for the exception that is being handled, reporting it unless it is a Rejected or merely late.
  void RejectWithCaught(const Counted* owner, const std::source_location& place);
  void ReportProgress(float fraction);

  /// Makes the next Resolve or Reject take effect on the next frame. Later ones are ignored as usual.
  void PostponeSettling() { postponed = true; }
  bool CanSettle() const { return status == Status::Pending && !decided; }

  void AddSettler() { ++settlers; }
  void RemoveSettler();
  /// When an operation is abandoned, handlers whose owner was destroyed went down with it and have nobody to tell.
  void DropLateHandlers();

  /// A handler keeps its owner alive, and the owner may hold the deferred. These end such cycles.
  static void DropHandlersOfDestroyedOwners();
  static void DropAllHandlers();

 private:
  struct Handler {
    When when;
    Callback callback;
  };

  static void DropHandlers(bool all);
  void Decide(Status outcome);
  void Settle(Status outcome);
  void Run(const Handler& handler);

  Status status = Status::Pending;
  bool postponed = false;
  bool decided = false;
  int settlers = 0;
  Reason reason;
  std::vector<Handler> handlers;
};

template <class T>
class PromiseStateOf final : public PromiseState {
 public:
  void* ValueAddress() override { return &*value; }

  std::optional<T> value;
};

template <>
class PromiseStateOf<void> final : public PromiseState {};

}  // namespace pelluna::detail
