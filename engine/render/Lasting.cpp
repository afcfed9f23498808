/*
 * Remembers what to let go at shutdown.
 */
#include "engine/render/Lasting.h"

#include <utility>
#include <vector>

#include "core/object/Resets.h"

namespace pelluna {
namespace {

std::vector<std::pair<void*, void (*)(void*)>> holders;

const Reset kReset(Reset::OnShutdown, [] {
  // The list is emptied first, so that a holder added during a drop waits for the next reset.
  for (const auto& [holder, drop] : std::exchange(holders, {})) drop(holder);
});

}  // namespace

void detail::DropAtShutdown(void* holder, void (*drop)(void*)) { holders.emplace_back(holder, drop); }

}  // namespace pelluna
