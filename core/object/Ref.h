#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/object/Counted.h"

namespace pelluna {

template <class T>
class Ref;
template <class T>
class Weak;

namespace detail {

/// The counted object behind a pointer, which may be to one of its interfaces.
template <class T>
const Counted* CountedOf(const T* pointer) {
  if constexpr (std::is_convertible_v<const T*, const Counted*>) {
    return pointer;
  } else {
    const auto* counted = dynamic_cast<const Counted*>(pointer);
    if (pointer && !counted) ThrowNotCounted(typeid(*pointer));
    return counted;
  }
}

template <class From, class To>
concept PointsTo = std::is_convertible_v<From*, To*>;

}  // namespace detail

/// A counted, checked pointer: it keeps its object alive, and using an empty one throws EmptyReferenceError.
/// T is a Counted class or an interface of one, and need only be declared until the Ref is dereferenced.
template <class T>
class Ref {
 public:
  using Element = T;

  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <detail::PointsTo<T> U>
  Ref(U* object) : pointer(object), hold(detail::CountedOf(object)) {}
  Ref(const Ref&) = default;
  Ref(Ref&& other) noexcept : pointer(other.pointer), hold(static_cast<detail::StrongHold&&>(other.hold)) {
    other.pointer = nullptr;
  }
  template <detail::PointsTo<T> U>
  Ref(const Ref<U>& other) : pointer(other.pointer), hold(other.hold) {}
  /// Empty when the object has been destroyed.
  template <detail::PointsTo<T> U>
  Ref(const Weak<U>& other) : pointer(other.Get()), hold(other.hold.Object()) {}

  /// The old object is let go last, so its destructor may use or end whatever holds this Ref.
  Ref& operator=(Ref other) noexcept {
    pointer = other.pointer;
    hold.Swap(other.hold);
    return *this;
  }

  explicit operator bool() const { return pointer != nullptr; }
  T* operator->() const {
    if (!pointer) detail::ThrowEmpty(__PRETTY_FUNCTION__, false);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The unchecked pointer, or null.
  T* Get() const { return pointer; }
  Counted* Object() const { return hold.Object(); }

  /// The same object as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(hold.Object()));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(hold.Object()) != nullptr;
  }

  bool operator==(std::nullptr_t) const { return pointer == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Object() == other.Object();
  }
  template <class U>
  bool operator==(const U* other) const {
    return Object() == detail::CountedOf(other);
  }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class Weak;
  template <class U, class... Args>
  friend Ref<U> New(Args&&... args);

  Ref(T* object, detail::StrongHold&& held) : pointer(object), hold(static_cast<detail::StrongHold&&>(held)) {}

  T* pointer = nullptr;
  detail::StrongHold hold;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  T* const object = new T(static_cast<Args&&>(args)...);
  return Ref<T>(object, detail::StrongHold::Adopt(object));
}

/// A pointer that does not keep its object alive. It tests false, and equals nullptr, once the object is destroyed;
/// using it then throws DestroyedObjectError.
template <class T>
class Weak {
 public:
  using Element = T;

  constexpr Weak() = default;
  constexpr Weak(std::nullptr_t) {}
  template <detail::PointsTo<T> U>
  Weak(U* object) : pointer(object), hold(detail::CountedOf(object)) {}
  template <detail::PointsTo<T> U>
  Weak(const Ref<U>& other) : pointer(other.Get()), hold(other.Object()) {}
  template <detail::PointsTo<T> U>
  Weak(const Weak<U>& other) : pointer(other.Get()), hold(other.hold) {}

  explicit operator bool() const { return hold.Object() != nullptr; }
  /// Holds the object until the end of the expression, so that a call may drop its last Ref.
  Ref<T> operator->() const {
    if (!hold.Object()) detail::ThrowEmpty(__PRETTY_FUNCTION__, hold.WasSet());
    return Lock();
  }
  T& operator*() const { return *operator->(); }

  /// The unchecked pointer, or null.
  T* Get() const { return hold.Object() ? pointer : nullptr; }
  Counted* Object() const { return hold.Object(); }
  Ref<T> Lock() const { return Ref<T>(Get(), detail::StrongHold(hold.Object())); }

  /// The same object as another class or interface; empty when it is none.
  template <class U>
  Weak<U> As() const {
    return Weak<U>(dynamic_cast<U*>(hold.Object()));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(hold.Object()) != nullptr;
  }

  /// Stays the same after the object's end, so that a Weak can be a key.
  const void* Identity() const { return hold.Identity(); }

  bool operator==(std::nullptr_t) const { return hold.Object() == nullptr; }
  template <class U>
  bool operator==(const Weak<U>& other) const {
    return Identity() == other.Identity();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return *this == Weak<U>(other);
  }
  template <class U>
  bool operator==(const U* other) const {
    return *this == Weak<const U>(other);
  }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class Weak;

  T* pointer = nullptr;
  detail::WeakHold hold;
};

}  // namespace pelluna

template <class T>
struct std::hash<pelluna::Ref<T>> {
  size_t operator()(const pelluna::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.Object()); }
};

template <class T>
struct std::hash<pelluna::Weak<T>> {
  size_t operator()(const pelluna::Weak<T>& weak) const noexcept { return std::hash<const void*>()(weak.Identity()); }
};
