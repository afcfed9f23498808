#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/object/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"

namespace pelluna {

/// A piece of behaviour on a scene object. Make one with SceneObject::AddComponent; see docs/scenes.md.
class Component : public Counted, public ComponentLookups<Component> {
 public:
  Component();
  ~Component() override;

  static void Describe(Type<Component>& type);

  /// Not set yet in the constructor, and false once the object is destroyed.
  const Weak<SceneObject>& Object() const { return object; }
  const TypeInfo& GetType() const { return *type; }
  /// The name of the class, without namespaces.
  String ClassName() const { return String(type->ShortName()); }

  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from just before OnEnable until just before OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  /// Among components that become active together, lower numbers are created and started first.
  int CreationOrder() const { return creationOrder; }
  void SetCreationOrder(int value) { creationOrder = value; }

  /// Calls one of this component's operations, active or not. False if none suits the arguments.
  bool CallOperation(std::string_view name, Arguments arguments = {});

  // Routines. They end when the object is deactivated or the component destroyed, but not when it is disabled.

  /// Runs the routine up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  /// The same, under a name by which it can be stopped.
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  /// Starts the operation of this name, under that name.
  template <class... A>
  RoutineHandle StartRoutine(std::string_view name, const A&... arguments) {
    return StartOperation(name, std::array<Argument, sizeof...(A)>{arguments...});
  }
  void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls, in scaled seconds. They survive deactivation and end with the component.

  /// What a delayed call calls: `&Door::Close`, the name of an operation, or a lambda. The first two can be
  /// cancelled by naming them again.
  class Call {
   public:
    Call(const char* operation) : operation(operation) {}
    Call(String operation) : operation(std::move(operation)) {}
    template <class C>
    Call(void (C::*method)()) : method(static_cast<void (Component::*)()>(method)) {}
    template <class F>
      requires std::is_invocable_v<F&>
    Call(F function) : function(std::move(function)) {}

    bool IsSameAs(const Call& other) const;
    void Run(Component& component) const;

   private:
    String operation;
    void (Component::*method)() = nullptr;
    std::function<void()> function;
  };

  void CallAfter(float delay, Call call);
  /// First after `delay`, then every `interval`, at most once a frame.
  void CallRepeating(float delay, float interval, Call call);
  bool IsCallPending(const Call& call) const;
  void CancelCall(const Call& call);
  void CancelAllCalls();

  // Hooks. Only the engine and overriding methods call them. A failure in one is logged and ends only that call.

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the per-frame hooks.
  virtual void Start() {}
  virtual void PhysicsStep() {}
  virtual void Update() {}
  /// After animations have posed their objects.
  virtual void AnimationStep() {}
  virtual void LateUpdate() {}
  /// After drawing.
  virtual void EndOfFrame() {}
  virtual void OnDisable() {}
  /// Only if OnCreate has run.
  virtual void OnDestroy() {}
  virtual void OnQuit() {}

  // Notices to components that are active and enabled. They may note the change, but must not alter the hierarchy.

  /// The world pose has changed, here or in a parent. Comes once until somebody reads the world pose again.
  virtual void OnTransformChanged() {}
  /// The object or one of its parents has another parent.
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, or switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class ComponentLookups<Component>;
  friend class Lifecycle;
  friend class RunningRoutine;
  friend class SceneObject;

  const SceneObject& SearchOrigin() const { return *object; }
  RoutineHandle StartOperation(std::string_view name, Arguments arguments);

  Weak<SceneObject> object;
  const TypeInfo* type = nullptr;
  /// Where the component stands in the list of each per-frame hook.
  std::array<int32_t, kFrameHookCount> hookSlots = {};
  std::vector<Ref<RunningRoutine>> routines;
  int creationOrder = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool awaitingStart = false;
  bool inHookLists = false;
  bool dying = false;
};

namespace detail {
Component* CounterpartOn(const Weak<SceneObject>& clone, const Component& original);
}

/// Clones the object that `original` is on, and gives the clone's counterpart of it.
template <class T, class... Placement>
  requires std::is_base_of_v<Component, T>
Weak<T> Instantiate(const Weak<T>& original, const Placement&... placement) {
  return static_cast<T*>(detail::CounterpartOn(Instantiate(original->Object(), placement...), *original));
}

}  // namespace pelluna
