#pragma once

#include "protocol/model/PlxOID.h"

namespace pelluna::sandbox {

class Sandbox;

/// Brings back from daycare those of a player's pets whose stay is over, telling the player's client, which otherwise
/// knows of it only when it next reads its pets; and keeps in mind when the next of them is due.
void EndStaysOver(Sandbox& sandbox, PlxOID player);

}  // namespace pelluna::sandbox
