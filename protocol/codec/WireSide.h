#pragma once

namespace pelluna {

/// Which end of a connection a codec serves. Only a server writes answers.
enum class WireSide { Client, Server };

}  // namespace pelluna
