/*
 * Implements the counting behind strong and weak references. The last strong hold to go marks the
 * object destroyed and deletes it. Weak holds share a small cell, made on first use, that points
 * to the object until then and outlives it while any of them remains.
 */
#include "core/object/Counted.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

namespace pelluna {
namespace {

std::atomic<int64_t> liveCount = 0;

// The object counts as one holder of its cell, so whichever leaves last, object or weak hold,
// deletes it.
void Leave(detail::WeakCell* cell) {
  if (cell && --cell->holders == 0) delete cell;
}

/// With PELLUNA_TRACE set, a development build shows where an empty reference was used.
void TraceIfAsked() {
#if __has_feature(address_sanitizer)
  if (std::getenv("PELLUNA_TRACE")) __sanitizer_print_stack_trace();
#endif
}

}  // namespace

Counted::Counted() { liveCount.fetch_add(1, std::memory_order_relaxed); }

Counted::~Counted() {
  // Release sets the count to one before deleting, so any other value means that a hold was added
  // or left over. Going on would leave it pointing at freed memory.
  if (holders != 1) {
    Log::Error("An object ended while a Ref still held it. Make it with New<T>(), and keep no Ref from a destructor.");
    TraceIfAsked();
    std::abort();
  }
  MarkDestroyed();
  Leave(cell);
  liveCount.fetch_sub(1, std::memory_order_relaxed);
}

// A momentary figure when other threads create or destroy objects.
int64_t Counted::LiveCount() { return liveCount; }

void Counted::MarkDestroyed() {
  destroyed = true;
  if (cell) cell->object = nullptr;
}

namespace detail {

StrongHold StrongHold::Adopt(Counted* fresh) {
  StrongHold hold;
  hold.object = fresh;
  return hold;
}

void StrongHold::Swap(StrongHold& other) noexcept { std::swap(object, other.object); }

void StrongHold::Release() {
  // Needs a non-null object. The ordering makes writes done through other holds visible to the
  // thread that deletes.
  if (__atomic_sub_fetch(&object->holders, 1, __ATOMIC_ACQ_REL) != 0) return;
  // The destructor runs with a count of one, so that a passing Ref to `this` cannot delete it a second time.
  object->holders = 1;
  // Empties the weak references before derived destructors run, so none can reach a half-destroyed
  // object.
  object->MarkDestroyed();
  delete object;
}

WeakHold::WeakHold(const Counted* held) {
  if (!held) return;
  auto* object = const_cast<Counted*>(held);
  // The 1 is the object's own share; this hold adds its own below. An object already marked
  // destroyed gets a cell that is empty from the start.
  if (!object->cell) object->cell = new WeakCell{object->destroyed ? nullptr : object, 1};
  cell = object->cell;
  ++cell->holders;
}

WeakHold::WeakHold(const WeakHold& other) noexcept : cell(other.cell) {
  if (cell) ++cell->holders;
}

WeakHold& WeakHold::operator=(const WeakHold& other) noexcept {
  // Counting up first keeps the cell alive when both sides share it, as in self-assignment.
  if (other.cell) ++other.cell->holders;
  Leave(std::exchange(cell, other.cell));
  return *this;
}

WeakHold::~WeakHold() { Leave(cell); }

void ThrowEmpty(const char* signature, bool destroyed) {
  TraceIfAsked();
  std::string_view type = signature;
  // Cuts the type out of a signature that ends like [T = pelluna::Shop], which leaves Shop.
  type = type.substr(type.rfind("T = ") + 4);
  type.remove_suffix(1);
  if (type.starts_with("pelluna::")) type.remove_prefix(9);
  if (destroyed) throw DestroyedObjectError("The {} has been destroyed", type);
  throw EmptyReferenceError("The reference to a {} is empty", type);
}

void ThrowNotCounted(const std::type_info& type) {
  throw InvalidOperationError("{} does not derive from Counted, or is not fully constructed", ReadableTypeName(type));
}

}  // namespace detail
}  // namespace pelluna
