#pragma once

#include <cstdint>

namespace pelluna {

/// What an action that the sync server passes on to the other players changes of a pet.
enum class SyncActionType : uint8_t { SyncTarget, SyncAnimation, SyncStatus, SyncAction, SyncDress };

}  // namespace pelluna
