#pragma once

#include "core/object/Ref.h"

namespace pelluna {

namespace detail {
/// Has `drop` called with `holder` at the next full reset.
void DropAtShutdown(void* holder, void (*drop)(void*));
}  // namespace detail

/// A built-in asset in a static variable: made on first use, and let go at shutdown and between tests.
template <class T>
class Lasting {
 public:
  template <class Make>
  const Ref<T>& Get(Make make) {
    if (!asset) {
      asset = make();
      detail::DropAtShutdown(&asset, [](void* holder) { *static_cast<Ref<T>*>(holder) = nullptr; });
    }
    return asset;
  }

 private:
  Ref<T> asset;
};

}  // namespace pelluna
