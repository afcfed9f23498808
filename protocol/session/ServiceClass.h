#pragma once

namespace pelluna {

/// Whose message types a header's `msgType` belongs to. Pushes have the class Client.
enum class ServiceClass { Client = -1, UserServer = 18, SyncServer = 19, Location = 20 };

}  // namespace pelluna
