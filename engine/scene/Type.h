#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/TypeInfo.h"

namespace pelluna {

namespace detail {

// Members of components are kept as members of Component, so these are instantiated once a signature, not once a class.

template <class Owner, class V, class Getter>
void CallGetter(const FieldInfo& field, const void* owner, void* value) {
  *static_cast<V*>(value) = (static_cast<const Owner*>(owner)->*field.getter.As<Getter>())();
}

template <class Owner, class V, class Setter>
void CallSetter(const FieldInfo& field, void* owner, const void* value) {
  (static_cast<Owner*>(owner)->*field.setter.As<Setter>())(*static_cast<const V*>(value));
}

template <class Indices, class... Parameters>
struct Signature;

template <size_t... kIndex, class... Parameters>
struct Signature<std::index_sequence<kIndex...>, Parameters...> {
  static Match MatchAll([[maybe_unused]] const Argument* arguments) {
    Match worst = Match::Exact;
    ((worst = std::min(worst, arguments[kIndex].template MatchTo<std::remove_cvref_t<Parameters>>())), ...);
    return worst;
  }

  template <class Receiver, class Method>
  static Routine Call(const OperationInfo& operation, Component& component,
                      [[maybe_unused]] const Argument* arguments) {
    const auto call = [&] {
      return std::invoke(operation.method.As<Method>(), static_cast<Receiver&>(component),
                         arguments[kIndex].template As<std::remove_cvref_t<Parameters>>()...);
    };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
      return call();
    } else {
      (void)call();
      return Routine();
    }
  }
};

}  // namespace detail

/// Picks one of several methods of the same name: `Overload<int>(&Self::Select)`, `Overload<>(&Self::Select)`.
template <class... Parameters>
inline constexpr auto Overload = []<class C, class R>(R (C::*method)(Parameters...)) { return method; };

/// What a class shows to content, clones and messages. A component or a record fills it in a public function:
///
///   void Door::Describe(Type<Door>& type) {
///     type.Field("speed", &Door::speed).Property("open", &Door::IsOpen, &Door::SetOpen);
///     type.Operation("Knock", &Door::Knock);
///   }
///
/// A component inherits what its base classes describe.
template <class T>
class Type {
  using Owner = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

 public:
  explicit Type(TypeInfo& info) : info(info) {}

  template <class V, class C>
  Type& Field(std::string_view name, V C::* member) {
    FieldInfo field;
    field.name = name;
    field.type = &ValueTypeOf<V>();
    // A pointer to a data member is the member's offset.
    field.offset = std::bit_cast<ptrdiff_t>(static_cast<V Owner::*>(static_cast<V T::*>(member)));
    info.AddField(field);
    return *this;
  }

  /// Marks the field described last as one that content must set: a scene or template that leaves it unset, or sets
  /// it to nothing, is an error. `type.Field("target", &Door::target).Required()`.
  Type& Required() {
    info.RequireLastField();
    return *this;
  }

  /// The same for fields described already, by name: `type.Required("target", "bell")`.
  template <class... Names>
  Type& Required(const Names&... names) {
    (info.RequireField(names), ...);
    return *this;
  }

  /// A field that is read and written through methods. The setter also runs on templates, before OnCreate.
  template <class R, class C>
  Type& Property(std::string_view name, R (C::*getter)() const, void (T::*setter)(std::remove_cvref_t<R>)) {
    return AddProperty<R, std::remove_cvref_t<R>>(name, getter, setter);
  }

  template <class R, class C>
  Type& Property(std::string_view name, R (C::*getter)() const, void (T::*setter)(const std::remove_cvref_t<R>&)) {
    return AddProperty<R, const std::remove_cvref_t<R>&>(name, getter, setter);
  }

  /// Several operations may share a name. One that returns a Routine is started when called.
  template <class R, class C, class... Parameters>
  Type& Operation(std::string_view name, R (C::*method)(Parameters...)) {
    const auto own = static_cast<R (T::*)(Parameters...)>(method);
    return AddOperation<Owner, Parameters...>(name, static_cast<R (Owner::*)(Parameters...)>(own));
  }

  template <class R, class C, class... Parameters>
  Type& Operation(std::string_view name, R (C::*method)(Parameters...) const) {
    const auto own = static_cast<R (T::*)(Parameters...) const>(method);
    return AddOperation<Owner, Parameters...>(name, static_cast<R (Owner::*)(Parameters...) const>(own));
  }

  /// For a method with default arguments: `type.Operation("Close", +[](Door& door) { door.Close(); })`.
  template <class R, class... Parameters>
  Type& Operation(std::string_view name, R (*function)(T&, Parameters...)) {
    return AddOperation<T, Parameters...>(name, function);
  }

 private:
  template <class R, class P>
  Type& AddProperty(std::string_view name, R (T::*getter)() const, void (T::*setter)(P)) {
    using V = std::remove_cvref_t<R>;
    using Getter = R (Owner::*)() const;
    using Setter = void (Owner::*)(P);
    FieldInfo field;
    field.name = name;
    field.type = &ValueTypeOf<V>();
    field.getter = ErasedMethod(static_cast<Getter>(getter));
    field.setter = ErasedMethod(static_cast<Setter>(setter));
    field.get = &detail::CallGetter<Owner, V, Getter>;
    field.set = &detail::CallSetter<Owner, V, Setter>;
    info.AddField(field);
    return *this;
  }

  template <class Receiver, class... Parameters, class Method>
  Type& AddOperation(std::string_view name, Method method) {
    static_assert(std::is_base_of_v<Component, T>, "Only components have operations");
    using Signature = detail::Signature<std::index_sequence_for<Parameters...>, Parameters...>;
    info.AddOperation({name, sizeof...(Parameters), ErasedMethod(method), &Signature::MatchAll,
                       &Signature::template Call<Receiver, Method>});
    return *this;
  }

  TypeInfo& info;
};

namespace detail {

// The hooks are public in Component, so one that cannot be named here has been overridden as well.
#define PELLUNA_HOOK_BIT(hook, Method)                     \
  (requires {                                              \
    { &T::Method } -> std::same_as<void (Component::*)()>; \
  } ? 0u : HookBit(Hook::hook))

template <class T>
constexpr unsigned OverriddenHooks() {
  return PELLUNA_HOOK_BIT(PhysicsStep, PhysicsStep) | PELLUNA_HOOK_BIT(Update, Update) |
         PELLUNA_HOOK_BIT(AnimationStep, AnimationStep) | PELLUNA_HOOK_BIT(LateUpdate, LateUpdate) |
         PELLUNA_HOOK_BIT(EndOfFrame, EndOfFrame) | PELLUNA_HOOK_BIT(TransformChanged, OnTransformChanged);
}

#undef PELLUNA_HOOK_BIT

template <class T>
TypeInfo::Definition DefinitionOf() {
  TypeInfo::Definition definition;
  definition.cppType = &typeid(T);
  if constexpr (Described<T>) {
    definition.describe = [](TypeInfo& info) {
      Type<T> type(info);
      T::Describe(type);
    };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    definition.isComponent = true;
    definition.hooks = OverriddenHooks<T>();
    if constexpr (std::is_default_constructible_v<T>) definition.create = []() -> Ref<Component> { return New<T>(); };
  }
  return definition;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  // Never freed: objects that static destructors release may still ask for their class.
  static const TypeInfo* const info = new TypeInfo(detail::DefinitionOf<T>());
  return *info;
}

#define PELLUNA_COMPONENT_JOIN(a, b) a##b
#define PELLUNA_COMPONENT_NAME(counter) PELLUNA_COMPONENT_JOIN(kRegisteredComponent, counter)

/// Makes a component class known by name, and its description to its subclasses. Goes in its source file, at
/// namespace scope. Abstract bases that describe anything need it too.
#define PELLUNA_COMPONENT(Class) \
  [[maybe_unused]] static const ::pelluna::TypeInfo& PELLUNA_COMPONENT_NAME(__COUNTER__) = ::pelluna::TypeOf<Class>()

/// Makes a registered component class known to content by a second, qualified name too, where a game names a class
/// that adds nothing to it: `PELLUNA_COMPONENT_ALIAS(Fruzzle::YouWon, ScreenSound)`. Goes at namespace scope.
#define PELLUNA_COMPONENT_ALIAS(Name, Class)                               \
  [[maybe_unused]] static const bool PELLUNA_COMPONENT_NAME(__COUNTER__) = \
      ::pelluna::TypeInfo::AddAlias(#Name, ::pelluna::TypeOf<Class>())

}  // namespace pelluna
