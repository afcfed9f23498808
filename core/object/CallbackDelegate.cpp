/*
 * Runs callbacks whose argument types have been erased, so this part is compiled once. A Callback
 * shares its body and remembers its owner weakly, plus strongly until Weaken is called. Call locks
 * the owner and passes it to the body; CallGuarded wraps Call and turns exceptions into reports.
 */
#include "core/object/CallbackDelegate.h"

#include <utility>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"

namespace pelluna {

// Owner stores a bare pointer and holds nothing, so the object must live until a Callback has
// taken its own hold.
Owner::Owner(const Counted* object, Required) : object(const_cast<Counted*>(object)) {
  if (!object) throw EmptyReferenceError("The owner of a callback is empty");
}

namespace detail {

void ThrowWrongOwner(const std::type_info& classOfMethod) {
  throw InvalidOperationError("The owner of a method of {} is not of that class", ReadableTypeName(classOfMethod));
}

void ReportUnlessLate(const Counted* owner, const std::source_location& place) {
  try {
    // Rethrows the current exception to sort it by type, so this may run only inside a catch
    // block.
    throw;
  } catch (const EmptyReferenceError&) {
    if (owner && owner->IsDestroyed()) return;
  } catch (...) {
  }
  std::string where = owner ? ReadableTypeName(typeid(*owner)) : "a callback";
  if (place.line() != 0) where += fmt::format(" ({}:{})", place.file_name(), place.line());
  ReportCaughtFailure(where);
}

Callback::Callback() = default;
Callback::Callback(const Callback&) = default;
Callback::Callback(Callback&&) noexcept = default;
Callback::~Callback() = default;

Callback::Callback(Owner owner, CallbackBody* fresh, const std::source_location& place)
    : body(fresh), owner(owner.Object()), keptOwner(owner.Object()) {
  // Adopt takes over the count that the fresh body starts with and gives it up on return, which
  // leaves `body` as the holder.
  const StrongHold firstCount = StrongHold::Adopt(fresh);
  fresh->place = place;
}

// The old contents leave with the parameter, after this callback is already complete.
Callback& Callback::operator=(Callback other) noexcept {
  std::swap(body, other.body);
  std::swap(owner, other.owner);
  std::swap(keptOwner, other.keptOwner);
  return *this;
}

Callback::operator bool() const { return body != nullptr; }

bool Callback::operator==(const Callback& other) const {
  if (!body || !other.body) return body == other.body;
  return owner == other.owner && body->SameAs(*other.body);
}

bool Callback::IsOwnedBy(Owner candidate) const { return owner == candidate.Object(); }

// Tells an owner that has gone from one that was never set.
bool Callback::IsOwnerDestroyed() const { return owner.Identity() && !owner; }

void Callback::Weaken() { keptOwner = nullptr; }

void Callback::Call(void* const* arguments) const {
  if (!body) throw EmptyReferenceError("An empty callback was called");
  // The handler may overwrite or destroy this callback while it runs.
  const Ref<CallbackBody> running = body;
  const Ref<Counted> self = keptOwner ? keptOwner : owner.Lock();
  // Without an owner self is null and the body still runs; only a destroyed owner suppresses the
  // call.
  if (self || !IsOwnerDestroyed()) running->Call(self.Get(), arguments);
}

bool Callback::CallGuarded(void* const* arguments) const {
  if (!body) return true;
  // Copied beforehand, because the handler may destroy this callback and its body.
  const std::source_location place = body->place;
  // Keeps the owner's memory valid for the check and the type name in the report.
  const Ref<Counted> self = keptOwner ? keptOwner : owner.Lock();
  try {
    Call(arguments);
    return true;
  } catch (...) {
    ReportUnlessLate(self.Get(), place);
    return false;
  }
}

}  // namespace detail
}  // namespace pelluna
