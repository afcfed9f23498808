#pragma once

#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

extern const Section<PlxZone> kZones;
extern const Section<PlxBuilding> kBuildings;
extern const Section<PlxNPC> kNpcs;

/// Each zone runs as one instance. None for an id that names no zone.
Ref<PlxZoneInstance> InstanceOf(Catalogue& catalogue, PlxOID zone);

}  // namespace pelluna::sandbox
