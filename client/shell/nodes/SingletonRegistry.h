#pragma once

#include <typeinfo>

#include "core/object/Ref.h"

namespace pelluna {

/// A component of which there is one at a time. It registers when it is created or starts, and unregisters when it is
/// destroyed.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Register() = 0;
  virtual void Unregister() = 0;
};

/// Finds the one live component of a class, whatever scene it is in. Look it up at each use rather than keeping it.
///
///     void ZoomIn::Register() { SingletonRegistry::Register<ZoomIn>(this); }
///     if (const auto zoom = SingletonRegistry::Lookup<ZoomIn>()) ...
class SingletonRegistry {
 public:
  /// Throws InvalidOperationError when the class has a live instance already that is not being destroyed.
  template <class T>
  static void Register(T* value) {
    Register(typeid(T), value);
  }
  /// Does nothing unless this very instance is the registered one.
  template <class T>
  static void UnRegister(T* value) {
    UnRegister(typeid(T), value);
  }
  /// T is the exact class that was given to Register.
  template <class T>
  static Weak<T> Lookup() {
    return static_cast<T*>(Lookup(typeid(T)));
  }

  static void Register(const std::type_info& type, Counted* value);
  static void UnRegister(const std::type_info& type, const Counted* value);

 private:
  static Counted* Lookup(const std::type_info& type);
};

}  // namespace pelluna
