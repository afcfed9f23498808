#pragma once

#include "sandbox/Sandbox.h"

namespace pelluna::sandbox {

inline constexpr const char* kTestPassword = "hide and seek";

/// The settings of a sandbox for tests, with the world in tests/sandbox/world.
Settings SmallWorld(const std::string& dataFolder = {});

/// The id of an entry of the world: `IdOf(sandbox, "zones", "Town")`.
PlxOID IdOf(Sandbox& sandbox, std::string_view section, std::string_view name);
/// How many of an item a player owns, wherever they are.
int Owned(Sandbox& sandbox, std::string_view userName, std::string_view item);
int Coins(Sandbox& sandbox, std::string_view userName);

}  // namespace pelluna::sandbox
