#pragma once

#include <source_location>
#include <type_traits>

#include "core/object/Ref.h"

namespace pelluna {

/// For a callback that uses nothing but what it holds by value, or whose locals outlive it, as in a test.
struct NoOwner {};
inline constexpr NoOwner kNoOwner;

/// The object on whose behalf a callback runs: `this`, a Ref, a Weak or kNoOwner.
class Owner {
 public:
  Owner(NoOwner) {}
  template <class T>
  Owner(T* pointer) : Owner(detail::CountedOf(pointer), Required()) {}
  template <class T>
  Owner(const Ref<T>& ref) : Owner(ref.Object(), Required()) {}
  template <class T>
  Owner(const Weak<T>& weak) : Owner(weak.Object(), Required()) {}

  Counted* Object() const { return object; }

 private:
  struct Required {};
  /// Throws EmptyReferenceError for null.
  Owner(const Counted* object, Required);

  Counted* object = nullptr;
};

namespace detail {

/// What a callback runs. The arguments are erased so that everything around it is compiled once.
class CallbackBody : public Counted {
 public:
  virtual void Call(Counted* owner, void* const* arguments) = 0;
  virtual bool SameAs(const CallbackBody& other) const { return this == &other; }

  std::source_location place;
};

[[noreturn]] void ThrowWrongOwner(const std::type_info& classOfMethod);

template <class Method>
struct ClassOfMethod;
template <class Signature, class Class>
struct ClassOfMethod<Signature Class::*> {
  using Type = Class;
};

/// Calls a function, or a method on the owner, with all the arguments or, if it takes none, without them.
template <class Function, class... Args>
decltype(auto) CallHandler(Function& function, Counted* owner, Args&... args) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    using Class = typename ClassOfMethod<Function>::Type;
    auto* const self = dynamic_cast<Class*>(owner);
    if (!self) ThrowWrongOwner(typeid(Class));
    if constexpr (requires { (self->*function)(args...); }) {
      return (self->*function)(args...);
    } else {
      return (self->*function)();
    }
  } else if constexpr (requires { function(args...); }) {
    return function(args...);
  } else {
    static_assert(requires { function(); }, "A handler takes all the arguments or none");
    return function();
  }
}

template <class Function, class... Args>
class CallbackBodyOf final : public CallbackBody {
 public:
  explicit CallbackBodyOf(Function&& function) : function(static_cast<Function&&>(function)) {}

  void Call(Counted* owner, void* const* arguments) override {
    Unpack(owner, arguments, std::index_sequence_for<Args...>());
  }

  bool SameAs(const CallbackBody& other) const override {
    if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
      const auto* same = dynamic_cast<const CallbackBodyOf*>(&other);
      return same && same->function == function;
    }
    return this == &other;
  }

 private:
  template <size_t... Index>
  void Unpack(Counted* owner, void* const* arguments, std::index_sequence<Index...>) {
    static_cast<void>(
        CallHandler(function, owner, *static_cast<std::remove_reference_t<const Args>*>(arguments[Index])...));
  }

  Function function;
};

/// The part of CallbackDelegate that does not depend on its arguments.
class Callback {
 public:
  Callback();
  /// Takes over a new body.
  Callback(Owner owner, CallbackBody* body, const std::source_location& place);
  Callback(const Callback&);
  Callback(Callback&&) noexcept;
  Callback& operator=(Callback other) noexcept;
  ~Callback();

  explicit operator bool() const;
  /// True for the same owner with the same method, and for copies of one callback.
  bool operator==(const Callback& other) const;

  bool IsOwnedBy(Owner owner) const;
  bool IsOwnerDestroyed() const;
  /// Stops keeping the owner alive. Once the owner is destroyed, calls do nothing.
  void Weaken();

  void Call(void* const* arguments) const;
  /// Reports a failure with the place where the callback was made, and returns false. A callback that fails on a
  /// destroyed object after its own owner was destroyed has merely come late, and is not reported.
  bool CallGuarded(void* const* arguments) const;

 private:
  Ref<CallbackBody> body;
  Weak<Counted> owner;
  Ref<Counted> keptOwner;
};

/// Reports the exception that is being handled, unless it only shows that a callback came after its owner's end.
void ReportUnlessLate(const Counted* owner, const std::source_location& place);

template <class T>
void* Erase(T& argument) {
  return const_cast<void*>(static_cast<const void*>(__builtin_addressof(argument)));
}

}  // namespace detail

/// A method or a function together with the object on whose behalf it runs:
///
///     ShowDialog({this, &Shop::OnConfirmed});
///     ShowDialog({this, [this, price](bool yes) { if (yes) Buy(price); }});
///
/// It keeps its owner alive, so a lambda may capture `this`; everything else it captures by value. The handler may
/// leave out the arguments.
template <class... Args>
class CallbackDelegate : public detail::Callback {
 public:
  CallbackDelegate() = default;
  CallbackDelegate(std::nullptr_t) {}

  template <class Function>
  CallbackDelegate(Owner owner, Function function, std::source_location place = std::source_location::current())
      : Callback(owner, new detail::CallbackBodyOf<Function, Args...>(static_cast<Function&&>(function)), place) {}

  /// A function that captures nothing needs no owner.
  template <class Function>
    requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
            (std::is_invocable_v<Function&, const Args&...> || std::is_invocable_v<Function&>)
  CallbackDelegate(Function function, std::source_location place = std::source_location::current())
      : CallbackDelegate(kNoOwner, function, place) {}

  /// Throws when the callback is empty, and passes the handler's failure on.
  void operator()(const Args&... args) const {
    void* const arguments[] = {detail::Erase(args)..., nullptr};
    Call(arguments);
  }

  /// For whatever drives callbacks: does nothing when empty, and reports a failure instead of throwing.
  bool InvokeGuarded(const Args&... args) const {
    void* const arguments[] = {detail::Erase(args)..., nullptr};
    return CallGuarded(arguments);
  }

  /// A copy that does not keep the owner alive, for a callback that is stored rather than run once.
  CallbackDelegate Weakly() const {
    CallbackDelegate copy = *this;
    copy.Weaken();
    return copy;
  }
};

}  // namespace pelluna
