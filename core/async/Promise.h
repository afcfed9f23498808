#pragma once

#include <coroutine>
#include <source_location>
#include <type_traits>
#include <vector>

#include "core/async/Coroutine.h"
#include "core/async/PromiseState.h"
#include "core/async/Reason.h"

// Promises belong to the main thread. One settles once. Its handlers run inside Resolve or Reject in the order in
// which they were attached, or at once when attached afterwards; each names an owner, which it keeps alive until then.
//
// A function that returns a Promise may be a coroutine, and that is the usual way to write a chain:
//
//     Promise<int> Shop::Buy(Ref<PlxStoreItem> offer) {
//       const auto answer = co_await Purchase(offer);  // A rejection passes on to the caller, or can be caught.
//       if (!answer->updated) throw Rejected("Sold out");
//       co_return answer->balance;
//     }
//
// It starts at once and keeps its object alive. If it ends without having waited, its promise settles on the next
// frame: no operation delivers its result during the call. Parameters are taken by value; the compiler insists.

namespace pelluna {

template <class T = void>
class Promise;
template <class T = void>
class Deferred;

/// A promise of any type, for code that needs only to know how it ended.
class PromiseBase {
 public:
  using Place = std::source_location;

  /// False for a default-constructed promise, which stands for "none" and throws when it is used.
  explicit operator bool() const { return state != nullptr; }
  bool operator==(const PromiseBase& other) const { return state == other.state; }

  bool IsPending() const { return state->GetStatus() == detail::PromiseState::Status::Pending; }
  bool IsResolved() const { return state->GetStatus() == detail::PromiseState::Status::Resolved; }
  bool IsRejected() const { return state->GetStatus() == detail::PromiseState::Status::Rejected; }
  const Reason& GetReason() const { return state->GetReason(); }

  /// The same outcome without the value.
  Promise<> Ignored() const;
  /// Resolves with true when this one resolves and with false when it is rejected: `if (co_await load.Succeeds())`.
  Promise<bool> Succeeds() const;

  /// Runs the callback when the promise settles either way.
  void OnSettled(const CallbackDelegate<>& callback) const { state->Attach(When::Settled, callback); }

 protected:
  using When = detail::PromiseState::When;

  PromiseBase() = default;
  explicit PromiseBase(Ref<detail::PromiseState> state) : state(std::move(state)) {}

  Ref<detail::PromiseState> state;
};

/// The settling side of a promise of any type. Copies share the promise. When the last copy is dropped unsettled, the
/// promise is rejected on the next frame with Reason::Abandoned(), so that nobody waits for ever.
class DeferredBase {
 public:
  /// Belongs to no promise.
  DeferredBase();
  DeferredBase(const DeferredBase& other);
  DeferredBase& operator=(const DeferredBase& other);
  ~DeferredBase();

  explicit operator bool() const { return state != nullptr; }
  /// Whether Resolve or Reject would still have an effect.
  bool IsPending() const { return state->CanSettle(); }

  void Reject(const Reason& reason = {}) const { state->Reject(reason); }
  void ReportProgress(float fraction) const { state->ReportProgress(fraction); }

  detail::PromiseState& State() const { return *state; }

 protected:
  explicit DeferredBase(Ref<detail::PromiseState> state);

  Ref<detail::PromiseState> state;
};

template <class T>
class Deferred : public DeferredBase {
 public:
  /// Makes a new promise.
  Deferred() : DeferredBase(New<detail::PromiseStateOf<T>>()) {}
  /// Belongs to no promise: for a field that is filled when an operation begins.
  Deferred(std::nullptr_t) {}

  Promise<T> GetPromise() const { return Promise<T>(state); }

  void Resolve() const
    requires std::is_void_v<T>
  {
    state->Resolve();
  }
  template <class Value = T>
    requires(!std::is_void_v<T>)
  void Resolve(Value&& value) const {
    if (!IsPending()) return;
    static_cast<detail::PromiseStateOf<T>&>(*state).value.emplace(static_cast<Value&&>(value));
    state->Resolve();
  }

  /// Settles as the other promise does, and passes its progress on.
  void Follow(const Promise<T>& other) const {
    other.Progress(kNoOwner, [self = *this](float fraction) { self.ReportProgress(fraction); });
    other.Fail(kNoOwner, [self = *this](const Reason& reason) { self.Reject(reason); });
    other.Done(kNoOwner, [self = *this](const auto&... value) { self.Resolve(value...); });
  }
};

namespace detail {

template <class T>
struct DoneHandler {
  using Type = CallbackDelegate<T>;
};
template <>
struct DoneHandler<void> {
  using Type = CallbackDelegate<>;
};

template <class Result>
struct Flattened {
  using Type = Result;
};
template <class T>
struct Flattened<Promise<T>> {
  using Type = T;
};

/// Settles a deferred with what a step returns, promises or throws.
template <class T, class Step>
void SettleWith(const Deferred<T>& deferred, Counted* owner, const std::source_location& place, Step&& step) {
  try {
    if constexpr (std::is_void_v<decltype(step())>) {
      step();
      deferred.Resolve();
    } else if constexpr (std::is_same_v<decltype(step()), Promise<T>>) {
      deferred.Follow(step());
    } else {
      deferred.Resolve(step());
    }
  } catch (...) {
    deferred.State().RejectWithCaught(owner, place);
  }
}

/// The part of a promise coroutine that does not depend on its type.
class PromiseCoroutineBase {
 public:
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception();

  /// Hands the coroutine to a promise, which resumes it when it settles.
  void SuspendOn(const PromiseBase& awaited, std::coroutine_handle<> handle, const std::source_location& where);

 protected:
  PromiseCoroutineBase(const DeferredBase& deferred, const Counted* owner, const std::source_location& place);
  /// Called before the outcome is stored.
  void Finish();

 private:
  DeferredBase outcome;
  Ref<const Counted> owner;
  std::source_location place;
  bool hasWaited = false;
};

template <class T>
class PromiseCoroutine;

template <class T>
struct PromiseAwaiter {
  bool await_ready() const { return !promise.IsPending(); }
  template <class Coroutine>
  void await_suspend(std::coroutine_handle<Coroutine> handle,
                     std::source_location place = std::source_location::current()) const {
    handle.promise().SuspendOn(promise, handle, place);
  }
  T await_resume() const { return promise.Value(); }

  Promise<T> promise;
};

}  // namespace detail

/// The result of an operation that ends later. A handler is a lambda or a method of the owner, and may leave out its
/// argument. One that fails is reported, and the others still run.
template <class T>
class Promise : public PromiseBase {
 public:
  using ValueType = T;

  Promise() = default;
  Promise(std::nullptr_t) {}

  /// Resolves on the next frame.
  template <class... Value>
  static Promise Resolved(Value&&... value) {
    const Deferred<T> deferred;
    deferred.State().PostponeSettling();
    deferred.Resolve(static_cast<Value&&>(value)...);
    return deferred.GetPromise();
  }

  /// Is rejected on the next frame.
  static Promise Rejected(const Reason& reason = {}) {
    const Deferred<T> deferred;
    deferred.State().PostponeSettling();
    deferred.Reject(reason);
    return deferred.GetPromise();
  }

  /// Throws unless the promise is resolved.
  T Value() const {
    state->ThrowUnlessResolved();
    if constexpr (!std::is_void_v<T>) return *static_cast<const T*>(state->ValueAddress());
  }

  template <class Handler>
  Promise Done(Owner owner, Handler handler, Place place = Place::current()) const {
    return With(When::Done, typename detail::DoneHandler<T>::Type(owner, std::move(handler), place));
  }
  /// The handler gets the Reason.
  template <class Handler>
  Promise Fail(Owner owner, Handler handler, Place place = Place::current()) const {
    return With(When::Fail, CallbackDelegate<Reason>(owner, std::move(handler), place));
  }
  template <class Handler>
  Promise Finally(Owner owner, Handler handler, Place place = Place::current()) const {
    return With(When::Settled, CallbackDelegate<>(owner, std::move(handler), place));
  }
  /// The handler gets a fraction from 0 to 1.
  template <class Handler>
  Promise Progress(Owner owner, Handler handler, Place place = Place::current()) const {
    return With(When::Progress, CallbackDelegate<float>(owner, std::move(handler), place));
  }

  /// A promise of what the handler returns or promises. A rejection passes down, and so does the handler's failure.
  template <class Handler>
  auto Then(Owner owner, Handler handler, Place place = Place::current()) const {
    auto step = [handler = std::move(handler), self = owner.Object()](const auto&... value) mutable {
      return detail::CallHandler(handler, self, value...);
    };
    using Result = decltype(CallWithValue(step));
    const Deferred<typename detail::Flattened<Result>::Type> next;
    Fail(kNoOwner, [next](const Reason& reason) { next.Reject(reason); });
    Done(owner, [next, step = std::move(step), self = owner.Object(), place](const auto&... value) mutable -> void {
      detail::SettleWith(next, self, place, [&] { return step(value...); });
    });
    return next.GetPromise();
  }

  detail::PromiseAwaiter<T> operator co_await() const { return {*this}; }

 private:
  friend class Deferred<T>;

  explicit Promise(Ref<detail::PromiseState> state) : PromiseBase(std::move(state)) {}

  Promise With(When when, const detail::Callback& callback) const {
    const Promise self = *this;  // A handler that runs at once may overwrite this promise.
    self.state->Attach(when, callback);
    return self;
  }

  template <class Step>
  auto CallWithValue(Step& step) const {
    if constexpr (std::is_void_v<T>) {
      return step();
    } else {
      return step(Value());
    }
  }
};

/// Resolves on the next frame, in the order of the calls: `co_await NextFrame();`.
Promise<> NextFrame();

/// Resolves after that many seconds, whatever the time scale.
Promise<> Delay(float seconds);

/// Runs a step on the next frame, and promises what it returns or promises.
template <class Step>
auto StartNow(Owner owner, Step step, std::source_location place = std::source_location::current()) {
  return NextFrame().Then(owner, std::move(step), place);
}

/// Resolves when all have resolved, and is rejected with the first rejection. For none it resolves on the next frame.
Promise<> All(const std::vector<PromiseBase>& promises);

/// The same, with the values in the order of the promises.
template <class T>
auto All(const std::vector<Promise<T>>& promises) {
  const Promise<> all = All(std::vector<PromiseBase>(promises.begin(), promises.end()));
  if constexpr (std::is_void_v<T>) {
    return all;
  } else {
    return all.Then(kNoOwner, [promises] {
      std::vector<T> values;
      for (const Promise<T>& promise : promises) values.push_back(promise.Value());
      return values;
    });
  }
}

/// Resolves when all have settled, however they did.
Promise<> AllSettled(const std::vector<PromiseBase>& promises);

namespace detail {

template <class T>
struct DeferredOf {
  Deferred<T> deferred;
};

template <class T>
class PromiseCoroutineOf : protected DeferredOf<T>, public PromiseCoroutineBase {
 public:
  PromiseCoroutineOf(std::source_location place = std::source_location::current())
      : PromiseCoroutineBase(this->deferred, nullptr, place) {}
  template <CountedReference Self, class... Rest>
  explicit PromiseCoroutineOf(Self&& self, const Rest&...) : PromiseCoroutineBase(this->deferred, &self, {}) {}

  Promise<T> get_return_object() const { return this->deferred.GetPromise(); }
};

template <class T>
class PromiseCoroutine : public PromiseCoroutineOf<T> {
 public:
  using PromiseCoroutineOf<T>::PromiseCoroutineOf;

  void return_value(T value) {
    this->Finish();
    this->deferred.Resolve(std::move(value));
  }
};

template <>
class PromiseCoroutine<void> : public PromiseCoroutineOf<void> {
 public:
  using PromiseCoroutineOf<void>::PromiseCoroutineOf;

  void return_void() {
    Finish();
    deferred.Resolve();
  }
};

}  // namespace detail
}  // namespace pelluna

template <class T, class... Parameters>
struct std::coroutine_traits<pelluna::Promise<T>, Parameters...> {
  static_assert(pelluna::detail::kSafeCoroutineParameters<Parameters...>,
                "A coroutine outlives its call: make it a method of a Counted class or a free function, not a lambda, "
                "and take its parameters by value (Ref, Weak, String)");
  using promise_type = pelluna::detail::PromiseCoroutine<T>;
};
