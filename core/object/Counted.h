#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace pelluna {

class Counted;

namespace detail {

class StrongHold;
class WeakHold;

/// What the Weaks of one object share. It outlives the object.
struct WeakCell {
  Counted* object;
  int32_t holders;
};

}  // namespace detail

/// The base of everything that is held by Ref and Weak. Make one with New<T>().
///
/// An object that is a local or a member works too, provided that no Ref to it is left when it ends; that is checked.
/// Refs to one object may be copied on several threads. Its Weaks belong to one thread.
class Counted {
 public:
  /// Whether the object's life in the game has ended. Its memory is still there for those that hold a Ref.
  bool IsDestroyed() const { return destroyed; }

  /// How many counted objects exist, for finding leaks.
  static int64_t LiveCount();

  virtual ~Counted();

 protected:
  Counted();
  /// Identity is not copied: the copy has its own holders.
  Counted(const Counted&) : Counted() {}
  Counted& operator=(const Counted&) { return *this; }

  /// Makes every Weak test false from now on, and ends the object's subscriptions to events.
  void MarkDestroyed();

 private:
  friend class detail::StrongHold;
  friend class detail::WeakHold;

  // The first count belongs to whoever made the object, so that a constructor can hand out `this`.
  int32_t holders = 1;
  bool destroyed = false;
  detail::WeakCell* cell = nullptr;
};

namespace detail {

/// One count on an object: the part of Ref that does not depend on its type.
class StrongHold {
 public:
  constexpr StrongHold() = default;
  explicit StrongHold(const Counted* held) : object(const_cast<Counted*>(held)) { Retain(); }
  StrongHold(const StrongHold& other) : object(other.object) { Retain(); }
  StrongHold(StrongHold&& other) noexcept : object(other.object) { other.object = nullptr; }
  StrongHold& operator=(const StrongHold&) = delete;
  ~StrongHold() {
    if (object) Release();
  }

  /// Takes over the first count of a new object.
  static StrongHold Adopt(Counted* fresh);
  void Swap(StrongHold& other) noexcept;
  Counted* Object() const { return object; }

 private:
  void Retain() {
    if (object) __atomic_fetch_add(&object->holders, 1, __ATOMIC_RELAXED);
  }
  void Release();

  Counted* object = nullptr;
};

/// The part of Weak that does not depend on its type.
class WeakHold {
 public:
  constexpr WeakHold() = default;
  explicit WeakHold(const Counted* object);
  WeakHold(const WeakHold& other) noexcept;
  WeakHold& operator=(const WeakHold& other) noexcept;
  ~WeakHold();

  /// Null once the object is destroyed.
  Counted* Object() const { return cell ? cell->object : nullptr; }
  bool WasSet() const { return cell != nullptr; }
  /// The same for all Weaks of one object, also after its end.
  const void* Identity() const { return cell; }

 private:
  WeakCell* cell = nullptr;
};

/// `signature` is a __PRETTY_FUNCTION__, which names T even where T is only declared.
[[noreturn]] void ThrowEmpty(const char* signature, bool destroyed);
[[noreturn]] void ThrowNotCounted(const std::type_info& type);

}  // namespace detail
}  // namespace pelluna
