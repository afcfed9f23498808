#pragma once

#include <string>

#include "content_server/data/records/DatabaseObject.h"

/// The databases that the default one lists in system.shards.
namespace pelluna::cms::Shard {

/// Empty for a listed shard below 1. Throws when no enabled, replicated shard has the number.
std::string ConnectionStringByShard(ShardNumber shard);

}  // namespace pelluna::cms::Shard
