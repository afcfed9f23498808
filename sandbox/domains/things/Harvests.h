#pragma once

#include "protocol/model/PlxZqObject.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// How an owned plant ripens. The entry has the item's name: `Apple Tree: {ripeAt: 3, replantAt: 1}`. From the stage
/// `ripeAt` on it may be harvested once, and a harvest sets it back to `replantAt`.
struct HarvestType : PlxZqObject {
  PlxOID item;
  int ripeAt = 1;
  int replantAt = 0;
};

extern const Section<HarvestType> kHarvests;

/// How often the owned item may be harvested now: 1 or 0. None for an item that is no plant.
std::optional<int64_t> HarvestCount(Sandbox& sandbox, PlxOID player, PlxOID itemId);
/// Refuses a plant that is not ripe, and plants it anew. Other items are left alone.
void Harvest(Call& call, PlxOID itemId);
/// Sets the stage of a player's item, as growing does, and tells whoever is in the home.
void Grow(Sandbox& sandbox, PlxOID player, PlxOID itemId, int stage);

}  // namespace pelluna::sandbox
