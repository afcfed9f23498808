#pragma once

#include <coroutine>
#include <string_view>
#include <type_traits>

#include "core/object/CallbackDelegate.h"

namespace pelluna::detail {

template <class T>
inline constexpr bool kSurvivesSuspension = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view> &&
                                            (!std::is_pointer_v<T> || std::is_same_v<T, const char*>);

template <class T>
concept CountedReference = std::is_lvalue_reference_v<T> && std::is_base_of_v<Counted, std::remove_cvref_t<T>>;

/// Whether a coroutine with these parameters can go on after its caller has returned. The first may be the object of
/// a method, which the coroutine keeps alive. A lambda never qualifies: its captures end with the lambda.
template <class... Parameters>
inline constexpr bool kSafeCoroutineParameters = true;
template <class First, class... Rest>
inline constexpr bool kSafeCoroutineParameters<First, Rest...> =
    (CountedReference<First> || kSurvivesSuspension<First>) && (kSurvivesSuspension<Rest> && ...);

/// Owns a suspended coroutine, and destroys it if nothing ever resumes it.
class SuspendedCoroutine {
 public:
  explicit SuspendedCoroutine(std::coroutine_handle<> handle) : handle(handle) {}
  SuspendedCoroutine(SuspendedCoroutine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~SuspendedCoroutine() {
    if (handle) handle.destroy();
  }

  void operator()() { std::exchange(handle, nullptr).resume(); }

 private:
  std::coroutine_handle<> handle;
};

}  // namespace pelluna::detail
