#pragma once

#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// Gives a newly registered player what the world's starter "newcomer" lists.
void EquipNewcomer(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
